// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include <chrono>
#include <cstdio>

#include "cli/record_text.h"
#include "platform/console.h"

namespace tarnwick::cli {

namespace {

std::uint64_t NowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

ProgressLine::ProgressLine() : active_(platform::StandardErrorIsTerminal()) {}

void ProgressLine::Update(std::int64_t scanned, std::int64_t found, const std::string& folder) {
  if (!active_) return;
  const std::uint64_t now = NowMs();
  if (shown_ && now - lastDrawMs_ < 100) return;
  lastDrawMs_ = now;
  std::string line = std::to_string(scanned) + " scanned, " + std::to_string(found) + " found: ";
  const std::size_t width = platform::StandardErrorColumns();
  std::string where = TerminalText(folder);
  // Keep the end of the folder, which says most, within the terminal's width.
  const std::size_t room = width > line.size() + 1 ? width - line.size() - 1 : 0;
  if (where.size() > room) where = room > 3 ? "..." + where.substr(where.size() - (room - 3)) : "";
  line += where;
  std::fprintf(stderr, "\r\033[K%s", line.c_str());
  std::fflush(stderr);
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

}  // namespace tarnwick::cli
