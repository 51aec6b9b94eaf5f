// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of what a shortcut virus left: every finding with its verdict
// and reason, the selected one spelt out (a shortcut's target, arguments,
// working directory and icon), the file information a click away. It shows;
// it changes nothing.

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include <vector>

#include "core/findings.h"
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
  // The finding of the selected row; nullptr when none is selected.
  const Finding* selectedFinding() const;

 private:
  void buildControls();
  void onSelectionChanged();
  void onFileInfoClicked();

  AppServices services_;
  std::vector<Finding> findings_;  // row i shows finding i
  QList<QPixmap> rowImages_;

  ResultListView* findingView_ = nullptr;
  QStandardItemModel* findingModel_ = nullptr;
  QPlainTextEdit* detailsBox_ = nullptr;
  QToolButton* fileInfoButton_ = nullptr;
  QToolButton* closeButton_ = nullptr;
};

}  // namespace tarnwick::ui
