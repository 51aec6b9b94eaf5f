// SPDX-License-Identifier: GPL-3.0-or-later
#include "win_tree.h"

#include <stdexcept>

#include "platform/win32/wide_text.h"

namespace tarnwick::testing {

namespace {

using win32::Utf8Text;
using win32::WidePath;

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what + " failed, error " + std::to_string(::GetLastError()));
}

}  // namespace

WinTree::WinTree() {
  wchar_t temp[MAX_PATH] = {};
  Check(::GetTempPathW(MAX_PATH, temp) != 0, "GetTempPathW");
  std::string base = Utf8Text(temp);
  if (!base.empty() && base.back() == '\\') base.pop_back();
  // No leading dot: Wine counts dot names as hidden.
  for (unsigned attempt = 0;; ++attempt) {
    const std::string candidate = base + "\\tarnwick-test-" + std::to_string(::GetCurrentProcessId()) +
                                  "-" + std::to_string(::GetTickCount()) + "-" +
                                  std::to_string(attempt);
    if (::CreateDirectoryW(WidePath(candidate).c_str(), nullptr)) {
      root_ = candidate;
      return;
    }
    Check(::GetLastError() == ERROR_ALREADY_EXISTS && attempt < 100, "CreateDirectoryW " + candidate);
  }
}

WinTree::~WinTree() { RemoveWinTree(root_); }

std::string WinTree::Path(const std::string& relative) const {
  std::string path = root_ + "\\" + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

void WinTree::Dir(const std::string& relative) {
  const std::string path = Path(relative);
  for (std::size_t at = root_.size() + 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '\\') {
      const std::string part = path.substr(0, at);
      Check(::CreateDirectoryW(WidePath(part).c_str(), nullptr) ||
                ::GetLastError() == ERROR_ALREADY_EXISTS,
            "CreateDirectoryW " + part);
    }
  }
}

void WinTree::File(const std::string& relative, const std::string& content) {
  const std::string path = Path(relative);
  const std::size_t slash = relative.find_last_of("/\\");
  if (slash != std::string::npos) Dir(relative.substr(0, slash));
  const Handle file(::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  Check(file.Valid(), "CreateFileW " + path);
  DWORD written = 0;
  Check(::WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                    nullptr) &&
            written == content.size(),
        "WriteFile " + path);
}

void WinTree::SetAttributes(const std::string& relative, DWORD attrs) {
  Check(::SetFileAttributesW(WidePath(Path(relative)).c_str(), attrs),
        "SetFileAttributesW " + relative);
}

DWORD WinTree::Attributes(const std::string& relative) const {
  return ::GetFileAttributesW(WidePath(Path(relative)).c_str());
}

bool WinTree::Exists(const std::string& relative) const {
  return Attributes(relative) != INVALID_FILE_ATTRIBUTES;
}

void WinTree::SetLocalWriteTime(const std::string& relative, const SYSTEMTIME& local) {
  FILETIME localTime{};
  FILETIME utc{};
  Check(::SystemTimeToFileTime(&local, &localTime) && ::LocalFileTimeToFileTime(&localTime, &utc),
        "converting the local time");
  const std::string path = Path(relative);
  const Handle file(::CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  Check(file.Valid() && ::SetFileTime(file.Get(), nullptr, nullptr, &utc), "SetFileTime " + path);
}

void RemoveWinTree(const std::string& path) {
  const std::wstring wide = WidePath(path);
  const DWORD attrs = ::GetFileAttributesW(wide.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES) return;
  ::SetFileAttributesW(wide.c_str(), attrs & FILE_ATTRIBUTE_DIRECTORY ? FILE_ATTRIBUTE_DIRECTORY
                                                                       : FILE_ATTRIBUTE_NORMAL);
  if (!(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
    ::DeleteFileW(wide.c_str());
    return;
  }
  if (!(attrs & FILE_ATTRIBUTE_REPARSE_POINT)) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(WidePath(path + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = Utf8Text(data.cFileName);
        if (name != "." && name != "..") RemoveWinTree(path + "\\" + name);
      } while (::FindNextFileW(find, &data));
      ::FindClose(find);
    }
  }
  ::RemoveDirectoryW(wide.c_str());
}

Handle HoldExclusively(const std::string& path) {
  return Handle(::CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace tarnwick::testing
