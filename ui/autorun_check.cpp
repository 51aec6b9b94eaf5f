// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/autorun_check.h"

#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/autorun_rating.h"
#include "platform/files.h"

namespace tarnwick::ui {

namespace {

// How much of a file one read takes.
constexpr std::size_t kReadChunk = std::size_t{64} << 10;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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
  platform::RegularFileReader file_;
};

}  // namespace

bool IsAutorunName(std::string_view name) {
  if (name.size() != kAutorunName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (LowerAscii(name[i]) != kAutorunName[i]) return false;
  }
  return true;
}

std::vector<std::string> FindAutorunFiles(FileSystem& fs, std::span<const Drive> drives) {
  std::vector<std::string> found;
  for (const Drive& drive : drives) {
    const std::string folder = WithoutTrailingDelimiter(drive.root);
    // The name as the root holds it. A root that cannot be listed may still
    // let its entries be reached by name: then the lower-case name is tried.
    std::string name(kAutorunName);
    if (const std::unique_ptr<DirectoryListing> listing = fs.ListFolder(folder, kMaskAll)) {
      ListedEntry entry;
      while (listing->Next(entry)) {
        if (IsAutorunName(entry.name)) {
          name = entry.name;
          break;
        }
      }
    }
    std::string path = folder + fs.PathDelimiter() + name;
    if (fs.FileExists(path)) found.push_back(std::move(path));
  }
  return found;
}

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

AutorunMemoBytes ReadAutorunMemoBytes(const std::string& path, std::size_t limit) {
  TextFile file(path);
  const std::unique_ptr<char[]> buffer(new char[kReadChunk]);
  AutorunMemoBytes memo;
  // One byte beyond the limit tells whether the text goes on.
  while (memo.text.size() <= limit) {
    const std::size_t wanted = std::min(kReadChunk, limit + 1 - memo.text.size());
    const std::size_t n = file.Read(buffer.get(), wanted);
    if (n == 0) break;
    const std::string_view chunk(buffer.get(), n);
    const std::size_t nul = chunk.find('\0');
    memo.text.append(chunk.substr(0, nul));
    if (nul != std::string_view::npos) break;
  }
  if (memo.text.size() > limit) {
    memo.text.resize(limit);
    memo.cut = true;
  }
  return memo;
}

QString AutorunMemoText(const AutorunMemoBytes& bytes) {
  // A cut text may end inside a character: a decoder that keeps state holds
  // such an unfinished tail back instead of showing it as a bad character.
  QStringDecoder decoder(QStringDecoder::System,
                         bytes.cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.text.data(), static_cast<qsizetype>(bytes.text.size())));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  if (bytes.cut) {
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    text += QString::fromUtf8(kAutorunMemoRestNotShown);
  }
  return text;
}

}  // namespace tarnwick::ui
