// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real directory trees in a temp folder, with real Windows attributes stored
// as user.DOSATTRIB (the Samba and Wine form), for tests of the walk and the actions.

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::testing {

class TempTree {
 public:
  // A fresh empty folder under $TMPDIR (or /tmp); removed with everything below it.
  TempTree();
  explicit TempTree(const std::string& parent);
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return root_; }
  // Root + "/" + relative.
  std::string Path(const std::string& relative) const;

  // Makes a file (and any missing folders above it) holding `content`.
  void File(const std::string& relative, const std::string& content = "");
  void Dir(const std::string& relative);
  void Link(const std::string& relative, const std::string& target);
  // Stores `word` as the text form "0x%x" in user.DOSATTRIB.
  void SetDos(const std::string& relative, std::uint32_t word);
  // Stores these exact bytes in user.DOSATTRIB.
  void SetDosRaw(const std::string& relative, const std::string& value);
  // The raw user.DOSATTRIB bytes; empty when there is none.
  std::string DosRaw(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Sets the last-write time to a local calendar time.
  void SetLocalMtime(const std::string& relative, int year, int month, int day, int hour,
                     int minute, int second);
  void Chmod(const std::string& relative, unsigned mode);

 private:
  std::string root_;
};

// Every byte of the file at `path`; empty when it cannot be read.
std::string ReadAll(const std::string& path);

// The names in `folder`, sorted, dot entries left out; empty when it cannot be listed.
std::vector<std::string> FolderNames(const std::string& folder);

// Removes a tree of any depth, lifting read-only where needed; links are not followed.
void RemoveTree(const std::string& path);

// True when SetDos can store attributes in this temp folder (user xattrs on
// Linux; real attributes on Windows).
bool UserXattrsWork(const std::string& folder);

}  // namespace tarnwick::testing
