// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_error_text.h"

#include "wide_text.h"
#include "windows_api.h"

namespace tarnwick::win32 {

std::string SystemErrorText(unsigned long error) {
  wchar_t text[512] = {};
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, text, sizeof text / sizeof text[0], nullptr);
  std::string reason = Utf8Text(std::wstring_view(text, length));
  while (!reason.empty() &&
         (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  if (reason.empty()) reason = "Error " + std::to_string(error);
  return reason;
}

}  // namespace tarnwick::win32
