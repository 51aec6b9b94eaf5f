// SPDX-License-Identifier: GPL-3.0-or-later
// platform/unhide_journal_file.h on Linux: the journal written through a
// temporary file renamed over the last one, every step flushed to disk, in a
// folder only the user (or root) can write, reached without following a link
// at its last step.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/unhide_journal.h"
#include "platform/files.h"
#include "platform/posix/durable_write.h"
#include "platform/journal_text_reader.h"
#include "platform/unhide_journal_file.h"
#include "platform/posix/error_text.h"
#include "platform/posix/path_access.h"
#include "platform/posix/unique_fd.h"

namespace tarnwick::platform {

namespace {

using posix::LastNameOf;
using posix::MakeFolders;
using posix::ParentFolderOf;

constexpr const char* kJournalName = "last-unhide.journal";

// Only the user running the program, or root, may have written what an undo acts on.
bool OwnedByUserOrRoot(const struct stat& st) { return st.st_uid == ::geteuid() || st.st_uid == 0; }

bool WritableByOthers(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// Why a folder is not trusted, in the words of the writer or the reader.
struct DistrustTexts {
  std::string_view link, owner, writable;
};
constexpr DistrustTexts kWriterTexts{"the folder is a link", "the folder belongs to another user",
                                     "others may write to the folder"};
constexpr DistrustTexts kReaderTexts{"its folder is a link", "its folder belongs to another user",
                                     "others may write to its folder"};

// The folder of `path` opened as itself (a link in its place is refused);
// invalid with `why` set when it cannot be opened or is not trusted, and
// `missing` when it is not there.
posix::UniqueFd OpenTrustedFolder(const std::string& path, const DistrustTexts& texts,
                                  std::string& why, bool& missing) {
  missing = false;
  const std::string folder = ParentFolderOf(path);
  posix::UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!dir.Valid() || ::fstat(dir.Get(), &st) != 0) {
    const int code = errno;
    missing = code == ENOENT;
    why = ::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? std::string(texts.link)
                                                                   : posix::SystemErrorText(code);
    return posix::UniqueFd();
  }
  if (!OwnedByUserOrRoot(st)) {
    why = texts.owner;
    return posix::UniqueFd();
  }
  if (WritableByOthers(st)) {
    why = texts.writable;
    return posix::UniqueFd();
  }
  return dir;
}

using posix::WriteAll;

class PosixJournalWriter final : public JournalWriter {
 public:
  explicit PosixJournalWriter(posix::UniqueFd fd) : fd_(std::move(fd)) {}
  bool Append(std::string_view records) override { return WriteAll(fd_.Get(), records); }
  bool Sync() override { return posix::FlushData(fd_.Get()); }

 private:
  posix::UniqueFd fd_;
};

std::string Reason(int error) { return posix::SystemErrorText(error); }

// The journal's folder locked while a journal takes the name or leaves it, so
// that an undo's look at the name and its removal are one step to every
// other run of the program.
class FolderLock {
 public:
  explicit FolderLock(int dir) : dir_(dir) {
    while (::flock(dir_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() { ::flock(dir_, LOCK_UN); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int dir_;
};

// A new file of the user alone in `dir` under a name no one could have foreseen.
posix::UniqueFd CreateTemporary(int dir, std::string& name) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) break;
    name = ".last-unhide-";
    for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    posix::UniqueFd fd(
        ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Valid() || errno != EEXIST) return fd;
  }
  return posix::UniqueFd();
}

}  // namespace

std::string StateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    std::string folder = state;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder == "/" ? "/tarnwick" : folder + "/tarnwick";
  }
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return {};
  std::string folder = home;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder == "/") folder.clear();
  return folder + "/.local/state/tarnwick";
}

std::string UnhideJournalPath() {
  const std::string folder = StateFolder();
  return folder.empty() ? std::string() : folder + "/" + kJournalName;
}

std::unique_ptr<JournalWriter> BeginUnhideJournal(const std::string& path, std::string& error) {
  const std::string name = LastNameOf(path);
  posix::UniqueFd dir;
  const auto giveUp = [&](const std::string& why) -> std::unique_ptr<JournalWriter> {
    error = why;
    // The last journal goes, but only from a folder of the user's own.
    if (dir.Valid()) ::unlinkat(dir.Get(), name.c_str(), 0);
    return nullptr;
  };
  if (path.empty()) return giveUp(Reason(ENOENT));
  if (!MakeFolders(ParentFolderOf(path), 0700)) return giveUp(Reason(errno));
  std::string why;
  bool missing = false;
  dir = OpenTrustedFolder(path, kWriterTexts, why, missing);
  if (!dir.Valid()) return giveUp(why);
  std::string temporary;
  posix::UniqueFd fd = CreateTemporary(dir.Get(), temporary);
  if (!fd.Valid()) return giveUp(Reason(errno));
  const auto renamed = [&] {
    int code = 0;
    {
      const FolderLock lock(dir.Get());
      if (::renameat(dir.Get(), temporary.c_str(), dir.Get(), name.c_str()) == 0) return true;
      code = errno;
    }
    errno = code;
    return false;
  };
  if (!WriteAll(fd.Get(), JournalHeader()) || !posix::FlushData(fd.Get()) || !renamed()) {
    const int code = errno;
    ::unlinkat(dir.Get(), temporary.c_str(), 0);
    return giveUp(Reason(code));
  }
  // The rename reaches the disk with the folder.
  if (!posix::FlushData(dir.Get())) return giveUp(Reason(errno));
  return std::make_unique<PosixJournalWriter>(std::move(fd));
}

JournalFileText ReadUnhideJournal(const std::string& path) {
  using Status = JournalFileText::Status;
  if (path.empty()) return {};
  std::string why;
  bool missing = false;
  const posix::UniqueFd dir = OpenTrustedFolder(path, kReaderTexts, why, missing);
  if (!dir.Valid()) {
    if (missing) return {};
    return JournalFileText::Failure(why);
  }
  const posix::UniqueFd fd(::openat(dir.Get(), LastNameOf(path).c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT) return {};
    return JournalFileText::Failure(Reason(errno));
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return JournalFileText::Failure(Reason(errno));
  if (!S_ISREG(st.st_mode)) return JournalFileText::Failure("it is not a file");
  if (!OwnedByUserOrRoot(st)) return JournalFileText::Failure("it belongs to another user");
  if (WritableByOthers(st)) return JournalFileText::Failure("others may write to it");
  if (static_cast<std::uint64_t>(st.st_size) > kLargestJournal) {
    return JournalFileText::Failure(Reason(EFBIG));
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return JournalFileText::Failure(Reason(errno));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kLargestJournal) return JournalFileText::Failure(Reason(EFBIG));
  }
  return {Status::kRead, std::move(text), {}, {st.st_dev, st.st_ino, true}};
}

bool RemoveUnhideJournal(const std::string& path, const JournalFileText& read) {
  if (path.empty()) return true;
  const posix::UniqueFd dir(
      ::open(ParentFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.Valid()) return errno == ENOENT;
  const std::string name = LastNameOf(path);
  const FolderLock lock(dir.Get());
  struct stat st {};
  if (::fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  // Another journal under the name is a newer Unhide's: it stays.
  if (!read.identity.known || FileIdentity{st.st_dev, st.st_ino, true} != read.identity) {
    return true;
  }
  return ::unlinkat(dir.Get(), name.c_str(), 0) == 0 || errno == ENOENT;
}

}  // namespace tarnwick::platform
