// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of what a shortcut virus left: every finding with its verdict
// and reason, the selected one spelt out (a shortcut's target, arguments,
// working directory and icon), the file information a click away. From here
// the user restores a volume (its plan shown first) and deletes its
// quarantine (confirmed first).

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "core/findings.h"
#include "core/result_row.h"
#include "ui/app_services.h"

class QItemSelection;
class QPlainTextEdit;
class QStandardItemModel;
class QToolButton;

namespace tarnwick::ui {

class ResultListView;

// The details box's text for one finding.
QString FindingDetailsText(const Finding& finding);

class FindingsDialog final : public QDialog {
  Q_OBJECT

 public:
  enum Column { kEntry = 0, kVerdict = 1, kReason = 2 };

  FindingsDialog(AppServices services, QWidget* owner);
  ~FindingsDialog() override;

  // Fills the list with every finding of the volumes, decoys and payloads first.
  void setFindings(const std::vector<VolumeFindings>& volumes);
  // Where the Restore's "Also unhide every other hidden entry" takes the
  // scan's rows from; without it that choice has none.
  void setHiddenRowSource(std::function<std::vector<ResultRow>()> source);
  // The finding of the selected row; nullptr when none is selected.
  const Finding* selectedFinding() const;
  // The entries a Restore from here moved or unhid: no longer where, or as, the scan found them.
  const std::vector<std::string>& changedPaths() const { return changedPaths_; }

 private:
  void buildControls();
  void showFindings();
  void onSelectionChanged();
  void onFileInfoClicked();
  void onRestoreClicked();
  void onDeleteQuarantineClicked();
  // The volume of the selected finding (the first when none is selected); nullptr when none.
  const VolumeFindings* currentVolume() const;
  std::string quarantineFolder(const VolumeFindings& volume) const;

  AppServices services_;
  std::vector<VolumeFindings> volumes_;
  std::vector<Finding> findings_;         // row i shows finding i
  std::vector<std::size_t> volumeOfRow_;  // row i's finding lies on volumes_[volumeOfRow_[i]]
  std::function<std::vector<ResultRow>()> hiddenRowSource_;
  std::vector<std::string> changedPaths_;
  QList<QPixmap> rowImages_;

  ResultListView* findingView_ = nullptr;
  QStandardItemModel* findingModel_ = nullptr;
  QPlainTextEdit* detailsBox_ = nullptr;
  QToolButton* restoreButton_ = nullptr;
  QToolButton* deleteQuarantineButton_ = nullptr;
  QToolButton* fileInfoButton_ = nullptr;
  QToolButton* closeButton_ = nullptr;
};

}  // namespace tarnwick::ui
