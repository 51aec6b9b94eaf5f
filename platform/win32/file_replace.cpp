// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's ReplaceFileContents on Windows: a temporary file beside
// the target, which ReplaceFileA puts in its place with the target's
// attributes, security and streams.
#include <utility>

#include "platform/files.h"
#include "system_error_text.h"
#include "wide_text.h"
#include "windows_api.h"

namespace tarnwick::platform {

namespace {

using Status = FileWriteResult::Status;

// An owned file handle whose closing can be checked.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (Valid()) ::CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Opens `path` for writing as creating it would, without truncating it: a
// hidden or system file keeps its attributes, which CREATE_ALWAYS refuses.
HANDLE OpenForWriting(const std::string& path) {
  return ::CreateFileW(win32::WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Writes `path` itself, ending it after `bytes`.
FileWriteResult WriteInPlace(const std::string& path, std::string_view bytes) {
  FileHandle file(OpenForWriting(path));
  if (!file.Valid()) return {Status::kCannotCreate, win32::SystemErrorText(::GetLastError())};
  const bool disk = ::GetFileType(file.Get()) == FILE_TYPE_DISK;
  if (!WriteAll(file.Get(), bytes) || (disk && !::SetEndOfFile(file.Get())) || !file.Close()) {
    return {Status::kWriteFailed, {}};
  }
  return {};
}

// Writes `bytes` to a new file beside `target`, whose attributes are
// `attrs`, and puts it in the target's place. nullopt, with nothing left
// behind, when this route is closed.
std::optional<FileWriteResult> ReplaceThroughTemporary(const std::string& target, DWORD attrs,
                                                       std::string_view bytes) {
  // GetTempFileNameW takes no folder longer than MAX_PATH less 14: such a
  // target is written in place.
  wchar_t temporary[MAX_PATH] = {};
  if (!::GetTempFileNameW(win32::WideText(win32::ParentFolderOf(target)).c_str(), L"tws", 0,
                          temporary)) {
    return std::nullopt;
  }
  FileHandle file(::CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid() || !WriteAll(file.Get(), bytes) || !::FlushFileBuffers(file.Get()) ||
      !file.Close()) {
    ::DeleteFileW(temporary);
    return FileWriteResult{Status::kWriteFailed, {}};
  }
  // Without a backup name the target stays as it was whenever this fails.
  const std::wstring wideTarget = win32::WidePath(target);
  if (!::ReplaceFileW(wideTarget.c_str(), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr)) {
    ::DeleteFileW(temporary);
    return std::nullopt;
  }
  // Windows gives the new file the old one's attributes; Wine does not.
  ::SetFileAttributesW(wideTarget.c_str(), attrs);
  return FileWriteResult{};
}

}  // namespace

FileWriteResult ReplaceFileContents(const std::string& path, std::string_view bytes) {
  {
    // A name that cannot be created is refused before anything is written.
    FileHandle old(OpenForWriting(path));
    if (!old.Valid()) return {Status::kCannotCreate, win32::SystemErrorText(::GetLastError())};
    // A device or pipe is written, never replaced.
    if (::GetFileType(old.Get()) != FILE_TYPE_DISK) {
      if (!WriteAll(old.Get(), bytes) || !old.Close()) return {Status::kWriteFailed, {}};
      return {};
    }
  }
  // A link is written through, not replaced by a file of its own.
  const DWORD attrs = ::GetFileAttributesW(win32::WidePath(path).c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return WriteInPlace(path, bytes);
  }
  if (auto replaced = ReplaceThroughTemporary(path, attrs, bytes)) return *replaced;
  return WriteInPlace(path, bytes);
}

}  // namespace tarnwick::platform
