// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader of Windows shortcut files (.lnk, the Shell Link binary format).
//
// Every read is bounds-checked against the bytes given: sizes, offsets and
// counts in the file are never trusted, and a structure that does not fit is
// answered as cut short with whatever came before it kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

// Most bytes of a shortcut file the reader is handed (1 MiB): real shortcuts
// are a few KiB, and nothing of interest lies further in.
inline constexpr std::size_t kMaxShortcutBytes = std::size_t{1} << 20;

// Link flags of the header (the bits this program reads).
inline constexpr std::uint32_t kLinkHasIdList = 0x00000001;
inline constexpr std::uint32_t kLinkHasLinkInfo = 0x00000002;
inline constexpr std::uint32_t kLinkHasName = 0x00000004;
inline constexpr std::uint32_t kLinkHasRelativePath = 0x00000008;
inline constexpr std::uint32_t kLinkHasWorkingDir = 0x00000010;
inline constexpr std::uint32_t kLinkHasArguments = 0x00000020;
inline constexpr std::uint32_t kLinkHasIconLocation = 0x00000040;
inline constexpr std::uint32_t kLinkIsUnicode = 0x00000080;
inline constexpr std::uint32_t kLinkHasExpString = 0x00000200;

// Drive types of a LinkInfo volume record.
inline constexpr std::uint32_t kDriveRemovable = 2;
inline constexpr std::uint32_t kDriveFixed = 3;
inline constexpr std::uint32_t kDriveRemote = 4;

// What a shortcut says, as far as it could be read. Text is UTF-8: UTF-16
// strings are converted, 8-bit ones read as Windows-1252.
struct ShellLink {
  std::uint32_t linkFlags = 0;
  std::uint32_t targetAttributes = 0;  // the target's attribute bits when the link was made
  std::uint32_t targetSize = 0;
  std::int32_t iconIndex = 0;
  std::uint32_t showCommand = 0;

  // The ID list: how many items it holds, and the name of the last one where
  // that item is a file, folder or drive entry whose name can be read.
  std::size_t idListItems = 0;
  std::optional<std::string> idListLastName;

  // LinkInfo.
  std::optional<std::uint32_t> driveType;
  std::optional<std::uint32_t> driveSerialNumber;
  std::optional<std::string> volumeLabel;
  std::optional<std::string> localBasePath;
  std::optional<std::string> networkShare;  // \\server\share
  std::optional<std::string> deviceName;    // the mapped drive, "Z:"
  std::optional<std::string> commonPathSuffix;

  // String data.
  std::optional<std::string> name;  // the description
  std::optional<std::string> relativePath;
  std::optional<std::string> workingDirectory;
  std::optional<std::string> arguments;
  std::optional<std::string> iconLocation;

  // Extra data: the target and the icon as paths with environment variables.
  std::optional<std::string> environmentTarget;
  std::optional<std::string> iconEnvironmentPath;

  // The target as Windows would run it: the local path from LinkInfo (with
  // its suffix), else the network path, else the environment-variable path,
  // else the relative path; empty when the link names none of them.
  std::string TargetPath() const;
  // The icon as a path: the icon location, else its environment-variable form.
  std::string IconPath() const;
};

struct ShellLinkReading {
  enum class Status : std::uint8_t {
    kRead,         // every structure the flags announce was read
    kNotShortcut,  // no shortcut header
    kCutShort,     // a structure runs past the end or lies: what came before is kept
  };
  Status status = Status::kNotShortcut;
  ShellLink link;
};

// Reads a shortcut from its bytes (at most kMaxShortcutBytes are looked at).
ShellLinkReading ReadShellLink(std::span<const std::uint8_t> bytes);

}  // namespace tarnwick
