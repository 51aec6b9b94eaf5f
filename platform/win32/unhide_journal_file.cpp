// SPDX-License-Identifier: GPL-3.0-or-later
// platform/unhide_journal_file.h on Windows: the journal written through a
// temporary file moved over the last one, every step flushed to disk.
#include <algorithm>
#include <optional>

#include "core/result_row.h"
#include "core/unhide_journal.h"
#include "platform/files.h"
#include "platform/journal_text_reader.h"
#include "platform/unhide_journal_file.h"
#include "entry_handle.h"
#include "system_error_text.h"
#include "wide_text.h"
#include "win32_file_system.h"
#include "windows_api.h"
// After <windows.h>:
#include <shlobj.h>

namespace tarnwick::platform {

namespace {

constexpr const char* kJournalName = "last-unhide.journal";

std::string Reason(DWORD error) { return win32::SystemErrorText(error); }

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

class Win32JournalWriter final : public JournalWriter {
 public:
  explicit Win32JournalWriter(HANDLE file) : file_(file) {}
  ~Win32JournalWriter() override { ::CloseHandle(file_); }
  Win32JournalWriter(const Win32JournalWriter&) = delete;
  Win32JournalWriter& operator=(const Win32JournalWriter&) = delete;
  bool Append(std::string_view records) override { return WriteAll(file_, records); }
  bool Sync() override { return ::FlushFileBuffers(file_) != 0; }

 private:
  HANDLE file_;
};

// An environment variable in UTF-8; empty when it is not set.
std::string Environment(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD n = ::GetEnvironmentVariableW(name, value, 32768);
  return n > 0 && n < 32768 ? win32::Utf8Text(std::wstring_view(value, n)) : std::string();
}

// The identity of the file `path` names; nullopt, `code` set, when it cannot be opened.
std::optional<FileIdentity> JournalIdentity(const std::string& path, DWORD& code) {
  const HANDLE file = ::CreateFileW(win32::WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    code = ::GetLastError();
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(file, &info) != 0;
  code = known ? ERROR_SUCCESS : ::GetLastError();
  ::CloseHandle(file);
  if (!known) return std::nullopt;
  return win32::EntryHandle::IdentityOf(info);
}

}  // namespace

std::string StateFolder() {
  std::string folder = Environment(L"LOCALAPPDATA");
  if (folder.empty()) {
    wchar_t path[MAX_PATH] = {};
    if (::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, path) != S_OK) return {};
    folder = win32::Utf8Text(path);
  }
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder.empty() ? std::string() : folder + "\\tarnwick";
}

std::string UnhideJournalPath() {
  const std::string folder = StateFolder();
  return folder.empty() ? std::string() : folder + "\\" + kJournalName;
}

std::unique_ptr<JournalWriter> BeginUnhideJournal(const std::string& path, std::string& error) {
  const std::wstring widePath = win32::WidePath(path);
  const auto giveUp = [&](DWORD code) -> std::unique_ptr<JournalWriter> {
    error = Reason(code);
    ::DeleteFileW(widePath.c_str());
    return nullptr;
  };
  if (path.empty()) return giveUp(ERROR_PATH_NOT_FOUND);
  const std::string folder = win32::ParentFolderOf(path);
  if (!win32::Win32FileSystem().ForceDirectories(folder)) {
    const DWORD attrs = ::GetFileAttributesW(win32::WidePath(folder).c_str());
    return giveUp(attrs == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : ERROR_DIRECTORY);
  }
  const std::wstring temporary =
      win32::WidePath(folder + "\\.last-unhide-" + std::to_string(::GetCurrentProcessId()) + "-" +
                      std::to_string(::GetTickCount64()));
  // Delete sharing lets the file be moved over the journal while it stays open for the records.
  const HANDLE file =
      ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return giveUp(::GetLastError());
  if (!WriteAll(file, JournalHeader()) || !::FlushFileBuffers(file) ||
      !::MoveFileExW(temporary.c_str(), widePath.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = ::GetLastError();
    ::CloseHandle(file);
    ::DeleteFileW(temporary.c_str());
    return giveUp(code);
  }
  return std::make_unique<Win32JournalWriter>(file);
}

JournalFileText ReadUnhideJournal(const std::string& path) {
  if (path.empty()) return {};
  // The file read is told by its identity, the same before and after the
  // read: a journal begun meanwhile is another file, and is read again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD code = ERROR_SUCCESS;
    const std::optional<FileIdentity> before = JournalIdentity(path, code);
    if (!before) {
      if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return {};
      return JournalFileText::Failure(Reason(code));
    }
    JournalFileText read = ReadJournalText(path, Reason(ERROR_FILE_TOO_LARGE));
    if (read.status != JournalFileText::Status::kRead) return read;
    if (JournalIdentity(path, code) == before) {
      read.identity = *before;
      return read;
    }
  }
  return JournalFileText::Failure(Reason(ERROR_SHARING_VIOLATION));
}

bool RemoveUnhideJournal(const std::string& path, const JournalFileText& read) {
  if (path.empty()) return true;
  const HANDLE file = ::CreateFileW(win32::WidePath(path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  bool removed = true;
  // Another journal under the name is a newer Unhide's: it stays.
  if (::GetFileInformationByHandle(file, &info) && read.identity.known &&
      win32::EntryHandle::IdentityOf(info) == read.identity) {
    FILE_DISPOSITION_INFO disposition{TRUE};
    removed = ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                           sizeof disposition) != 0;
  }
  ::CloseHandle(file);
  return removed;
}

}  // namespace tarnwick::platform
