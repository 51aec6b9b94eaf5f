// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the shortcut reader, as a .lnk and as each other
// kind of file it reads, and checks what comes back for consistency.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/shell_link.h"
#include "core/shortcut_file.h"

namespace {

// Stops the run with the input saved, also in builds without assertions.
void Require(bool condition) {
  if (!condition) __builtin_trap();
}

std::size_t Length(const std::optional<std::string>& text) { return text ? text->size() : 0; }

void Check(const tarnwick::ShellLinkReading& reading, std::size_t inputSize) {
  const tarnwick::ShellLink& link = reading.link;
  if (reading.status == tarnwick::ShellLinkReading::Status::kNotShortcut) {
    Require(link.linkFlags == 0 && !link.arguments && !link.localBasePath);
    return;
  }
  // 8-bit text grows by at most three times as UTF-8, UTF-16 by half; the
  // environment blocks hold both forms, so they are counted apart.
  const std::size_t text = Length(link.volumeLabel) + Length(link.localBasePath) +
                           Length(link.networkShare) + Length(link.deviceName) +
                           Length(link.commonPathSuffix) + Length(link.name) +
                           Length(link.relativePath) + Length(link.workingDirectory) +
                           Length(link.arguments) + Length(link.iconLocation);
  Require(text <= inputSize * 3);
  Require(Length(link.environmentTarget) <= 780 && Length(link.iconEnvironmentPath) <= 780);
  // The ID list's items are at least two bytes each.
  Require(link.idListItems * 2 <= inputSize);
  Require(link.TargetPath().size() <= inputSize * 3 + 780);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Check(tarnwick::ReadShellLink(bytes), size);
  for (const std::string_view extension : {".lnk", ".url", ".scf", ".pif", ".scr", ".com"}) {
    if (const auto facts = tarnwick::ReadShortcutFile(extension, bytes)) {
      Require(facts->target.size() <= size * 3 + 780);
    }
  }
  return 0;
}
