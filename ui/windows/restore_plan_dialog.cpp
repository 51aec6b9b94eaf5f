// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/restore_plan_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QToolButton>

#include <set>
#include <string>
#include <unordered_map>

#include "platform/unhide_journal_file.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/path_text.h"
#include "ui/resources/artwork.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/skin.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// Wide enough for a line's entry, what happens to it and why, side by side.
constexpr QSize kClientSize(900, 400);

// Lines named in the report; the rest are counted.
constexpr std::size_t kNamedLines = 20;

// The clock is read once and the parts are taken from that value. Separate reads could straddle
// midnight and join the old date to the new time.
CalendarTime Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(),   now.date().month(),  now.date().day(), now.time().hour(),
          now.time().minute(), now.time().second(), now.time().msec()};
}

// `path` below the volume's root, for the lines: the root is the same for all.
std::string BelowRoot(const std::string& path, const std::string& root, char delimiter) {
  // The delimiter check keeps a longer sibling name from matching: with root "/mnt/usb",
  // "/mnt/usb/a" becomes "a", while "/mnt/usb2/a" stays whole. The size check comes first so that
  // the index stays inside `path`.
  if (path.size() > root.size() && path.starts_with(root) && path[root.size()] == delimiter)
    return path.substr(root.size() + 1);
  // The root itself and paths outside it come back unchanged.
  return path;
}

// These buttons pass an empty hint.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonPicture picture, QRect geometry) {
  QToolButton* button = MakePictureButton(parent, caption, ButtonPictureIcon(picture), {});
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

// The time is taken once, at construction, so each new plan of this dialog is made for the same
// moment. The controls must exist before the connects, which use their pointers. The closing
// replan() fills the list, starting from a plan and a model without lines; it runs outside
// RunGuarded, so an exception from it reaches the code creating the dialog.
RestorePlanDialog::RestorePlanDialog(AppServices services, VolumeFindings volume,
                                     std::vector<ResultRow> hiddenRows, QWidget* owner)
    : QDialog(owner),
      services_(std::move(services)),
      volume_(std::move(volume)),
      hiddenRows_(std::move(hiddenRows)),
      plannedAt_(Now()) {
  setObjectName(QStringLiteral("restorePlanDialog"));
  buildControls();
  connect(unhideEveryHiddenBox_, &QCheckBox::toggled, this,
          [this] { RunGuarded(*services_.dialogs, this, [this] { replan(); }); });
  // A changed tick arrives as itemChanged. showPlan blocks this signal while it fills the model
  // and updates the button itself.
  connect(lineModel_, &QStandardItemModel::itemChanged, this, [this] { updateRestoreButton(); });
  connect(restoreButton_, &QToolButton::clicked, this,
          [this] { RunGuarded(*services_.dialogs, this, [this] { onRestoreClicked(); }); });
  connect(cancelButton_, &QToolButton::clicked, this, &QDialog::reject);
  CentreOverOwner(*this);
  replan();
}

RestorePlanDialog::~RestorePlanDialog() = default;

// Creates the widgets and the empty three-column model; the texts that depend on the plan, such as
// the quarantine caption, are set by showPlan.
void RestorePlanDialog::buildControls() {
  setWindowTitle(QCoreApplication::translate("RestorePlanDialog", "Restore"));
  SetUpFixedToolWindow(*this, kClientSize);

  MakeLabel(this, "planCaption",
            QCoreApplication::translate(
                "RestorePlanDialog",
                "Nothing changes until you click Restore; untick what should stay as it is:"),
            {8, 8, 884, 15});
  quarantineCaption_ = MakeLabel(this, "quarantineCaption", {}, {8, 26, 884, 15});

  lineModel_ = new QStandardItemModel(0, 3, this);
  lineModel_->setObjectName(QStringLiteral("lineModel"));
  lineModel_->setHorizontalHeaderLabels(
      {QCoreApplication::translate("RestorePlanDialog", "Entry"),
       QCoreApplication::translate("RestorePlanDialog", "What will happen"),
       QCoreApplication::translate("RestorePlanDialog", "Why")});
  lineView_ = new ResultListView(this);
  lineView_->setObjectName(QStringLiteral("lineView"));
  lineView_->setAccessibleName(QCoreApplication::translate("RestorePlanDialog", "The plan"));
  lineView_->setGeometry(8, 47, 884, 300);
  lineView_->setModel(lineModel_);
  lineView_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long paths lose their middle, so both the beginning and the file name at the end stay
  // readable.
  lineView_->setTextElideMode(Qt::ElideMiddle);
  // The header has these sections only after setModel. 220 + 300 + 360 = 880 fits the list's width
  // of 884.
  lineView_->header()->resizeSection(kEntry, 220);
  lineView_->header()->resizeSection(kStep, 300);
  lineView_->header()->resizeSection(kWhy, 360);
  SetTag(lineView_, kSkinExempt);

  unhideEveryHiddenBox_ = new QCheckBox(
      QCoreApplication::translate("RestorePlanDialog", "Also unhide every other hidden entry"),
      this);
  unhideEveryHiddenBox_->setObjectName(QStringLiteral("unhideEveryHiddenBox"));
  unhideEveryHiddenBox_->setGeometry(8, 363, 420, 20);
  // With no hidden rows there is nothing more to unhide, so the choice is not offered.
  unhideEveryHiddenBox_->setEnabled(!hiddenRows_.empty());
  unhideEveryHiddenBox_->setToolTip(QCoreApplication::translate(
      "RestorePlanDialog",
      "Every hidden entry the scan found on this volume, but never one meant to be hidden"));

  restoreButton_ =
      MakeButton(this, "restoreButton", QCoreApplication::translate("RestorePlanDialog", "Restore"),
                 ButtonPicture::kUnhide, {676, 353, 124, 39});
  cancelButton_ =
      MakeButton(this, "cancelButton", QCoreApplication::translate("RestorePlanDialog", "Cancel"),
                 ButtonPicture::kExit, {806, 353, 86, 39});
  SetTag(cancelButton_, 0);  // the one button the skin styles
  ApplySkin(this);
  MirrorForRightToLeft(*this);
}

// Makes the plan anew for the current choice and shows it. The ticks are first read back from the
// model, since plan_ does not follow the user's clicks by itself. For example, if the user unticks
// one entry and then ticks the check box, that entry is unticked again in the new plan, while
// added lines keep the tick PlanRestore gave them.
void RestorePlanDialog::replan() {
  // The user's unticks stay with their entries through a new plan.
  std::set<std::string> unticked;
  takeTicks();
  for (const RestorePlanLine& line : plan_.lines) {
    // takeTicks reports a line that is left alone as unticked, though the user had no say in it.
    // Counting it here would untick the entry if the new plan does something with it.
    if (line.step != RestoreStep::kLeave && !line.ticked) unticked.insert(line.path);
  }
  const bool every = unhideEveryHiddenBox_->isChecked();
  const std::set<std::string> before = [&] {
    std::set<std::string> paths;
    for (const RestorePlanLine& line : plan_.lines) paths.insert(line.path);
    return paths;
  }();
  plan_ = PlanRestore(volume_, hiddenRows_, RestoreChoices{every}, plannedAt_,
                      services_.fs->PathDelimiter());
  // Just the unticking is carried over; other lines keep what the new plan says.
  for (RestorePlanLine& line : plan_.lines) {
    if (before.contains(line.path) && unticked.contains(line.path)) line.ticked = false;
  }
  showPlan();
}

// Row i of the model is line i of the plan. takeTicks relies on this, so no line may be skipped or
// sorted differently here.
void RestorePlanDialog::showPlan() {
  // Holds back the model's signals until the method returns, so that filling does not run
  // updateRestoreButton for every change. The view hears nothing either, which is why it is reset
  // by hand below.
  const QSignalBlocker quiet(lineModel_);
  lineModel_->removeRows(0, lineModel_->rowCount());
  const char delimiter = services_.fs->PathDelimiter();
  const std::string quarantine = plan_.quarantineFolder + delimiter + plan_.quarantineName;
  quarantineCaption_->setText(
      QCoreApplication::translate("RestorePlanDialog",
                                  "What is moved goes into the hidden folder %1 on the volume.")
          .arg(LeftToRightInRightToLeft(
              ShownText(DisplayPath(BelowRoot(quarantine, plan_.root, delimiter))))));
  // A line of a finding gives its reason from the finding's parts, translated.
  std::unordered_map<std::string, const Finding*> findingOf;
  // The pointers lead into volume_.findings, which must not change while the map is in use. If two
  // findings share a path, emplace keeps the first.
  for (const Finding& finding : volume_.findings) findingOf.emplace(finding.path, &finding);
  for (const RestorePlanLine& line : plan_.lines) {
    QString path = ShownText(DisplayPath(line.path));
    QString step = CoreText(RestoreStepWords(line.step));
    if (line.step == RestoreStep::kQuarantine) {
      // Where in this Restore's folder it goes; the whole path in its tooltip.
      const std::string to = QuarantinePath(plan_, line, delimiter);
      // The line shows the target below this Restore's own folder: a target of that folder plus
      // "/docs/a.txt" reads as "docs/a.txt".
      step = QCoreApplication::translate("RestorePlanDialog", "%1: %2")
                 .arg(step, LeftToRightInRightToLeft(
                                ShownText(DisplayPath(BelowRoot(to, quarantine, delimiter)))));
      path += QStringLiteral(" \u2192 ") + ShownText(DisplayPath(to));
    }
    // Lines without a finding, such as a hidden row added by the check box, have just the plan's
    // own reason to show.
    const auto finding = findingOf.find(line.path);
    const QString why = finding == findingOf.end() ? RestoreReasonText(line.why)
                                                   : RestoreReasonText(line.why, *finding->second);
    // The items belong to the model from appendRow on, and removeRows deletes them at the next
    // plan.
    QList<QStandardItem*> items{
        new QStandardItem(ShownText(DisplayPath(BelowRoot(line.path, plan_.root, delimiter)))),
        new QStandardItem(step), new QStandardItem(why)};
    for (QStandardItem* item : items) {
      item->setEditable(false);
      item->setToolTip(path + u'\n' + step + u'\n' + why);
    }
    // A line that is left alone gets no check box, so it cannot be ticked and does not enable the
    // Restore button.
    if (line.step != RestoreStep::kLeave) {
      items[kEntry]->setCheckable(true);
      items[kEntry]->setCheckState(line.ticked ? Qt::Checked : Qt::Unchecked);
    }
    lineModel_->appendRow(items);
  }
  // Makes the view read the model afresh, as the blocked signals did not tell it of the removed
  // and added rows.
  lineView_->reset();
  updateRestoreButton();
}

// Copies the check boxes into plan_, matching row and line by index. It must run before plan_ is
// replaced or carried out, or the user's latest clicks are lost. Lines without a check box come
// out unticked.
void RestorePlanDialog::takeTicks() {
  for (std::size_t i = 0; i < plan_.lines.size(); ++i) {
    const QStandardItem* item = lineModel_->item(static_cast<int>(i), kEntry);
    RestorePlanLine& line = plan_.lines[i];
    line.ticked = line.step != RestoreStep::kLeave && item && item->isCheckable() &&
                  item->checkState() == Qt::Checked;
  }
}

// One ticked line is enough, so the search stops at the first. After a Restore was carried out the
// button stays disabled whatever the ticks say.
void RestorePlanDialog::updateRestoreButton() {
  bool any = false;
  for (int row = 0; row < lineModel_->rowCount() && !any; ++row) {
    const QStandardItem* item = lineModel_->item(row, kEntry);
    any = item->isCheckable() && item->checkState() == Qt::Checked;
  }
  restoreButton_->setEnabled(any && !carriedOut_);
}

// Takes the ticks, opens the journal, carries out the plan and reports. Both early returns on a
// journal error leave the dialog open with its ticks, so the user can try again; once the plan has
// run, the dialog closes.
void RestorePlanDialog::onRestoreClicked() {
  // The plan is carried out at most once, even if another click is delivered while the report is
  // still open.
  if (carriedOut_) return;
  takeTicks();
  // Nothing changes without its record: no journal, no Restore.
  const std::string journalPath =
      services_.unhideJournalPath ? services_.unhideJournalPath() : std::string();
  // A missing path function and an empty path it returns end here alike.
  if (journalPath.empty()) {
    services_.dialogs->Error(
        this,
        QCoreApplication::translate("RestorePlanDialog",
                                    "There is no place for the journal, so nothing was restored: "
                                    "a Restore that could not be undone is not begun!"));
    return;
  }
  std::string error;
  const auto journal = platform::BeginUnhideJournal(journalPath, error);
  // The journal has to be open before the first entry is touched, so a failure here costs nothing
  // but the attempt.
  if (!journal) {
    services_.dialogs->Error(
        this,
        QCoreApplication::translate(
            "RestorePlanDialog", "The journal %1 cannot be written (%2), so nothing was restored!")
            .arg(LeftToRightInRightToLeft(DisplayPath(journalPath)), DisplayPath(error)));
    return;
  }
  done_ = RestoreRecorded(*services_.fs, plan_, *journal);
  // Set before the report is put together, so a failure while reporting cannot open the way to a
  // second run.
  carriedOut_ = true;
  updateRestoreButton();
  QString report = reportText();
  if (!done_.journalKept) {
    report +=
        QStringLiteral("\n\n") +
        QCoreApplication::translate("RestorePlanDialog",
                                    "The journal %1 could not be written to its end, so not all of "
                                    "this Restore can be undone!")
            .arg(LeftToRightInRightToLeft(DisplayPath(journalPath)));
  }
  // Both conditions count: a Restore with no failed line but an incomplete journal is still
  // reported as an error, since part of it cannot be undone.
  if (done_.failed == 0 && done_.journalKept) {
    services_.dialogs->Information(this, report);
  } else {
    services_.dialogs->Error(this, report);
  }
  // Accepted means that the plan was carried out, not that every line succeeded; the failures are
  // in done_.
  accept();
}

// The summary, then each line that was not carried out (or carried out only
// in part) with its reason.
QString RestorePlanDialog::reportText() const {
  // Results are matched to plan lines by index, and the loop ends with the shorter list. A result
  // with an empty reason has nothing to report and is passed over.
  QString text = RestoreSummaryLine(done_);
  std::size_t named = 0;
  std::size_t more = 0;
  for (std::size_t i = 0; i < plan_.lines.size() && i < done_.lines.size(); ++i) {
    const RestoreLineResult& line = done_.lines[i];
    if (line.why.empty()) continue;
    // With 23 lines to report, the first 20 are named, the other three raise `more` to 3, and the
    // text ends in "... and 3 more".
    if (named == kNamedLines) {
      ++more;
      continue;
    }
    // The first named line is set off from the summary by a blank line; the following ones get a
    // single line break.
    text += (named == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
            QCoreApplication::translate("RestorePlanDialog", "%1: %2")
                .arg(LeftToRightInRightToLeft(DisplayPath(plan_.lines[i].path)),
                     RestoreReasonText(line.why));
    ++named;
  }
  if (more > 0)
    text += u'\n' + QCoreApplication::translate("RestorePlanDialog", "... and %1 more").arg(more);
  return text;
}

}  // namespace tarnwick::ui
