// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists the shortcut-virus findings go by, kept as data in one place
// (finding_lists.cpp): the programs that run a script or a library, the
// extensions of scripts and programs, the names Windows and other systems
// keep hidden on purpose, and the icons that make a file look like a folder.
//
// Names and extensions are compared ignoring ASCII letter case.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarnwick {

// An entry that some system hides on purpose, and why.
struct MeantToBeHiddenName {
  std::string_view name;  // a whole name, or a prefix when `prefix` is true
  bool prefix = false;
  bool rootOnly = true;  // only at a volume's root
  std::string_view why;  // finishes "meant to be hidden: ..."
};

// An icon that shows a folder or a drive: the library's file name and index.
struct FolderIcon {
  std::string_view library;
  std::int32_t index = 0;
  std::string_view shows;  // "a folder", "a drive"
};

// Programs that run a file given to them: shells, script hosts, library loaders.
std::span<const std::string_view> Interpreters();
// Extensions (with the full stop) of scripts a host runs.
std::span<const std::string_view> ScriptExtensions();
// Extensions of programs and of libraries that a loader runs.
std::span<const std::string_view> ProgramExtensions();
// Extensions of documents and pictures that a program pretends to be in a
// double extension ("photo.jpg.exe").
std::span<const std::string_view> DocumentExtensions();
std::span<const MeantToBeHiddenName> MeantToBeHiddenNames();
std::span<const FolderIcon> FolderIcons();

// Lookups over the lists (`name` is a file name, not a path).
bool IsInterpreterName(std::string_view name);
bool IsScriptExtension(std::string_view lowerExtension);
bool IsProgramExtension(std::string_view lowerExtension);
bool IsDocumentExtension(std::string_view lowerExtension);
// The entry of the list that `name` matches, at a root or deeper.
std::optional<MeantToBeHiddenName> MeantToBeHidden(std::string_view name, bool atRoot);
// What the icon shows when it is a folder or drive icon; nullopt otherwise.
// `location` may be a path; only its file name counts.
std::optional<std::string_view> FolderIconShows(std::string_view location, std::int32_t index);

}  // namespace tarnwick
