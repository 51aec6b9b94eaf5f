// SPDX-License-Identifier: GPL-3.0-or-later
// The action entry of a file system that can only name entries by path: each
// step names the path again. Backends that can hold an entry override it.
#include "file_system.h"

namespace tarnwick {

namespace {

class PathActionEntry final : public ActionEntry {
 public:
  PathActionEntry(FileSystem& fs, std::string path, Attributes found)
      : fs_(fs), path_(std::move(path)), found_(found) {}

  Attributes FoundAttributes() const override { return found_; }
  bool WriteAttributes(Attributes attrs) override { return fs_.WriteAttributes(path_, attrs); }
  bool DeleteFile() override { return fs_.DeleteFile(path_); }
  void ClearDirectory(bool recurse) override { fs_.ClearDirectory(path_, recurse); }
  bool RemoveDirectory() override { return fs_.RemoveDirectory(path_); }

 private:
  FileSystem& fs_;
  std::string path_;
  Attributes found_;
};

}  // namespace

std::unique_ptr<ActionEntry> FileSystem::OpenForAction(const std::string& path,
                                                       const FileIdentity& expected) {
  const Attributes attrs = ReadAttributes(path);
  if (attrs == kInvalidAttributes) return nullptr;
  if (expected.known) {
    const auto details = FindEntry(path);
    if (!details || !details->identity.known || details->identity != expected) return nullptr;
  }
  return std::make_unique<PathActionEntry>(*this, path, attrs);
}

}  // namespace tarnwick
