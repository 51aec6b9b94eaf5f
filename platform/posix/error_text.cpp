// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_text.h"

#include <string.h>

namespace tarnwick::posix {

std::string SystemErrorText(int error) {
  if (error == 0) return {};
  char buffer[256];
  // The GNU strerror_r may answer with its own static text instead of the buffer.
  return ::strerror_r(error, buffer, sizeof buffer);
}

}  // namespace tarnwick::posix
