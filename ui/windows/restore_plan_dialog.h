// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan of a Restore, shown whole before anything changes: every entry,
// what will happen to it and why, each line the user may untick. Restore
// carries out what stays ticked, every change recorded in the journal first,
// and reports what was done and what was not.

#include <QDialog>

#include <vector>

#include "core/date_time.h"
#include "core/findings.h"
#include "core/recorded_restore.h"
#include "core/restore_plan.h"
#include "core/result_row.h"
#include "ui/app_services.h"

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QToolButton;

namespace tarnwick::ui {

class ResultListView;

class RestorePlanDialog final : public QDialog {
  Q_OBJECT

 public:
  enum Column { kEntry = 0, kStep = 1, kWhy = 2 };

  // The plan for `volume`; `hiddenRows` are the scan's rows, which "Also
  // unhide every other hidden entry" draws on (none: that box is greyed).
  RestorePlanDialog(AppServices services, VolumeFindings volume, std::vector<ResultRow> hiddenRows,
                    QWidget* owner);
  ~RestorePlanDialog() override;

  const RestorePlan& plan() const { return plan_; }
  // True once the Restore was carried out, whatever it could do.
  bool carriedOut() const { return carriedOut_; }
  // Per line of plan(), what the Restore did.
  const RecordedRestore& done() const { return done_; }

 private:
  void buildControls();
  void replan();
  void showPlan();
  void takeTicks();
  void updateRestoreButton();
  void onRestoreClicked();
  QString reportText() const;

  AppServices services_;
  VolumeFindings volume_;
  std::vector<ResultRow> hiddenRows_;
  CalendarTime plannedAt_;
  RestorePlan plan_;
  RecordedRestore done_;
  bool carriedOut_ = false;

  ResultListView* lineView_ = nullptr;
  QStandardItemModel* lineModel_ = nullptr;
  QLabel* quarantineCaption_ = nullptr;
  QCheckBox* unhideEveryHiddenBox_ = nullptr;
  QToolButton* restoreButton_ = nullptr;
  QToolButton* cancelButton_ = nullptr;
};

}  // namespace tarnwick::ui
