#include "ui/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/export_file.h"
#include "ui/dialogs.h"
#include "ui/result_model.h"

namespace tarnwick::ui {

namespace {

// An owned descriptor whose closing can be checked.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now; false when the system reports an error (a write it could not complete).
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

[[noreturn]] void ThrowCannotCreate(const std::string& path, int error) {
  std::string reason = std::strerror(error);
  while (!reason.empty() && reason.back() == '.') reason.pop_back();
  throw std::runtime_error("Cannot create file \"" + path + "\". " + reason);
}

[[noreturn]] void ThrowWriteError() { throw std::runtime_error("Stream write error"); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes the data to disk before the rename makes it the file; EINVAL means
// the file system has nothing to flush.
bool Flush(int fd) { return ::fdatasync(fd) == 0 || errno == EINVAL; }

// Errors that say this route is closed to us, not that the disk failed: the
// file is then written in place, as it would be without the temporary file.
bool RouteRefused(int error) {
  return error == EACCES || error == EPERM || error == EBUSY || error == EXDEV ||
         error == ENAMETOOLONG || error == EROFS;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Gives the new file the permissions, owner and user attributes of the one it replaces.
void CopyMetadata(int from, int to, const struct stat& old) {
  ::fchmod(to, old.st_mode & 07777);
  struct stat now {};
  if (::fstat(to, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (::fchown(to, old.st_uid, old.st_gid) != 0) {
      // Only a privileged user may give a file away; the new file stays ours.
    }
  }
  const ssize_t listSize = ::flistxattr(from, nullptr, 0);
  if (listSize <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(listSize));
  const ssize_t got = ::flistxattr(from, names.data(), names.size());
  if (got <= 0) return;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    if (std::strncmp(name, "user.", 5) != 0) continue;
    const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
    if (size < 0) continue;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
    if (read >= 0) ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
  }
}

// Creates, truncates and writes `path` itself.
void WriteInPlace(const std::string& path, std::string_view bytes) {
  // Non-blocking only for the open, so that a pipe without a reader is refused, not waited for.
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                       0666));
  if (!fd.Valid()) ThrowCannotCreate(path, errno);
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  if (!WriteAll(fd.Get(), bytes) || !fd.Close()) ThrowWriteError();
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// whose open descriptor is `old`. False, with nothing left behind, when this
// route is closed; throws when writing fails.
bool ReplaceThroughTemporary(const std::string& target, int old, const struct stat& oldStat,
                             std::string_view bytes) {
  std::string temporary = FolderOf(target) + "/.tarnwick-save-XXXXXX";
  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.Valid()) {
    if (RouteRefused(errno)) return false;
    ThrowWriteError();
  }
  CopyMetadata(old, fd.Get(), oldStat);
  if (!WriteAll(fd.Get(), bytes) || !Flush(fd.Get()) || !fd.Close()) {
    ::unlink(temporary.c_str());
    ThrowWriteError();
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    if (RouteRefused(error)) return false;
    ThrowWriteError();
  }
  return true;
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  // Open the file as creating it would, without truncating it, so that a name
  // that cannot be created is refused before anything is written.
  const Descriptor old(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (!old.Valid()) ThrowCannotCreate(path, errno);
  struct stat oldStat {};
  if (::fstat(old.Get(), &oldStat) != 0 || !S_ISREG(oldStat.st_mode)) {
    WriteInPlace(path, bytes);  // a device or a pipe is written, never replaced
    return;
  }
  // A link is followed, as opening it does: the file it leads to is replaced, not the link.
  std::string target = path;
  struct stat linkStat {};
  if (::lstat(path.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      WriteInPlace(path, bytes);
      return;
    }
    target = resolved;
    std::free(resolved);
  }
  if (!ReplaceThroughTemporary(target, old.Get(), oldStat, bytes)) WriteInPlace(path, bytes);
}

void SaveResultList(QWidget* owner, Dialogs& dialogs, QString& lastName, const ResultModel& model) {
  const QString chosen = dialogs.SaveFileName(owner, QString::fromLatin1(kSaveDialogTitle),
                                              QString::fromLatin1(kSaveDialogFilter), lastName);
  if (chosen.isEmpty()) return;
  lastName = chosen;
  const std::string text =
      ExportText(static_cast<std::size_t>(model.rowCount()), [&model](std::size_t index) {
        const int row = static_cast<int>(index);
        return ExportRow{model.Kind(row), model.PathBytes(row), model.SizeText(row),
                         model.ModifiedText(row)};
      });
  WriteFileReplacing(ForceTxtExtension(QFile::encodeName(chosen).toStdString()), text);
}

}  // namespace tarnwick::ui
