// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cheapest-loop: the least work a single thread can do to read
// user.DOSATTRIB of every entry of a tree. It is the yardstick tarnwick-scan
// is measured against, so it does nothing beyond that:
//
//   - getdents64 into one buffer per depth, reused for every directory;
//   - one getxattrat per entry (relative to the open directory, links not
//     followed), nothing else per entry;
//   - d_type decides what is a directory (fstatat only when the volume says
//     DT_UNKNOWN); openat relative to the parent to go down;
//   - no mount check, no row, no time text, no output until the end.
//
//   tarnwick-cheapest-loop [--buffer BYTES] ROOT
//
// Prints "entries N, hidden N, with value N" on standard output.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "cheapest_loop.h"

namespace tarnwick::bench {

namespace {

constexpr long kSysGetxattrat = 464;
constexpr const char* kDosAttribute = "user.DOSATTRIB";

struct XattrArgs {
  std::uint64_t value;
  std::uint32_t size;
  std::uint32_t flags;
};

struct Dirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

// The hidden bit of a value: its leading "0x" hex text (Samba's binary form starts with it too).
bool HiddenBit(const char* value, long length) {
  if (length < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return false;
  std::uint32_t word = 0;
  for (long i = 2; i < length && i < 10; ++i) {
    const char c = value[i];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
      digit = static_cast<unsigned>((c | 0x20) - 'a' + 10);
    } else {
      break;
    }
    word = word << 4 | digit;
  }
  return (word & 0x2u) != 0;
}

class Walker {
 public:
  explicit Walker(std::size_t bufferSize) : bufferSize_(bufferSize) {}

  void Walk(int dirfd, std::size_t depth) {
    if (depth == buffers_.size()) buffers_.push_back(std::make_unique<char[]>(bufferSize_));
    char* buffer = buffers_[depth].get();
    char value[256];
    XattrArgs args{reinterpret_cast<std::uintptr_t>(value), sizeof value, 0};
    for (;;) {
      const long filled = ::syscall(SYS_getdents64, dirfd, buffer, bufferSize_);
      if (filled <= 0) return;
      for (long at = 0; at < filled;) {
        const auto* d = reinterpret_cast<const Dirent64*>(buffer + at);
        at += d->d_reclen;
        const char* name = d->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        ++totals_.entries;
        const long n = ::syscall(kSysGetxattrat, dirfd, name, AT_SYMLINK_NOFOLLOW, kDosAttribute,
                                 &args, sizeof args);
        if (n >= 0) {
          ++totals_.withValue;
          if (HiddenBit(value, n)) ++totals_.hidden;
        }
        bool isDirectory = d->d_type == DT_DIR;
        if (d->d_type == DT_UNKNOWN) {
          struct stat st {};
          isDirectory =
              ::fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDirectory) {
          const int child = ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
          if (child >= 0) {
            Walk(child, depth + 1);
            ::close(child);
          }
        }
      }
    }
  }

  const CheapestLoopTotals& Totals() const { return totals_; }

 private:
  std::size_t bufferSize_;
  std::vector<std::unique_ptr<char[]>> buffers_;  // one per depth
  CheapestLoopTotals totals_;
};

}  // namespace

std::optional<CheapestLoopTotals> CheapestLoop(const char* root, std::size_t bufferSize) {
  const int fd = ::open(root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Walker walker(bufferSize);
  walker.Walk(fd, 0);
  ::close(fd);
  return walker.Totals();
}

}  // namespace tarnwick::bench

#ifndef TARNWICK_CHEAPEST_LOOP_NO_MAIN

int main(int argc, char** argv) {
  const char* root = nullptr;
  std::size_t bufferSize = tarnwick::bench::kCheapestLoopBuffer;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--buffer") == 0 && i + 1 < argc) {
      const long size = std::strtol(argv[++i], nullptr, 10);
      if (size < 1024) {
        std::fputs("tarnwick-cheapest-loop: --buffer wants at least 1024 bytes\n", stderr);
        return 2;
      }
      bufferSize = static_cast<std::size_t>(size);
    } else if (!root && argv[i][0] != '-') {
      root = argv[i];
    } else {
      root = nullptr;
      break;
    }
  }
  if (!root) {
    std::fputs("usage: tarnwick-cheapest-loop [--buffer BYTES] ROOT\n", stderr);
    return 2;
  }
  const auto totals = tarnwick::bench::CheapestLoop(root, bufferSize);
  if (!totals) {
    std::fprintf(stderr, "tarnwick-cheapest-loop: %s: %s\n", root, std::strerror(errno));
    return 2;
  }
  std::printf("entries %llu, hidden %llu, with value %llu\n",
              static_cast<unsigned long long>(totals->entries),
              static_cast<unsigned long long>(totals->hidden),
              static_cast<unsigned long long>(totals->withValue));
  return 0;
}

#endif
