// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files that the windows read and write outside the scan: a found
// autorun.inf, an entry's version resource, a saved result list; and a date
// in the user's regional form. Each backend (posix/, win32/) defines these.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"

namespace tarnwick::platform {

// A regular file opened for reading from its start. The open neither follows
// a link nor waits, so a FIFO, a device or a folder of that name is refused
// instead of hanging the program; others may keep reading and writing it.
class RegularFileReader {
 public:
  // Opens `path`; IsOpen() tells whether that worked.
  explicit RegularFileReader(const std::string& path);
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  bool IsOpen() const { return handle_ != kClosed; }
  // The system's words for why the open or the last read failed.
  const std::string& FailureReason() const { return failure_; }
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Up to `size` further bytes into `buffer`; 0 at the end of the file;
  // nullopt when the read fails (the file is closed then).
  std::optional<std::size_t> Read(char* buffer, std::size_t size);

 private:
  static constexpr std::intptr_t kClosed = -1;
  void Close();
  void Fail(std::string reason);

  std::intptr_t handle_ = kClosed;  // a descriptor on Linux, a HANDLE on Windows
  std::uint64_t size_ = 0;
  std::string failure_;
};

// What ReplaceFileContents did.
struct FileWriteResult {
  enum class Status { kWritten, kCannotCreate, kWriteFailed };
  Status status = Status::kWritten;
  // With kCannotCreate: the system's words, without a closing full stop.
  std::string reason;
};

// Creates the file `path`, or replaces it, holding exactly `bytes`. A regular
// file is written to a temporary file beside it that then takes its place
// (keeping its permissions and attributes), so a failed write leaves an
// existing file whole and removes the temporary one. Where that cannot be
// done (a device or pipe, a folder that only lets the existing file be
// written, a file that may not be replaced) the file is written in place.
// kCannotCreate when `path` cannot be opened for writing; kWriteFailed when
// writing fails.
FileWriteResult ReplaceFileContents(const std::string& path, std::string_view bytes);

// The date and time as the user's regional settings write them: the short
// date, then the time unless it is midnight to the second; in the system's
// 8-bit encoding.
std::string RegionalDateTimeText(const CalendarTime& time);

}  // namespace tarnwick::platform
