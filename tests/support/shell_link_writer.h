// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes Windows shortcut files (.lnk) from the published Shell Link binary
// format, for tests: every shortcut a test reads is made here, never taken
// from a real sample or another program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct ShellLinkFields {
  bool unicode = true;  // strings in UTF-16 (IsUnicode); otherwise 8-bit
  std::uint32_t targetAttributes = 0x20;
  std::uint32_t targetSize = 0;
  std::int32_t iconIndex = 0;
  std::uint32_t showCommand = 1;

  // The ID list: My Computer, the drive ("C:\"), then one file entry per
  // further name (the last a file unless targetAttributes has the folder bit).
  // Empty: no ID list.
  std::vector<std::string> idListPath;

  // LinkInfo with a volume record and a local base path, and/or a network
  // share; neither: no LinkInfo.
  std::optional<std::string> localBasePath;
  std::string volumeLabel;
  std::uint32_t driveType = 3;
  std::uint32_t driveSerialNumber = 0x1234ABCD;
  std::optional<std::string> networkShare;
  std::string commonPathSuffix;

  std::optional<std::string> name;
  std::optional<std::string> relativePath;
  std::optional<std::string> workingDirectory;
  std::optional<std::string> arguments;
  std::optional<std::string> iconLocation;

  // The environment-variable data block ("%windir%\system32\cmd.exe").
  std::optional<std::string> environmentTarget;
};

// The bytes of the shortcut. Text is UTF-8 in the fields; 8-bit strings are
// written as they are (keep them ASCII).
std::string WriteShellLink(const ShellLinkFields& fields);

// `text` (UTF-8) as UTF-16LE, without a terminator.
std::string Utf16Le(const std::string& text);

}  // namespace tarnwick::testing
