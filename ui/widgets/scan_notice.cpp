// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/scan_notice.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

#include "core/drive_table.h"

#include "ui/core_texts.h"
#include "ui/path_text.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/palette_follower.h"

namespace tarnwick::ui {

namespace {

// A scan of a broken disk can fail on millions of entries: the list keeps the first ones.
constexpr int kMostDetails = 10000;
// The tooltip shows a few; the list shows all that are kept.
constexpr int kTooltipLines = 12;

// The translation's plural forms choose the wording for %n; with no translation loaded, 3 gives "3
// folder(s)". Folders and entries are worded apart because each needs its own plural when both
// stand in one sentence.
QString Folders(int count) {
  return QCoreApplication::translate("ScanNotice", "%n folder(s)", nullptr, count);
}

QString Entries(int count) {
  return QCoreApplication::translate("ScanNotice", "%n entry(s)", nullptr, count);
}

}  // namespace

// Each clause joins only when its count is above zero or its list has entries. With 3 folders, no
// entries and /mnt/a left out, the untranslated result is "3 folder(s) could not be read; hidden
// entries are not listed on /mnt/a".
QString ScanNoticeText(int foldersNotListed, int entriesNotRead, const QStringList& volumesLeftOut,
                       const QStringList& volumesMaybe, int passedOver) {
  QStringList parts;
  if (foldersNotListed > 0 && entriesNotRead > 0) {
    parts << QCoreApplication::translate("ScanNotice", "%1 and %2 could not be read")
                 .arg(Folders(foldersNotListed), Entries(entriesNotRead));
  } else if (foldersNotListed > 0) {
    parts << QCoreApplication::translate("ScanNotice", "%1 could not be read")
                 .arg(Folders(foldersNotListed));
  } else if (entriesNotRead > 0) {
    parts << QCoreApplication::translate("ScanNotice", "%1 could not be read")
                 .arg(Entries(entriesNotRead));
  }
  if (passedOver > 0) {
    parts << QCoreApplication::translate(
        "ScanNotice", "%n entry(s) whose name(s) begin(s) with a full stop passed over", nullptr,
        passedOver);
  }
  if (!volumesLeftOut.isEmpty()) {
    parts << QCoreApplication::translate("ScanNotice", "hidden entries are not listed on %1")
                 .arg(volumesLeftOut.join(QCoreApplication::translate("ScanNotice", ", ")));
  }
  if (!volumesMaybe.isEmpty()) {
    parts << QCoreApplication::translate("ScanNotice", "hidden entries may not be listed on %1")
                 .arg(volumesMaybe.join(QCoreApplication::translate("ScanNotice", ", ")));
  }
  QString text = parts.join(QCoreApplication::translate("ScanNotice", "; "));
  // The clauses start in lower case because any of them may come first; only the first letter of
  // the joined line is raised. A leading digit stays as it is, and the check keeps text[0] from
  // being read on an empty string.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

ScanNotice::ScanNotice(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("scanNotice"));
  setCursor(Qt::PointingHandCursor);
  setTextFormat(Qt::PlainText);
  SetReadableTextColour(*this, kWarningBrown);
  hide();
}

// Clears the arrivals and findings along with the counts, so nothing from before carries over. The
// findings opener and the popup object stay for reuse; an open popup is hidden because its lines
// are now outdated.
void ScanNotice::reset() {
  foldersNotListed_ = 0;
  entriesNotRead_ = 0;
  passedOver_ = 0;
  volumesLeftOut_.clear();
  volumesMaybe_.clear();
  arrivals_.clear();
  scanText_.clear();
  details_.clear();
  infections_.clear();
  detailsLeftOut_ = 0;
  if (popup_ != nullptr) popup_->hide();
  setText(QString());
  setToolTip(QString());
  hide();
}

// Lines past the limit are only counted: after 10005 calls the list holds 10000 and
// detailsLeftOut_ is 5. Volume and arrival lines are prepended directly and do not pass through
// this limit.
void ScanNotice::addDetail(const QString& line) {
  if (details_.size() < kMostDetails) {
    details_ << line;
  } else {
    ++detailsLeftOut_;
  }
}

// Only gathers: the counter and the detail line change here, and the label changes at the next
// publish().
void ScanNotice::addProblem(const ScanProblem& problem) {
  QString line;
  if (problem.kind == ScanProblem::Kind::kFolderNotListed) {
    ++foldersNotListed_;
    line = QCoreApplication::translate("ScanNotice", "Cannot list %1")
               .arg(LeftToRightInRightToLeft(DisplayPath(problem.path)));
  } else {
    ++entriesNotRead_;
    line = QCoreApplication::translate("ScanNotice", "Cannot read the attributes of %1")
               .arg(LeftToRightInRightToLeft(DisplayPath(problem.path)));
  }
  // The reason is appended only when the system gave one. Both strings go into a single arg()
  // call, so a "%2" inside a path is not taken for the placeholder.
  if (!problem.error.text.empty())
    line = QCoreApplication::translate("ScanNotice", "%1: %2")
               .arg(line, QString::fromUtf8(problem.error.text.c_str()));
  addDetail(line);
}

void ScanNotice::addPassedOver(const std::string& path) {
  ++passedOver_;
  addDetail(QCoreApplication::translate("ScanNotice",
                                        "%1: passed over, as is every name that begins with a "
                                        "full stop; neither it nor anything below it was examined")
                .arg(LeftToRightInRightToLeft(DisplayPath(path))));
}

void ScanNotice::addVolume(const std::string& root, HiddenEntryVisibility visibility) {
  switch (visibility) {
    case HiddenEntryVisibility::kListed:
      return;
    case HiddenEntryVisibility::kLeftOut:
      volumesLeftOut_ << DisplayPath(root);
      // Put in front, so that volumes stand before the paths and stay within the tooltip's first
      // lines; of several volumes the last added comes first.
      details_.prepend(QCoreApplication::translate("ScanNotice",
                                                   "%1: mounted so that hidden entries are not "
                                                   "listed (hide_hid_files or nohidden)")
                           .arg(LeftToRightInRightToLeft(DisplayPath(root))));
      return;
    case HiddenEntryVisibility::kMaybeLeftOut:
      volumesMaybe_ << DisplayPath(root);
      details_.prepend(QCoreApplication::translate("ScanNotice",
                                                   "%1: its mount options cannot be read, so "
                                                   "hidden entries may not be listed")
                           .arg(LeftToRightInRightToLeft(DisplayPath(root))));
      return;
  }
}

void ScanNotice::addFindings(const VolumeFindings& volume) {
  std::string where = WithoutTrailingDelimiter(volume.root);
  // If nothing is left of the root once its trailing delimiter is gone, the root itself is named,
  // or "/" when that is empty too.
  if (where.empty()) where = volume.root.empty() ? std::string("/") : volume.root;
  const QString line = InfectionSummaryText(volume, LeftToRightInRightToLeft(DisplayPath(where)));
  if (!line.isEmpty()) infections_ << line;
}

// The scan's line is built anew from the totals, so a repeated call replaces it rather than adding
// to it.
void ScanNotice::publish() {
  scanText_ = ScanNoticeText(foldersNotListed_, entriesNotRead_, volumesLeftOut_, volumesMaybe_,
                             passedOver_);
  showText();
}

// Shows the line at once beside the last published scan text; what a running scan has gathered
// meanwhile stays out of the label until publish().
void ScanNotice::addArrival(const QString& line) {
  arrivals_ << line;
  details_.prepend(line);
  showText();
}

void ScanNotice::showText() {
  // What a virus left comes first: it is what the user must act on.
  QStringList parts = infections_;
  parts << arrivals_;
  if (!scanText_.isEmpty()) parts << scanText_;
  const QString text = parts.join(QCoreApplication::translate("ScanNotice", "; "));
  setText(text);
  if (text.isEmpty()) {
    hide();
    return;
  }
  QStringList tip = details_.mid(0, kTooltipLines);
  if (!infections_.isEmpty())
    tip.prepend(QCoreApplication::translate("ScanNotice", "Click to review the findings"));
  // With 10000 kept lines and 5 left out this is 10000 - 12 + 5 = 9993. With 8 lines it is -4, and
  // no "more" line is added.
  const int more = static_cast<int>(details_.size()) - kTooltipLines + detailsLeftOut_;
  if (more > 0)
    tip << QCoreApplication::translate("ScanNotice", "... and %1 more: click to see them all")
               .arg(more);
  setToolTip(tip.join('\n'));
  show();
  // Brings the label above sibling widgets that share its place.
  raise();
}

void ScanNotice::showDetails() {
  // Built at the first use and kept; the label owns it as its parent, although the popup flag
  // makes it a window of its own.
  if (popup_ == nullptr) {
    popup_ = new QListWidget(this);
    popup_->setObjectName(QStringLiteral("scanNoticeDetails"));
    popup_->setAccessibleName(
        QCoreApplication::translate("ScanNotice", "What the scan could not read"));
    popup_->setWindowFlags(Qt::Popup);
    popup_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  }
  // Refilled at every opening, since details may have come in since the last one.
  popup_->clear();
  popup_->addItems(details_);
  if (detailsLeftOut_ > 0)
    popup_->addItem(
        QCoreApplication::translate("ScanNotice", "... and %1 more").arg(detailsLeftOut_));
  popup_->resize(std::max(width(), 600), 180);
  // A popup window is placed in screen coordinates, so the label's lower left corner is mapped to
  // them first.
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
}

// Findings take precedence over the details: the list opens only when there are no infected
// volumes or no opener has been set.
void ScanNotice::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (!infections_.isEmpty() && openFindings_) {
      openFindings_();
    } else if (!details_.isEmpty()) {
      showDetails();
    }
  }
  QLabel::mousePressEvent(event);
}

}  // namespace tarnwick::ui
