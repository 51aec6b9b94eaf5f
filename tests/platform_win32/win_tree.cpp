// SPDX-License-Identifier: GPL-3.0-or-later
#include "win_tree.h"

#include <stdexcept>
#include <vector>

#include "platform/win32/wide_text.h"

namespace tarnwick::testing {

namespace {

using win32::WidePath;
using win32::WideText;

// Changes attributes, holds files open and makes folder links on a real Windows volume, straight
// through the Win32 API. Paths come in as narrow strings and are widened for each call. A folder
// link is made by the system where that leaves a real reparse point, else by ln run under Wine;
// the FolderLink handed back tells which, and the caller must pass it on for the removal, because
// the two kinds are removed differently.
void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what + " failed, error " + std::to_string(::GetLastError()));
}

bool IsReparsePoint(const std::string& path) {
  const DWORD attrs = ::GetFileAttributesW(WidePath(path).c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so testing the flag alone would take a missing path
  // for a reparse point.
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Wine's own entry point, which Windows does not have.
template <typename Function>
Function WineFunction(const wchar_t* module, const char* name) {
  // A name the module does not export gives null, which passes through both casts for the caller
  // to test.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(module), name)));
}

// The Unix path Wine maps the Windows `path` to; empty outside Wine.
std::string UnixPath(const std::string& path) {
  using Convert = char* (*)(const wchar_t*);
  const auto convert = WineFunction<Convert>(L"kernel32.dll", "wine_get_unix_file_name");
  if (convert == nullptr) return {};
  char* unix = convert(WidePath(path).c_str());
  if (unix == nullptr) return {};
  // Copied first, because the next call frees the buffer.
  std::string result = unix;
  ::HeapFree(::GetProcessHeap(), 0, unix);
  return result;
}

// Starts a Unix program under Wine (which runs any executable it is given)
// and waits until `done` says its work is seen, at most ten seconds: Wine
// gives no handle to wait on for a Unix process.
template <typename Done>
bool RunUnixProgram(const std::wstring& program, std::wstring commandLine, Done done) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets this function's own copy, not a
  // constant.
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
    return false;
  }
  if (process.hThread) ::CloseHandle(process.hThread);
  if (process.hProcess) ::CloseHandle(process.hProcess);
  // 200 rounds of 50 ms make the ten seconds.
  for (int waited = 0; waited < 200; ++waited) {
    if (done()) return true;
    ::Sleep(50);
  }
  // One last look, for work finished during the final sleep.
  return done();
}

}  // namespace

void WinTree::SetAttributes(const std::string& relative, DWORD attrs) {
  Check(::SetFileAttributesW(WidePath(Path(relative)).c_str(), attrs),
        "SetFileAttributesW " + relative);
}

// A missing path gives INVALID_FILE_ATTRIBUTES here; nothing is thrown.
DWORD WinTree::Attributes(const std::string& relative) const {
  return ::GetFileAttributesW(WidePath(Path(relative)).c_str());
}

// A failed open still returns a Handle, so the caller must ask Valid().
Handle HoldExclusively(const std::string& path) {
  return Handle(::CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace tarnwick::testing

namespace tarnwick::testing {

FolderLink MakeFolderLink(const std::string& link, const std::string& target) {
  if (::CreateSymbolicLinkW(
          WidePath(link).c_str(), WidePath(target).c_str(),
          SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      IsReparsePoint(link)) {
    return FolderLink::kWindows;
  }
  const std::string unixLink = UnixPath(link);
  const std::string unixTarget = UnixPath(target);
  // Outside Wine both are empty, so a refused system link ends here as kNone.
  if (unixLink.empty() || unixTarget.empty()) return FolderLink::kNone;
  const std::wstring commandLine =
      L"ln -s \"" + WideText(unixTarget) + L"\" \"" + WideText(unixLink) + L"\"";
  return RunUnixProgram(L"Z:\\bin\\ln", commandLine, [&] { return IsReparsePoint(link); })
             ? FolderLink::kUnix
             : FolderLink::kNone;
}

void RemoveFolderLink(const std::string& link, FolderLink kind) {
  // Removes the link itself; the target folder and its contents stay.
  if (kind == FolderLink::kWindows) ::RemoveDirectoryW(WidePath(link).c_str());
  if (kind != FolderLink::kUnix) return;
  const std::wstring commandLine = L"rm -f \"" + WideText(UnixPath(link)) + L"\"";
  RunUnixProgram(L"Z:\\bin\\rm", commandLine, [&] {
    return ::GetFileAttributesW(WidePath(link).c_str()) == INVALID_FILE_ATTRIBUTES;
  });
}

}  // namespace tarnwick::testing
