// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-action-bench: trees for the Unhide and undo benchmarks, the
// yardstick they are measured against, and the recorded unhide timed in-process.
//
//   tarnwick-action-bench make-flat DIR N         N hidden files in one folder
//   tarnwick-action-bench make-deep DIR DEPTH K   DEPTH nested folders "d", a
//                                                 hidden file "h" in DIR and in every Kth
//   tarnwick-action-bench bare-loop DIR           the yardstick: read the value of
//                                                 every entry of DIR, write it back with
//                                                 the hidden bit flipped
//   tarnwick-action-bench unhide DIR              the entries of DIR unhidden through
//                                                 UnhideRecorded with its journal
//   tarnwick-action-bench undo                    that unhide taken back (UndoUnhide)
//
// bare-loop, unhide and undo print the wall and CPU time (user + system) of
// the work alone, the listing of DIR left out. unhide and undo use the journal
// the programs use ($XDG_STATE_HOME/tarnwick): set XDG_STATE_HOME to a folder
// of the benchmark's own.

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/posix/posix_file_system.h"
#include "platform/unhide_journal_file.h"

namespace {

constexpr const char* kDosAttribute = "user.DOSATTRIB";

double CpuSeconds() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class Stopwatch {
 public:
  void Print(const char* what, std::size_t count) const {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    std::printf("%s: %zu entries, wall %.3f s, cpu %.3f s\n", what, count, wall,
                CpuSeconds() - cpuStart_);
  }

 private:
  std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
  double cpuStart_ = CpuSeconds();
};

bool HiddenFile(int dirfd, const std::string& name) {
  const int fd = ::openat(dirfd, name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool set = ::fsetxattr(fd, kDosAttribute, "0x22", 4, 0) == 0;
  ::close(fd);
  return set;
}

int MakeFlat(const std::string& dir, long count) {
  if (::mkdir(dir.c_str(), 0755) != 0) return std::perror(dir.c_str()), 1;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  char name[32];
  for (long i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, "f%06ld.exe", i);
    if (!HiddenFile(fd, name)) return std::perror(name), 1;
  }
  ::close(fd);
  return 0;
}

int MakeDeep(const std::string& dir, long depth, long every) {
  if (::mkdir(dir.c_str(), 0755) != 0) return std::perror(dir.c_str()), 1;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || !HiddenFile(fd, "h")) return std::perror(dir.c_str()), 1;
  for (long level = 1; level <= depth; ++level) {
    const int next =
        ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    ::close(fd);
    if (next < 0) return std::perror("d"), 1;
    fd = next;
    if (level % every == 0 && !HiddenFile(fd, "h")) return std::perror("h"), 1;
  }
  ::close(fd);
  return 0;
}

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* listing = ::opendir(dir.c_str())) {
    while (const dirent* d = ::readdir(listing)) {
      if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0) {
        names.emplace_back(d->d_name);
      }
    }
    ::closedir(listing);
  }
  return names;
}

// The least an unhide must do: one read and one write of the value per entry.
int BareLoop(const std::string& dir) {
  const std::vector<std::string> names = Names(dir);
  if (::chdir(dir.c_str()) != 0) return std::perror(dir.c_str()), 1;
  const Stopwatch watch;
  std::size_t written = 0;
  for (const std::string& name : names) {
    char value[64];
    const ssize_t n = ::lgetxattr(name.c_str(), kDosAttribute, value, sizeof value - 1);
    if (n <= 0) continue;
    value[n] = '\0';
    const unsigned long word = std::strtoul(value, nullptr, 16) ^ 0x2;
    const int length = std::snprintf(value, sizeof value, "0x%lx", word);
    if (::lsetxattr(name.c_str(), kDosAttribute, value, static_cast<std::size_t>(length), 0) == 0) {
      ++written;
    }
  }
  watch.Print("bare loop", written);
  return 0;
}

int Unhide(const std::string& dir) {
  using namespace tarnwick;
  std::vector<UnhideTarget> targets;
  for (const std::string& name : Names(dir)) {
    const std::string path = dir + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    targets.push_back({path, {st.st_dev, st.st_ino, true}});
  }
  posix::PosixFileSystem fs;
  std::string error;
  const auto journal = platform::BeginUnhideJournal(platform::UnhideJournalPath(), error);
  if (!journal) return std::fprintf(stderr, "journal: %s\n", error.c_str()), 1;
  const Stopwatch watch;
  const RecordedUnhide done = UnhideRecorded(fs, targets, journal.get());
  std::size_t count = 0;
  for (const bool unhidden : done.unhidden) count += unhidden ? 1 : 0;
  watch.Print("unhide", count);
  return done.journalKept ? 0 : 1;
}

int Undo() {
  using namespace tarnwick;
  const std::string path = platform::UnhideJournalPath();
  const auto file = platform::ReadUnhideJournal(path);
  const JournalParse parsed = ParseJournal(file.text);
  if (!parsed.journal) return std::fprintf(stderr, "no journal\n"), 1;
  posix::PosixFileSystem fs;
  const Stopwatch watch;
  const std::vector<UndoResult> results = UndoUnhide(fs, *parsed.journal);
  watch.Print("undo", static_cast<std::size_t>(CountUndoResults(results).restored));
  platform::RemoveUnhideJournal(path, file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make-flat" && argc == 4) return MakeFlat(argv[2], std::atol(argv[3]));
  if (mode == "make-deep" && argc == 5) {
    return MakeDeep(argv[2], std::atol(argv[3]), std::atol(argv[4]));
  }
  if (mode == "bare-loop" && argc == 3) return BareLoop(argv[2]);
  if (mode == "unhide" && argc == 3) return Unhide(argv[2]);
  if (mode == "undo" && argc == 2) return Undo();
  std::fprintf(stderr,
               "usage: tarnwick-action-bench make-flat DIR N | make-deep DIR DEPTH K |\n"
               "       bare-loop DIR | unhide DIR | undo\n");
  return 2;
}
