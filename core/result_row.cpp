// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_row.h"

namespace tarnwick {

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string LowerExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  return AsciiLower(name.substr(dot));
}

int ImageIndexForExtension(std::string_view lowerExtension) {
  if (lowerExtension == ".exe") return kImageExecutable;
  if (lowerExtension == ".dll" || lowerExtension == ".sys" || lowerExtension == ".drv") {
    return kImageLibrary;
  }
  return kImagePlain;
}

bool IsExecutableExtension(std::string_view lowerExtension) {
  return ImageIndexForExtension(lowerExtension) != kImagePlain;
}

}  // namespace tarnwick
