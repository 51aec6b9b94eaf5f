// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autorun_text.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/autorun_rating.h"
#include "platform/files.h"

namespace tarnwick::platform {

namespace {

// How much of a file one read takes.
constexpr std::size_t kReadChunk = std::size_t{64} << 10;

// One autorun.inf opened for reading. Only a regular file is read: a FIFO or
// device of that name would otherwise hang the start-up.
class TextFile {
 public:
  explicit TextFile(const std::string& path) : path_(path), file_(path) {
    if (!file_.IsOpen()) ThrowCannotOpen();
  }

  // Up to `size` further bytes into `buffer`; 0 at the end of the file.
  std::size_t Read(char* buffer, std::size_t size) {
    const std::optional<std::size_t> n = file_.Read(buffer, size);
    if (!n) ThrowCannotOpen();
    return *n;
  }

 private:
  [[noreturn]] void ThrowCannotOpen() const {
    throw std::runtime_error("Cannot open file \"" + path_ + "\". " + file_.FailureReason());
  }

  std::string path_;
  RegularFileReader file_;
};

}  // namespace

bool AutorunTextNamesScript(const std::string& path) {
  TextFile file(path);
  const std::unique_ptr<char[]> buffer(new char[kReadChunk]);
  AutorunTextScanner scanner;
  while (!scanner.Finished()) {
    const std::size_t n = file.Read(buffer.get(), kReadChunk);
    if (n == 0) break;
    scanner.Feed(std::string_view(buffer.get(), n));
  }
  return scanner.MentionsScript();
}

AutorunTextStart ReadAutorunTextStart(const std::string& path, std::size_t limit) {
  TextFile file(path);
  const std::unique_ptr<char[]> buffer(new char[kReadChunk]);
  AutorunTextStart start;
  // One byte beyond the limit tells whether the text goes on.
  while (start.text.size() <= limit) {
    const std::size_t wanted = std::min(kReadChunk, limit + 1 - start.text.size());
    const std::size_t n = file.Read(buffer.get(), wanted);
    if (n == 0) break;
    const std::string_view chunk(buffer.get(), n);
    const std::size_t nul = chunk.find('\0');
    start.text.append(chunk.substr(0, nul));
    if (nul != std::string_view::npos) break;
  }
  if (start.text.size() > limit) {
    start.text.resize(limit);
    start.cut = true;
  }
  return start;
}

}  // namespace tarnwick::platform
