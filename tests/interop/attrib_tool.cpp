// SPDX-License-Identifier: GPL-3.0-or-later
// attrib-tool.exe: the Windows build's attribute reads and writes, for tests
// that run it under Wine beside the Linux build.
//
//   attrib-tool get PATH          prints the attribute bits as 0x%x, or "invalid"
//   attrib-tool set PATH BITS     writes BITS (0x hex or decimal) as all attribute bits
//   attrib-tool unhide PATH       clears the hidden bit as the Unhide button does
//
// Exit status 0 on success, 1 when the operation failed, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/attributes.h"
#include "core/entry_actions.h"
#include "platform/native.h"

namespace {

int Usage() {
  std::fputs("usage: attrib-tool get PATH | set PATH BITS | unhide PATH\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const std::string path = argv[2];
  const auto fs = tarnwick::platform::NewFileSystem();
  if (command == "get" && argc == 3) {
    const tarnwick::Attributes attrs = fs->ReadAttributes(path);
    if (attrs == tarnwick::kInvalidAttributes) {
      std::puts("invalid");
      return 1;
    }
    std::printf("0x%x\n", static_cast<unsigned>(attrs));
    return 0;
  }
  if (command == "set" && argc == 4) {
    char* end = nullptr;
    const unsigned long bits = std::strtoul(argv[3], &end, 0);
    if (end == argv[3] || *end != '\0') return Usage();
    const auto entry = fs->OpenForAction(path, {});
    return entry && entry->WriteAttributes(static_cast<tarnwick::Attributes>(bits)) ? 0 : 1;
  }
  if (command == "unhide" && argc == 3) return tarnwick::UnhideEntry(*fs, path) ? 0 : 1;
  return Usage();
}
