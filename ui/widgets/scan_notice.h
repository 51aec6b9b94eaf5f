// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's quiet notice of what a scan could not read: one line in the
// strip below the banner ("3 folders could not be read"), with the paths and
// the reasons in its tooltip and, at a click, in a list that pops up beside
// it. No message box: the only box a scan shows stays the abort's.

#include <QLabel>
#include <QStringList>

#include <functional>
#include <string>

#include "core/findings.h"
#include "core/hidden_entry_visibility.h"
#include "core/scan.h"

class QListWidget;

namespace tarnwick::ui {

// The notice's line for these counts; empty when there is nothing to say.
// `volumesLeftOut` and `volumesMaybe` are the roots of scanned volumes whose
// listings leave hidden entries out, or may; `passedOver` counts the entries
// whose names begin with a full stop, which the walk passes over.
QString ScanNoticeText(int foldersNotListed, int entriesNotRead, const QStringList& volumesLeftOut,
                       const QStringList& volumesMaybe, int passedOver = 0);

class ScanNotice final : public QLabel {
 public:
  explicit ScanNotice(QWidget* parent);

  // A new scan: the notice goes away.
  void reset();
  // Something the walk could not read.
  void addProblem(const ScanProblem& problem);
  // An entry the walk passed over for the full stop its name begins with.
  void addPassedOver(const std::string& path);
  // A volume about to be scanned, and whether its listings show hidden entries.
  void addVolume(const std::string& root, HiddenEntryVisibility visibility);
  // The findings of a scanned volume: an infected one adds its line, such as
  // "3 decoy shortcuts and 1 payload on /media/USBSTICK".
  void addFindings(const VolumeFindings& volume);
  // What a click does while the notice tells of infected volumes: opens the review.
  void setFindingsOpener(std::function<void()> open) { openFindings_ = std::move(open); }
  // The lines of the infected volumes, as the notice shows them.
  const QStringList& infections() const { return infections_; }
  // Shows what was gathered since reset(); stays hidden when that is nothing.
  void publish();
  // A volume that arrived and what its check found, said at once and kept
  // until the next scan.
  void addArrival(const QString& line);

  // One line per path and reason, volumes first, as the list shows them.
  const QStringList& details() const { return details_; }
  // Pops up the list of details beside the notice.
  void showDetails();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void addDetail(const QString& line);
  // Shows the arrivals and the published scan's line; hidden when both are empty.
  void showText();

  int foldersNotListed_ = 0;
  int entriesNotRead_ = 0;
  int passedOver_ = 0;
  QStringList volumesLeftOut_;
  QStringList volumesMaybe_;
  QStringList arrivals_;
  QString scanText_;  // the last published scan's line
  QStringList details_;
  QStringList infections_;
  std::function<void()> openFindings_;
  int detailsLeftOut_ = 0;  // beyond the most the list keeps
  QListWidget* popup_ = nullptr;
};

}  // namespace tarnwick::ui
