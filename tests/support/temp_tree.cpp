// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace tarnwick::testing {

namespace {

// Makes throwaway trees on a real file system, with DOS attributes kept as text in the
// user.DOSATTRIB extended attribute, and removes them again. A TempTree creates a unique root,
// takes paths relative to it and hands it to RemoveTree when destroyed. The steps that build a
// tree go through Check, which throws, so a test does not go on with half a tree; removal ignores
// errors. Entries must exist before their attributes, mode or time are set, and File creates
// missing parent folders while Link does not.
void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

std::string TempBase() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the tree would land in the root folder.
  return dir && *dir ? dir : "/tmp";
}

// The names in the open folder `fd`, "." and ".." left out; closes `fd`.
std::vector<std::string> NamesIn(int fd) {
  std::vector<std::string> names;
  // On success the stream owns fd and closedir closes it; on failure fd is still ours to close.
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  // The whole list is read before the caller gets it, so RemoveTree can rename and delete entries
  // without disturbing a running readdir.
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace

TempTree::TempTree() : TempTree(TempBase()) {}

TempTree::TempTree(const std::string& parent) {
  // Needs a writable string: mkdtemp replaces the X's in place, and the result is the root's path.
  // The parent must exist.
  std::string pattern = parent + "/tarnwick-test-XXXXXX";
  Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp in " + parent);
  root_ = pattern;
}

TempTree::~TempTree() { RemoveTree(root_); }

std::string TempTree::Path(const std::string& relative) const { return root_ + "/" + relative; }

void TempTree::Dir(const std::string& relative) {
  std::string partial = root_;
  std::size_t at = 0;
  // For "a/b" the first round makes "/a" and sets at to 2, the second makes "/b" and sets at to 4,
  // past the size of 3, which ends the loop.
  while (at <= relative.size()) {
    const std::size_t slash = relative.find('/', at);
    const std::size_t end = slash == std::string::npos ? relative.size() : slash;
    partial += "/" + relative.substr(at, end - at);
    // Folders that are already there are fine, so files can share a parent.
    if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) Check(false, "mkdir " + partial);
    at = end + 1;
  }
}

void TempTree::File(const std::string& relative, const std::string& content) {
  if (const auto slash = relative.rfind('/'); slash != std::string::npos) {
    Dir(relative.substr(0, slash));
  }
  FILE* f = std::fopen(Path(relative).c_str(), "wb");
  Check(f != nullptr, "create " + relative);
  const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // fclose comes first in the test so that the file is closed even after a short write, and
  // because buffered bytes may fail only then.
  Check(std::fclose(f) == 0 && written, "write " + relative);
}

void TempTree::Link(const std::string& relative, const std::string& target) {
  Check(::symlink(target.c_str(), Path(relative).c_str()) == 0, "symlink " + relative);
}

void TempTree::SetDos(const std::string& relative, std::uint32_t word) {
  char text[16];
  // 0x06 becomes "0x6". The longest text, "0xffffffff", fits with its terminator.
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(word));
  SetDosRaw(relative, text);
}

void TempTree::SetDosRaw(const std::string& relative, const std::string& value) {
  // The value goes in without a terminator, replaces an earlier one, and lands on a link itself,
  // not on its target.
  Check(::lsetxattr(Path(relative).c_str(), "user.DOSATTRIB", value.data(), value.size(), 0) == 0,
        "setxattr " + relative);
}

std::string TempTree::DosRaw(const std::string& relative) const {
  char buffer[512];
  const ssize_t n = ::lgetxattr(Path(relative).c_str(), "user.DOSATTRIB", buffer, sizeof buffer);
  // A missing attribute, an empty one and one longer than the buffer all come back as an empty
  // string.
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

bool TempTree::Exists(const std::string& relative) const {
  struct stat st {};
  return ::lstat(Path(relative).c_str(), &st) == 0;
}

void TempTree::SetLocalMtime(const std::string& relative, int year, int month, int day, int hour,
                             int minute, int second) {
  struct tm local {};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // Lets mktime work out whether summer time held at that moment; a fixed 0 would be an hour off
  // in summer.
  local.tm_isdst = -1;
  const time_t when = ::mktime(&local);
  const timespec times[2] = {{when, 0}, {when, 0}};
  Check(::utimensat(AT_FDCWD, Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0,
        "utimensat " + relative);
}

void TempTree::Chmod(const std::string& relative, unsigned mode) {
  Check(::chmod(Path(relative).c_str(), static_cast<mode_t>(mode)) == 0, "chmod " + relative);
}

// A file that can't be opened reads as empty, just like an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  // readdir promises no order; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveTree(const std::string& path) {
  // Folder by folder without recursion: each folder found is moved up beside
  // the others under a fresh name and emptied in its turn, so a tree of any
  // depth goes with one descriptor and no deep stack.
  const int root = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (root >= 0) {
    std::vector<std::string> pending{"."};
    unsigned long moved = 0;
    while (!pending.empty()) {
      const std::string folder = pending.back();
      pending.pop_back();
      const int fd =
          ::openat(root, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd >= 0) {
        // NamesIn closes fd, so a second descriptor is needed to work in the folder afterwards.
        const int again = ::dup(fd);
        for (const std::string& name : NamesIn(fd)) {
          struct stat st {};
          if (::fstatat(again, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
          if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(again, name.c_str(), 0);
            continue;
          }
          // Best effort: a folder whose mode stays fails to be removed later.
          std::ignore = ::fchmodat(again, name.c_str(), 0700, 0);
          // With a/b, a becomes .removing-0 in the root; when that is emptied, b becomes
          // .removing-1 beside it. The counter keeps the names apart.
          const std::string up = ".removing-" + std::to_string(moved++);
          if (::renameat(again, name.c_str(), root, up.c_str()) == 0) pending.push_back(up);
        }
        ::close(again);
      }
      // Its subfolders have been moved up by now, so the folder is empty. The root can't be
      // removed as ".", and goes by its path at the end.
      if (folder != ".") ::unlinkat(root, folder.c_str(), AT_REMOVEDIR);
    }
    ::close(root);
  }
  ::rmdir(path.c_str());
}

// Tries a real write, since support depends on the file system under the folder; a folder that
// takes no file also gives false.
bool UserXattrsWork(const std::string& folder) {
  const std::string probe = folder + "/.xattr-probe";
  FILE* f = std::fopen(probe.c_str(), "w");
  if (!f) return false;
  std::fclose(f);
  const bool ok = ::setxattr(probe.c_str(), "user.DOSATTRIB", "0x2", 3, 0) == 0;
  ::unlink(probe.c_str());
  return ok;
}

}  // namespace tarnwick::testing
