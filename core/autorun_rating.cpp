// SPDX-License-Identifier: GPL-3.0-or-later
#include "autorun_rating.h"

#include <algorithm>
#include <string>

namespace tarnwick {
namespace {

constexpr std::int32_t kHiddenBit = 0x02;

// Only A to Z change: the text is 8-bit bytes in no particular code page.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// True when the three bytes after a dot spell "bat" or "vbs" in any letter case.
bool IsScriptExtension(char a, char b, char c) {
  const char x = LowerAscii(a), y = LowerAscii(b), z = LowerAscii(c);
  return (x == 'b' && y == 'a' && z == 't') || (x == 'v' && y == 'b' && z == 's');
}

// True when `bytes` holds a dot followed by a script extension that starts before `limit`.
bool FindsScript(std::string_view bytes, std::size_t limit) {
  for (std::size_t dot = bytes.find('.'); dot != std::string_view::npos && dot < limit;
       dot = bytes.find('.', dot + 1)) {
    if (dot + 3 < bytes.size() &&
        IsScriptExtension(bytes[dot + 1], bytes[dot + 2], bytes[dot + 3])) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view TextUpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

AutorunRating RateAutorun(std::int32_t attributes, bool mentionsScript) {
  const bool hidden = (attributes & kHiddenBit) != 0;
  if (hidden) return mentionsScript ? AutorunRating::kDangerous : AutorunRating::kHidden;
  return mentionsScript ? AutorunRating::kSuspicious : AutorunRating::kNormal;
}

AutorunRating RateAutorunFile(std::int32_t attributes, std::string_view text) {
  std::string lower(TextUpToNul(text));
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  const bool script =
      lower.find(".bat") != std::string::npos || lower.find(".vbs") != std::string::npos;
  return RateAutorun(attributes, script);
}

int AutorunImageIndex(AutorunRating rating) {
  switch (rating) {
    case AutorunRating::kNormal:
      return 2;  // green
    case AutorunRating::kHidden:
      return 3;  // yellow
    case AutorunRating::kSuspicious:
      return 5;  // orange
    case AutorunRating::kDangerous:
      return 4;  // red
  }
  return -1;
}

std::string_view AutorunStatusText(AutorunRating rating) {
  switch (rating) {
    case AutorunRating::kNormal:
      return "NORMAL";
    case AutorunRating::kHidden:
      return "HIDDEN";
    case AutorunRating::kSuspicious:
      return "SUSPICIOUS";
    case AutorunRating::kDangerous:
      return "DANGEROUS?";
  }
  return {};
}

void AutorunTextScanner::Feed(std::string_view chunk) {
  if (Finished() || chunk.empty()) return;
  const std::size_t nul = chunk.find('\0');
  if (nul != std::string_view::npos) {
    sawNul_ = true;
    chunk = chunk.substr(0, nul);
  }

  // A match that starts in the kept tail ends within the chunk's first three bytes.
  char seam[6];
  std::size_t seamSize = 0;
  for (std::size_t i = 0; i < tailSize_; ++i) seam[seamSize++] = tail_[i];
  for (std::size_t i = 0; i < chunk.size() && i < 3; ++i) seam[seamSize++] = chunk[i];
  if (FindsScript(std::string_view(seam, seamSize), tailSize_) ||
      FindsScript(chunk, chunk.size())) {
    mentionsScript_ = true;
    return;
  }

  // Keep the last three bytes of everything fed so far.
  const std::string_view last =
      std::string_view(seam, seamSize).substr(seamSize > 3 ? seamSize - 3 : 0);
  const std::string_view keep = chunk.size() >= 3 ? chunk.substr(chunk.size() - 3) : last;
  std::copy(keep.begin(), keep.end(), tail_);
  tailSize_ = keep.size();
}

}  // namespace tarnwick
