// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live one-line progress on a terminal's standard error.

#include <cstdint>
#include <string>

namespace tarnwick::cli {

class ProgressLine {
 public:
  // Draws only when standard error is a terminal.
  ProgressLine();
  // Redraws when 100 ms have passed since the last drawing.
  void Update(std::int64_t scanned, std::int64_t found, const std::string& folder);
  // Erases the line, so that other output starts on a clean line.
  void Clear();
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool shown_ = false;
  std::uint64_t lastDrawMs_ = 0;
};

}  // namespace tarnwick::cli
