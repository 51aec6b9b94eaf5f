// SPDX-License-Identifier: GPL-3.0-or-later
// Temp trees on Windows: the same helpers as on Linux, made with the wide
// Win32 API. Paths are UTF-8 with '\' between names; the hidden and system
// bits are real file attributes, and a mode only says read-only or not. What
// only a Linux volume keeps (xattr values, symbolic links) is refused with
// an exception.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "support/temp_tree.h"

namespace tarnwick::testing {

namespace {

using win32::Utf8Text;
using win32::WidePath;

// Makes and inspects real folder trees on a Windows volume for the tests. A TempTree creates one
// uniquely named folder when built, sends each relative name through Path to get a full name below
// it, and removes the folder with its contents when destroyed. Calls that set a tree up pass their
// result through Check, which turns a failure into an exception with the last error code. Exists,
// ReadAll and FolderNames give false or an empty result instead, and RemoveTree reports nothing,
// which suits its use in the destructor.
void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what + " failed, error " + std::to_string(::GetLastError()));
}

// Being noreturn lets DosRaw, which has a return type, consist of this call alone without a return
// statement.
[[noreturn]] void NotOnWindows(const char* what) {
  throw std::runtime_error(std::string(what) + " is not available on Windows");
}

// An open handle, closed when it goes out of scope.
struct OwnedHandle {
  HANDLE handle;
  // Keep a single owner per handle, since each destructor closes the one it holds. CreateFileW
  // reports failure as INVALID_HANDLE_VALUE and not as null, so that is the value tested.
  ~OwnedHandle() {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
  bool Valid() const { return handle != INVALID_HANDLE_VALUE; }
};

std::string TempBase() {
  wchar_t temp[MAX_PATH] = {};
  Check(::GetTempPathW(MAX_PATH, temp) != 0, "GetTempPathW");
  std::string base = Utf8Text(temp);
  // GetTempPathW ends its path with a backslash. It is dropped because the constructor adds its
  // own: "C:\Temp\" becomes "C:\Temp".
  if (!base.empty() && base.back() == '\\') base.pop_back();
  return base;
}

}  // namespace

TempTree::TempTree() : TempTree(TempBase()) {}

TempTree::TempTree(const std::string& parent) {
  // No leading dot: Wine counts dot names as hidden.
  for (unsigned attempt = 0;; ++attempt) {
    // The process id separates test programs running at once, the tick count separates runs, and
    // the attempt number separates trees made within one tick: the second tree finds "-0" taken
    // and gets "-1".
    const std::string candidate = parent + "\\tarnwick-test-" +
                                  std::to_string(::GetCurrentProcessId()) + "-" +
                                  std::to_string(::GetTickCount()) + "-" + std::to_string(attempt);
    if (::CreateDirectoryW(WidePath(candidate).c_str(), nullptr)) {
      // Set only after this call created the folder, so the destructor cannot remove a folder that
      // was there before.
      root_ = candidate;
      return;
    }
    // Only a name clash is tried again. Another error throws at once, and so does a clash when
    // attempt has reached 100.
    Check(::GetLastError() == ERROR_ALREADY_EXISTS && attempt < 100,
          "CreateDirectoryW " + candidate);
  }
}

TempTree::~TempTree() { RemoveTree(root_); }

std::string TempTree::Path(const std::string& relative) const {
  std::string path = root_ + "\\" + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

void TempTree::Dir(const std::string& relative) {
  const std::string path = Path(relative);
  // CreateDirectoryW makes one level at a time, so the path is cut at each backslash below the
  // root and once at its end: "a/b" creates root\a and then root\a\b. A level that exists already
  // is accepted.
  for (std::size_t at = root_.size() + 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '\\') {
      const std::string part = path.substr(0, at);
      Check(::CreateDirectoryW(WidePath(part).c_str(), nullptr) ||
                ::GetLastError() == ERROR_ALREADY_EXISTS,
            "CreateDirectoryW " + part);
    }
  }
}

void TempTree::File(const std::string& relative, const std::string& content) {
  const std::string path = Path(relative);
  // Both separators are looked for because relative has not been through Path yet.
  const std::size_t slash = relative.find_last_of("/\\");
  if (slash != std::string::npos) Dir(relative.substr(0, slash));
  // CREATE_ALWAYS empties a file that exists. Windows refuses this with FILE_ATTRIBUTE_NORMAL when
  // the existing file is hidden or system, so write the content before SetDos hides the file.
  const OwnedHandle file{::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
  Check(file.Valid(), "CreateFileW " + path);
  DWORD written = 0;
  Check(::WriteFile(file.handle, content.data(), static_cast<DWORD>(content.size()), &written,
                    nullptr) &&
            written == content.size(),
        "WriteFile " + path);
}

void TempTree::Link(const std::string&, const std::string&) { NotOnWindows("TempTree::Link"); }

// The word replaces the attributes as a whole: a bit that is not in it is cleared, unlike in
// Chmod, which keeps the others.
void TempTree::SetDos(const std::string& relative, std::uint32_t word) {
  // The directory bit is the entry's type, not something to set.
  Check(::SetFileAttributesW(WidePath(Path(relative)).c_str(),
                             word & ~static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY)),
        "SetFileAttributesW " + relative);
}

void TempTree::SetDosRaw(const std::string&, const std::string&) {
  NotOnWindows("TempTree::SetDosRaw");
}

std::string TempTree::DosRaw(const std::string&) const { NotOnWindows("TempTree::DosRaw"); }

bool TempTree::Exists(const std::string& relative) const {
  return ::GetFileAttributesW(WidePath(Path(relative)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void TempTree::SetLocalMtime(const std::string& relative, int year, int month, int day, int hour,
                             int minute, int second) {
  SYSTEMTIME local{};
  local.wYear = static_cast<WORD>(year);
  local.wMonth = static_cast<WORD>(month);
  local.wDay = static_cast<WORD>(day);
  local.wHour = static_cast<WORD>(hour);
  local.wMinute = static_cast<WORD>(minute);
  local.wSecond = static_cast<WORD>(second);
  FILETIME localTime{};
  FILETIME utc{};
  // Fields out of range, such as month 13, fail in SystemTimeToFileTime and throw here before the
  // file is opened.
  Check(::SystemTimeToFileTime(&local, &localTime) && ::LocalFileTimeToFileTime(&localTime, &utc),
        "converting the local time");
  const std::string path = Path(relative);
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder, so folders can be given a
  // time too. Asking only for attribute access also works on a read-only file.
  const OwnedHandle file{::CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  // The two null arguments leave the creation and last-access times as they are.
  Check(file.Valid() && ::SetFileTime(file.handle, nullptr, nullptr, &utc), "SetFileTime " + path);
}

void TempTree::Chmod(const std::string& relative, unsigned mode) {
  // What a mode means here: without the owner's write bit, read-only.
  const std::wstring path = WidePath(Path(relative));
  const DWORD attrs = ::GetFileAttributesW(path.c_str());
  Check(attrs != INVALID_FILE_ATTRIBUTES, "GetFileAttributesW " + relative);
  // 0444 has no 0200 bit and gives read-only; 0644 has it and clears the bit. The other permission
  // bits have no effect.
  const DWORD readOnly = (mode & 0200) == 0 ? FILE_ATTRIBUTE_READONLY : 0;
  Check(::SetFileAttributesW(path.c_str(),
                             (attrs & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) | readOnly),
        "SetFileAttributesW " + relative);
}

std::string ReadAll(const std::string& path) {
  const OwnedHandle file{::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  std::string content;
  if (!file.Valid()) return content;
  char buffer[65536];
  DWORD got = 0;
  // A successful read of zero bytes is the end of the file. A read that fails also ends the loop,
  // and what was read so far is returned.
  while (::ReadFile(file.handle, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    content.append(buffer, got);
  }
  return content;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW data{};
  const HANDLE find = ::FindFirstFileW(WidePath(folder + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = Utf8Text(data.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(find, &data));
  ::FindClose(find);
  // The order of a Windows listing depends on the file system, so the names are sorted to give
  // tests a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveTree(const std::string& path) {
  const std::wstring wide = WidePath(path);
  const DWORD attrs = ::GetFileAttributesW(wide.c_str());
  // A path that is already gone counts as removed.
  if (attrs == INVALID_FILE_ATTRIBUTES) return;
  ::SetFileAttributesW(wide.c_str(), attrs & FILE_ATTRIBUTE_DIRECTORY ? FILE_ATTRIBUTE_DIRECTORY
                                                                      : FILE_ATTRIBUTE_NORMAL);
  if (!(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
    ::DeleteFileW(wide.c_str());
    return;
  }
  // A link is removed as itself, never followed.
  if (!(attrs & FILE_ATTRIBUTE_REPARSE_POINT)) {
    // The children go first because RemoveDirectoryW only takes an empty folder. FolderNames has
    // closed its search handle by the time the first child is removed.
    for (const std::string& name : FolderNames(path)) RemoveTree(path + "\\" + name);
  }
  ::RemoveDirectoryW(wide.c_str());
}

// SetDos stores real attributes on every Windows volume.
bool UserXattrsWork(const std::string&) { return true; }

}  // namespace tarnwick::testing
