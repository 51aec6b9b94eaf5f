// SPDX-License-Identifier: GPL-3.0-or-later
// platform/unhide_journal_file.h on Linux: the journal written through a
// temporary file renamed over the last one, every step flushed to disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "core/unhide_journal.h"
#include "platform/files.h"
#include "platform/posix/durable_write.h"
#include "platform/journal_text_reader.h"
#include "platform/unhide_journal_file.h"
#include "platform/posix/error_text.h"
#include "platform/posix/unique_fd.h"

namespace tarnwick::platform {

namespace {

constexpr const char* kJournalName = "last-unhide.journal";

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Makes `folder` and every missing folder above it, new ones for the user alone.
bool MakeFolders(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) || (errno = ENOTDIR, false);
  const std::string parent = FolderOf(folder);
  if (parent != folder && !MakeFolders(parent)) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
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
  const auto giveUp = [&](int code) -> std::unique_ptr<JournalWriter> {
    error = Reason(code);
    ::unlink(path.c_str());
    return nullptr;
  };
  if (path.empty()) return giveUp(ENOENT);
  const std::string folder = FolderOf(path);
  if (!MakeFolders(folder)) return giveUp(errno);
  std::string temporary = folder + "/.last-unhide-XXXXXX";
  posix::UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.Valid()) return giveUp(errno);
  if (!WriteAll(fd.Get(), JournalHeader()) || !posix::FlushData(fd.Get()) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return giveUp(code);
  }
  // The rename reaches the disk with the folder.
  if (const posix::UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      !dir.Valid() || !posix::FlushData(dir.Get())) {
    return giveUp(errno);
  }
  return std::make_unique<PosixJournalWriter>(std::move(fd));
}

JournalFileText ReadUnhideJournal(const std::string& path) {
  using Status = JournalFileText::Status;
  if (path.empty()) return {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return {Status::kFailed, {}, Reason(errno)};
  }
  return ReadJournalText(path, Reason(EFBIG));
}

bool RemoveUnhideJournal(const std::string& path) {
  return path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace tarnwick::platform
