// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a FUSE file system was told at mount time, from its server's own
// command line: ntfs-3g keeps options such as hide_hid_files to itself, and
// the mount table never shows them.

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::posix {

// A mount command line taken apart: the words of its -o option lists ("-o a,b",
// "-oa,b"), and its other arguments (the volume and the mount point).
struct MountCommandLine {
  std::vector<std::string> options;
  std::vector<std::string> operands;
};
MountCommandLine ParseMountCommandLine(const std::vector<std::string>& argv);

// The options of the process that serves the FUSE mount of `source` on
// `mountPoint` (as the mount table names them), found in /proc; nullopt when
// no such process can be found or its command line cannot be read.
std::optional<std::vector<std::string>> FuseServerOptions(const std::string& source,
                                                          const std::string& mountPoint);

}  // namespace tarnwick::posix
