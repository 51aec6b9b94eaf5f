// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuse_server_options.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "unique_fd.h"

namespace tarnwick::posix {

namespace {

void SplitOptions(const std::string& list, std::vector<std::string>& into) {
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) into.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
}

// The whole of a small /proc file; nullopt when it cannot be read.
std::optional<std::string> ReadProcFile(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

// `argument` made absolute against the process's working folder.
std::string Absolute(const std::string& argument, const std::string& pid) {
  if (argument.starts_with('/')) return argument;
  char cwd[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/" + pid + "/cwd").c_str(), cwd, sizeof cwd - 1);
  if (n <= 0) return argument;
  return std::string(cwd, static_cast<std::size_t>(n)) + "/" + argument;
}

// Whether two paths name the same volume source: the same device, or the same image file.
bool SameSource(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return a == b;
  if (S_ISBLK(sa.st_mode) && S_ISBLK(sb.st_mode)) return sa.st_rdev == sb.st_rdev;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string LastComponent(const std::string& path) {
  const std::string trimmed = WithoutTrailingSlashes(path);
  return trimmed.substr(trimmed.find_last_of('/') + 1);
}

bool NamesTheLastComponent(const std::vector<std::string>& operands, const std::string& path) {
  const std::string last = LastComponent(path);
  for (const std::string& operand : operands) {
    if (LastComponent(operand) == last) return true;
  }
  return false;
}

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

// Whether `argument` is the mount point: the server made it absolute and free of links.
bool SameMountPoint(const std::string& argument, const std::string& mountPoint) {
  std::unique_ptr<char, FreeDeleter> resolved(::realpath(argument.c_str(), nullptr));
  const std::string wanted = WithoutTrailingSlashes(mountPoint);
  return resolved ? wanted == resolved.get() : WithoutTrailingSlashes(argument) == wanted;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

MountCommandLine ParseMountCommandLine(const std::vector<std::string>& argv) {
  MountCommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string& word = argv[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && word == "-o") {
      if (i + 1 < argv.size()) SplitOptions(argv[++i], line.options);
    } else if (!optionsEnded && word.starts_with("-o")) {
      SplitOptions(word.substr(2), line.options);
    } else if (!optionsEnded && word.starts_with('-')) {
      // A flag without a value (-f, -n, -v).
    } else {
      line.operands.push_back(word);
    }
  }
  return line;
}

std::optional<std::vector<std::string>> FuseServerOptions(const std::string& source,
                                                          const std::string& mountPoint) {
  std::unique_ptr<DIR, DirCloser> proc(::opendir("/proc"));
  if (!proc) return std::nullopt;
  while (const dirent* entry = ::readdir(proc.get())) {
    const std::string pid = entry->d_name;
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto cmdline = ReadProcFile("/proc/" + pid + "/cmdline");
    if (!cmdline || cmdline->empty()) continue;
    std::vector<std::string> argv;
    for (std::size_t at = 0; at < cmdline->size();) {
      const std::size_t end = cmdline->find('\0', at);
      argv.push_back(cmdline->substr(at, end == std::string::npos ? std::string::npos : end - at));
      if (end == std::string::npos) break;
      at = end + 1;
    }
    MountCommandLine line = ParseMountCommandLine(argv);
    if (line.operands.size() < 2) continue;
    // Cheap test first: some operand must end in the mount point's last name.
    if (!NamesTheLastComponent(line.operands, mountPoint)) continue;
    bool sourceFound = false;
    bool mountPointFound = false;
    for (const std::string& operand : line.operands) {
      const std::string absolute = Absolute(operand, pid);
      if (!mountPointFound && SameMountPoint(absolute, mountPoint)) {
        mountPointFound = true;
      } else if (!sourceFound && SameSource(absolute, source)) {
        sourceFound = true;
      }
    }
    if (sourceFound && mountPointFound) return std::move(line.options);
  }
  return std::nullopt;
}

}  // namespace tarnwick::posix
