// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/scan_notice.h"

#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

#include "core/drive_table.h"

#include "ui/path_text.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/palette_follower.h"

namespace tarnwick::ui {

namespace {

// A scan of a broken disk can fail on millions of entries: the list keeps the first ones.
constexpr int kMostDetails = 10000;
// The tooltip shows a few; the list shows all that are kept.
constexpr int kTooltipLines = 12;

QString Counted(int count, const char* one, const char* many) {
  return QString::number(count) + ' ' + QString::fromLatin1(count == 1 ? one : many);
}

}  // namespace

QString ScanNoticeText(int foldersNotListed, int entriesNotRead, const QStringList& volumesLeftOut,
                       const QStringList& volumesMaybe, int passedOver) {
  QStringList parts;
  if (foldersNotListed > 0 && entriesNotRead > 0) {
    parts << Counted(foldersNotListed, "folder", "folders") + QStringLiteral(" and ") +
                 Counted(entriesNotRead, "entry", "entries") + QStringLiteral(" could not be read");
  } else if (foldersNotListed > 0) {
    parts << Counted(foldersNotListed, "folder", "folders") + QStringLiteral(" could not be read");
  } else if (entriesNotRead > 0) {
    parts << Counted(entriesNotRead, "entry", "entries") + QStringLiteral(" could not be read");
  }
  if (passedOver > 0) {
    parts << Counted(passedOver, "entry whose name begins", "entries whose names begin") +
                 QStringLiteral(" with a full stop passed over");
  }
  if (!volumesLeftOut.isEmpty()) {
    parts << QStringLiteral("hidden entries are not listed on ") + volumesLeftOut.join(", ");
  }
  if (!volumesMaybe.isEmpty()) {
    parts << QStringLiteral("hidden entries may not be listed on ") + volumesMaybe.join(", ");
  }
  QString text = parts.join(QStringLiteral("; "));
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

void ScanNotice::addDetail(const QString& line) {
  if (details_.size() < kMostDetails) {
    details_ << line;
  } else {
    ++detailsLeftOut_;
  }
}

void ScanNotice::addProblem(const ScanProblem& problem) {
  QString line;
  if (problem.kind == ScanProblem::Kind::kFolderNotListed) {
    ++foldersNotListed_;
    line = QStringLiteral("Cannot list ") + DisplayPath(problem.path);
  } else {
    ++entriesNotRead_;
    line = QStringLiteral("Cannot read the attributes of ") + DisplayPath(problem.path);
  }
  if (!problem.error.text.empty())
    line += QStringLiteral(": ") + QString::fromUtf8(problem.error.text.c_str());
  addDetail(line);
}

void ScanNotice::addPassedOver(const std::string& path) {
  ++passedOver_;
  addDetail(DisplayPath(path) +
            QStringLiteral(": passed over, as is every name that begins with a full stop; "
                           "neither it nor anything below it was examined"));
}

void ScanNotice::addVolume(const std::string& root, HiddenEntryVisibility visibility) {
  switch (visibility) {
    case HiddenEntryVisibility::kListed:
      return;
    case HiddenEntryVisibility::kLeftOut:
      volumesLeftOut_ << DisplayPath(root);
      details_.prepend(DisplayPath(root) +
                       QStringLiteral(": mounted so that hidden entries are not listed "
                                      "(hide_hid_files or nohidden)"));
      return;
    case HiddenEntryVisibility::kMaybeLeftOut:
      volumesMaybe_ << DisplayPath(root);
      details_.prepend(DisplayPath(root) +
                       QStringLiteral(": its mount options cannot be read, so hidden entries "
                                      "may not be listed"));
      return;
  }
}

void ScanNotice::addFindings(const VolumeFindings& volume) {
  std::string where = WithoutTrailingDelimiter(volume.root);
  if (where.empty()) where = volume.root.empty() ? std::string("/") : volume.root;
  const std::string line = InfectionSummary(volume, where);
  if (!line.empty()) infections_ << ShownText(DisplayPath(line));
}

void ScanNotice::publish() {
  scanText_ = ScanNoticeText(foldersNotListed_, entriesNotRead_, volumesLeftOut_, volumesMaybe_,
                             passedOver_);
  showText();
}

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
  const QString text = parts.join(QStringLiteral("; "));
  setText(text);
  if (text.isEmpty()) {
    hide();
    return;
  }
  QStringList tip = details_.mid(0, kTooltipLines);
  if (!infections_.isEmpty()) tip.prepend(QStringLiteral("Click to review the findings"));
  const int more = static_cast<int>(details_.size()) - kTooltipLines + detailsLeftOut_;
  if (more > 0) tip << QStringLiteral("... and %1 more: click to see them all").arg(more);
  setToolTip(tip.join('\n'));
  show();
  raise();
}

void ScanNotice::showDetails() {
  if (popup_ == nullptr) {
    popup_ = new QListWidget(this);
    popup_->setObjectName(QStringLiteral("scanNoticeDetails"));
    popup_->setAccessibleName(QStringLiteral("What the scan could not read"));
    popup_->setWindowFlags(Qt::Popup);
    popup_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  }
  popup_->clear();
  popup_->addItems(details_);
  if (detailsLeftOut_ > 0) popup_->addItem(QStringLiteral("... and %1 more").arg(detailsLeftOut_));
  popup_->resize(std::max(width(), 600), 180);
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
}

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
