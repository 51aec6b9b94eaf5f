// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_info.h"

#include <cstdio>
#include <vector>

#include "wide_text.h"
#include "windows_api.h"
// After <windows.h>:
#include <shlobj.h>

namespace tarnwick::win32 {

namespace {

// The path of a shell folder: SHGetSpecialFolderLocation, then
// SHGetPathFromIDListW, in UTF-8; empty when either fails.
std::string SpecialFolder(int csidl) {
  LPITEMIDLIST list = nullptr;
  if (::SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK || !list) return {};
  wchar_t path[MAX_PATH] = {};
  const BOOL ok = ::SHGetPathFromIDListW(list, path);
  ::CoTaskMemFree(list);
  return ok ? Utf8Text(path) : std::string();
}

// A value of a version resource's string table in UTF-8; empty when it is missing.
std::string QueryVersionString(const std::vector<char>& block, const char* table, const char* key) {
  const std::wstring subBlock = WideText(std::string("\\StringFileInfo\\") + table + "\\" + key);
  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(block.data(), subBlock.c_str(), &value, &length) || !value) return {};
  std::wstring_view text(static_cast<const wchar_t*>(value), length);
  // The length may count the closing NUL.
  while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
  return Utf8Text(text);
}

}  // namespace

std::int32_t OsMajorVersion() {
  static_assert(sizeof(OSVERSIONINFOA) == 148, "OSVERSIONINFOA is the 148-byte record");
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = 148;
  if (!::GetVersionExA(&info)) return -1;
  return static_cast<std::int32_t>(info.dwMajorVersion);
}

std::string ApplicationDataFolder() { return SpecialFolder(CSIDL_APPDATA); }

std::string HomeFolder() { return SpecialFolder(CSIDL_PROFILE); }

std::array<int, 4> DesktopWorkArea() {
  RECT area{};
  if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return {};
  return {static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.right),
          static_cast<int>(area.bottom)};
}

ProgramIdentity VersionIdentityOfFile(const std::string& path) {
  DWORD ignored = 0;
  const std::wstring widePath = WidePath(path);
  const DWORD size = ::GetFileVersionInfoSizeW(widePath.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!::GetFileVersionInfoW(widePath.c_str(), 0, size, block.data())) return {};
  // The string table of the first language and code page listed.
  struct Translation {
    WORD language;
    WORD codePage;
  };
  void* list = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &list, &length) ||
      length < sizeof(Translation)) {
    return {};
  }
  const auto* first = static_cast<const Translation*>(list);
  char table[9];
  std::snprintf(table, sizeof table, "%04x%04x", static_cast<unsigned>(first->language),
                static_cast<unsigned>(first->codePage));
  return {QueryVersionString(block, table, "ProductName"),
          QueryVersionString(block, table, "FileVersion"),
          QueryVersionString(block, table, "LegalCopyright"),
          QueryVersionString(block, table, "Website")};
}

ProgramIdentity OwnVersionIdentity() {
  // The program may lie deeper than MAX_PATH.
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return VersionIdentityOfFile(Utf8Text(path));
}

ModuleLoader::Handle Win32ModuleLoader::Load(const char* name) {
  return reinterpret_cast<Handle>(::LoadLibraryA(name));
}

bool Win32ModuleLoader::HasEntryPoint(Handle module, const char* name) {
  return ::GetProcAddress(reinterpret_cast<HMODULE>(module), name) != nullptr;
}

HResult Win32ModuleLoader::CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                                 std::int32_t& health) {
  // HRESULT WINAPI WscGetSecurityProviderHealth(DWORD, PWSC_SECURITY_PROVIDER_HEALTH)
  using Function = HRESULT(WINAPI*)(DWORD, LONG*);
  const FARPROC entry =
      ::GetProcAddress(reinterpret_cast<HMODULE>(module), "WscGetSecurityProviderHealth");
  if (!entry) return kENotImpl;
  // Through the generic function pointer type, which converts to any other.
  const auto function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
  LONG value = health;
  const HRESULT result = function(providerSet, &value);
  health = static_cast<std::int32_t>(value);
  return static_cast<HResult>(result);
}

void Win32ModuleLoader::Free(Handle module) { ::FreeLibrary(reinterpret_cast<HMODULE>(module)); }

}  // namespace tarnwick::win32
