// SPDX-License-Identifier: GPL-3.0-or-later
// platform/files.h's reader on Windows.
#include <utility>

#include "platform/files.h"
#include "system_error_text.h"
#include "wide_text.h"
#include "windows_api.h"

namespace tarnwick::platform {

namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

RegularFileReader::RegularFileReader(const std::string& path) {
  // A link (a reparse point) is opened as itself and then refused; others may
  // go on reading and writing the file meanwhile.
  const HANDLE handle = ::CreateFileW(
      win32::WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    failure_ = win32::SystemErrorText(::GetLastError());
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) {
    Fail(win32::SystemErrorText(::GetLastError()));
    return;
  }
  const DWORD notRegular =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
  if ((info.dwFileAttributes & notRegular) != 0 || ::GetFileType(handle) != FILE_TYPE_DISK) {
    Fail(win32::SystemErrorText(ERROR_ACCESS_DENIED));
    return;
  }
  size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

RegularFileReader::~RegularFileReader() { Close(); }

std::optional<std::size_t> RegularFileReader::Read(char* buffer, std::size_t size) {
  if (!IsOpen()) return std::nullopt;
  // ReadFile takes at most a DWORD of bytes at a time.
  const DWORD wanted = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
  DWORD got = 0;
  if (!::ReadFile(AsHandle(handle_), buffer, wanted, &got, nullptr)) {
    Fail(win32::SystemErrorText(::GetLastError()));
    return std::nullopt;
  }
  return got;
}

void RegularFileReader::Close() {
  if (IsOpen()) ::CloseHandle(AsHandle(std::exchange(handle_, kClosed)));
}

void RegularFileReader::Fail(std::string reason) {
  Close();
  failure_ = std::move(reason);
}

}  // namespace tarnwick::platform
