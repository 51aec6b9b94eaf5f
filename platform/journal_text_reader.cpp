// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_text_reader.h"

#include <cstdint>

#include "platform/files.h"

namespace tarnwick::platform {

JournalFileText ReadJournalText(const std::string& path, const std::string& tooLarge) {
  using Status = JournalFileText::Status;
  RegularFileReader reader(path);
  if (!reader.IsOpen()) return JournalFileText::Failure(reader.FailureReason());
  if (reader.Size() > kLargestJournal) return JournalFileText::Failure(tooLarge);
  std::string text;
  char buffer[65536];
  for (;;) {
    const auto got = reader.Read(buffer, sizeof buffer);
    if (!got) return JournalFileText::Failure(reader.FailureReason());
    if (*got == 0) break;
    text.append(buffer, *got);
    if (text.size() > kLargestJournal) return JournalFileText::Failure(tooLarge);
  }
  return {Status::kRead, std::move(text), {}, {}};
}

}  // namespace tarnwick::platform
