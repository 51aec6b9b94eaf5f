// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_text_reader.h"

#include <cstdint>

#include "platform/files.h"

namespace tarnwick::platform {

namespace {

// A journal beyond this is no journal this program wrote for a selection.
constexpr std::uint64_t kLargestJournal = std::uint64_t{1} << 30;

}  // namespace

JournalFileText ReadJournalText(const std::string& path, const std::string& tooLarge) {
  using Status = JournalFileText::Status;
  RegularFileReader reader(path);
  if (!reader.IsOpen()) return {Status::kFailed, {}, reader.FailureReason()};
  if (reader.Size() > kLargestJournal) return {Status::kFailed, {}, tooLarge};
  std::string text;
  char buffer[65536];
  for (;;) {
    const auto got = reader.Read(buffer, sizeof buffer);
    if (!got) return {Status::kFailed, {}, reader.FailureReason()};
    if (*got == 0) break;
    text.append(buffer, *got);
    if (text.size() > kLargestJournal) return {Status::kFailed, {}, tooLarge};
  }
  return {Status::kRead, std::move(text), {}};
}

}  // namespace tarnwick::platform
