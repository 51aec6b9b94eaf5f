// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rating of an autorun.inf file: hidden or not, and whether its text names a script.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnwick {

enum class AutorunRating : std::uint8_t {
  kNormal = 0,      // visible, names no script
  kHidden = 1,      // hidden, names no script
  kSuspicious = 2,  // visible, names a script
  kDangerous = 3,   // hidden and names a script
};

// The bytes before the first NUL, or all of them when there is none.
std::string_view TextUpToNul(std::string_view bytes);

// Rating from the attribute bits (-1, unreadable, counts as hidden) and whether the text names a
// script.
AutorunRating RateAutorun(std::int32_t attributes, bool mentionsScript);

// Rating from the attribute bits and the file's bytes, read up to the first NUL.
AutorunRating RateAutorunFile(std::int32_t attributes, std::string_view text);

// Image of the main window's image list for a rating (2, 3, 5, 4); -1 for no rating.
int AutorunImageIndex(AutorunRating rating);

// Status column text of a rating; empty for no rating.
std::string_view AutorunStatusText(AutorunRating rating);

// Looks for ".bat" or ".vbs" (any letter case) in a file read piece by piece,
// so that a huge autorun.inf need never be held in memory at once.
class AutorunTextScanner {
 public:
  // Scans the next bytes of the file; ignored once Finished().
  void Feed(std::string_view chunk);

  // True once no later byte can change the answer: a NUL ended the text or a script was found.
  bool Finished() const { return sawNul_ || mentionsScript_; }

  // True once a NUL byte has been fed; the text ends there.
  bool SawNul() const { return sawNul_; }

  // True when the text fed so far contains ".bat" or ".vbs".
  bool MentionsScript() const { return mentionsScript_; }

 private:
  // The last (up to three) bytes fed, for a match split across chunks.
  char tail_[3] = {};
  std::size_t tailSize_ = 0;
  bool sawNul_ = false;
  bool mentionsScript_ = false;
};

}  // namespace tarnwick
