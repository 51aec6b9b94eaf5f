// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/drive_list_lines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "ui/path_text.h"
#include "ui/widgets/fixed_colours.h"

namespace tarnwick::ui {

namespace {

// The line with the leading folders of a long root left out so that the
// label, the root's own folder name and the file system stay readable within `width` pixels.
QString FittedDriveText(const Drive& drive, QChar delimiter, const QFontMetrics& metrics,
                        int width) {
  const QString label = DisplayPath(drive.label);
  const QString root = DisplayPath(drive.root);
  const QString fileSystem = DisplayPath(drive.fileSystem);
  const QString full = label + " (" + root + ") - " + fileSystem;
  if (metrics.horizontalAdvance(full) <= width) return full;
  const int rest = metrics.horizontalAdvance(label + " () - " + fileSystem);
  const int rootWidth = std::max(width - rest, metrics.horizontalAdvance(QStringLiteral("/…/")));
  return label + " (" + FittedPath(root, delimiter, metrics, rootWidth) + ") - " + fileSystem;
}

}  // namespace

DriveListLines::DriveListLines(QListWidget& list, char delimiter, HiddenEntriesAt hiddenEntries)
    : list_(list), delimiter_(delimiter), hiddenEntriesAt_(std::move(hiddenEntries)) {}

void DriveListLines::add(const ListedDrive& line) {
  drives_.push_back(line.drive);
  lines_.push_back(line);
  hiddenEntries_.push_back(HiddenEntryVisibility::kListed);
  auto* item = new QListWidgetItem(&list_);
  item->setSizeHint(QSize(0, 15));
  show(drives_.size() - 1);
}

std::vector<std::size_t> DriveListLines::follow(const std::vector<Drive>& now) {
  const std::vector<ListedDrive> before = lines_;
  const std::vector<ListedDrive> after = FollowDrives(before, now);
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i >= before.size()) {
      add(after[i]);
      continue;
    }
    const bool changed = after[i].gone != before[i].gone ||
                         after[i].drive.label != before[i].drive.label ||
                         after[i].drive.fileSystem != before[i].drive.fileSystem;
    if (!changed) continue;
    drives_[i] = after[i].drive;
    lines_[i] = after[i];
    show(i);
  }
  return ArrivedDrives(before, after);
}

int DriveListLines::textWidth() const {
  // The list's inner width less a scroll bar, known before the window is first laid out.
  return list_.width() - 2 * list_.frameWidth() -
         list_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list_) - 8;
}

void DriveListLines::show(std::size_t index) {
  QListWidgetItem* item = list_.item(static_cast<int>(index));
  const Drive& drive = drives_[index];
  const QString fitted =
      FittedDriveText(drive, QChar::fromLatin1(delimiter_), list_.fontMetrics(), textWidth());
  // Each drive line reads left to right, in its tooltip too and where a
  // sentence holds it: in a right-to-left language a line without a label
  // would show as "ext4 - (/)".
  item->setToolTip(LeftToRightInRightToLeft(DisplayPath(DriveListText(drive))));
  item->setForeground(QBrush());
  if (isGone(index)) {
    // Greyed as a disabled line is, and out of reach of a click and of All Drives.
    item->setSelected(false);
    item->setFlags(Qt::NoItemFlags);
    item->setText(QCoreApplication::translate("MainWindow", "%1 (gone)")
                      .arg(LeftToRightInRightToLeft(fitted)));
    item->setToolTip(
        item->toolTip() + '\n' +
        QCoreApplication::translate("MainWindow", "No longer mounted: it cannot be scanned"));
    return;
  }
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setText(LeftToRightInRightToLeft(fitted));
  markIfItHidesEntries(index);
}

void DriveListLines::markIfItHidesEntries(std::size_t index) {
  hiddenEntries_[index] =
      hiddenEntriesAt_ ? hiddenEntriesAt_(drives_[index].root) : HiddenEntryVisibility::kListed;
  if (hiddenEntries_[index] == HiddenEntryVisibility::kListed) return;
  QListWidgetItem* item = list_.item(static_cast<int>(index));
  item->setForeground(kWarningBrown);
  item->setToolTip(
      item->toolTip() + '\n' +
      (hiddenEntries_[index] == HiddenEntryVisibility::kLeftOut
           ? QCoreApplication::translate(
                 "MainWindow",
                 "Mounted so that hidden entries are not listed: a scan cannot see them")
           : QCoreApplication::translate(
                 "MainWindow",
                 "Its mount options cannot be read: hidden entries may not be listed")));
}

}  // namespace tarnwick::ui
