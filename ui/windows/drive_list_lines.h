// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive list's lines and the drives behind them: a line per volume or
// picked folder, in the order they came; a gone volume's line stays, greyed.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/drive_list_follow.h"
#include "core/drive_table.h"
#include "core/hidden_entry_visibility.h"

class QListWidget;

namespace tarnwick::ui {

class DriveListLines {
 public:
  // Whether the listings of the volume at a root show hidden entries.
  using HiddenEntriesAt = std::function<HiddenEntryVisibility(const std::string& root)>;

  // Fills `list`; `delimiter` is the one its roots are written with. Without
  // `hiddenEntries` every volume counts as listing its hidden entries.
  DriveListLines(QListWidget& list, char delimiter, HiddenEntriesAt hiddenEntries);

  // In the order of the list; gone volumes included.
  const std::vector<Drive>& drives() const { return drives_; }
  bool isGone(std::size_t index) const { return index < lines_.size() && lines_[index].gone; }
  HiddenEntryVisibility hiddenEntries(std::size_t index) const { return hiddenEntries_[index]; }

  // Appends a line.
  void add(const ListedDrive& line);
  // Lets the lines follow the volumes as they are `now`: new ones are
  // appended, gone ones greyed. The indexes of the volumes that arrived.
  std::vector<std::size_t> follow(const std::vector<Drive>& now);

 private:
  // Shows line `index` as its drive is now: its text, and greyed and out of
  // reach when its volume is gone.
  void show(std::size_t index);
  // The width a line's text may take.
  int textWidth() const;
  // Marks the drive when its listings leave hidden entries out, or may.
  void markIfItHidesEntries(std::size_t index);

  QListWidget& list_;
  const char delimiter_;
  const HiddenEntriesAt hiddenEntriesAt_;
  std::vector<Drive> drives_;
  // Per drive: what its line is (a volume or a folder) and whether it is gone.
  std::vector<ListedDrive> lines_;
  // Per drive: whether its listings show hidden entries.
  std::vector<HiddenEntryVisibility> hiddenEntries_;
};

}  // namespace tarnwick::ui
