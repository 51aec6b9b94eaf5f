// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/findings_dialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>
#include <unordered_set>

#include "core/entry_actions.h"
#include "core/restore_plan.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/path_text.h"
#include "ui/resources/artwork.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/skin.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/restore_plan_dialog.h"
#include "ui/windows/window_setup.h"

namespace tarnwick::ui {

namespace {

// The size of the autorun window, whose idiom this window follows.
constexpr QSize kClientSize(694, 367);

// A shortcut's own words (paths, arguments): left to right in any language.
QString Text(const std::string& utf8) {
  // Expects UTF-8. Entry paths do not come through here: they are raw bytes and go through
  // DisplayPath first.
  return LeftToRightInRightToLeft(ShownText(QString::fromStdString(utf8)));
}

// Row images as the autorun window rates: red for what runs, orange for a
// misleading name, yellow for the user's hidden entries, green for the system's.
int ImageOfVerdict(Verdict verdict) {
  // The result is an index into the pictures of RowImages, so the numbers depend on the order of
  // that list. There is no default case, which lets a compiler warn when a new verdict is not
  // handled; such a verdict would get image 2.
  switch (verdict) {
    case Verdict::kDecoy:
    case Verdict::kPayload:
      return 4;
    case Verdict::kMisleadingName:
      return 5;
    case Verdict::kHiddenByVirus:
      return 3;
    case Verdict::kMeantToBeHidden:
      break;
  }
  return 2;
}

// Translated on each call, so the words follow the language in use at that moment. Like the images
// above, the switch has no default: a kind without a case of its own would read as "program".
QString KindWords(ShortcutKind kind) {
  switch (kind) {
    case ShortcutKind::kShellLink:
      return QCoreApplication::translate("FindingsDialog", "shortcut (.lnk)");
    case ShortcutKind::kInternetShortcut:
      return QCoreApplication::translate("FindingsDialog", "internet shortcut (.url)");
    case ShortcutKind::kShellCommandFile:
      return QCoreApplication::translate("FindingsDialog", "shell command file (.scf)");
    case ShortcutKind::kProgramInformation:
      return QCoreApplication::translate("FindingsDialog", "program information file (.pif)");
    case ShortcutKind::kProgram:
      break;
  }
  return QCoreApplication::translate("FindingsDialog", "program");
}

// The geometry is the left-to-right one; buildControls mirrors the whole window afterwards.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonPicture picture, QRect geometry) {
  QToolButton* button = MakePictureButton(parent, caption, ButtonPictureIcon(picture), {});
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

// Builds the text of the details box, one line per fact. Entry, verdict and reason are there for
// every finding; the shortcut's lines follow only when the finding carries shortcut details.
QString FindingDetailsText(const Finding& finding) {
  QStringList lines;
  lines << QCoreApplication::translate("FindingsDialog", "Entry: %1")
               .arg(LeftToRightInRightToLeft(ShownText(DisplayPath(finding.path))));
  lines << QCoreApplication::translate("FindingsDialog", "Verdict: %1")
               .arg(CoreText(VerdictWords(finding.verdict)));
  lines << QCoreApplication::translate("FindingsDialog", "Reason: %1")
               .arg(FindingReasonText(finding));
  if (finding.shortcut) {
    const ShortcutDetails& shortcut = *finding.shortcut;
    lines
        << QCoreApplication::translate("FindingsDialog", "Kind: %1").arg(KindWords(shortcut.kind));
    // A program has no target, arguments, working directory or icon line, so its text ends with
    // the kind. For the other kinds the lines are shown even when their value is empty, which
    // tells the reader that the shortcut has none.
    if (shortcut.kind != ShortcutKind::kProgram) {
      lines
          << QCoreApplication::translate("FindingsDialog", "Target: %1").arg(Text(shortcut.target));
      lines << QCoreApplication::translate("FindingsDialog", "Arguments: %1")
                   .arg(Text(shortcut.arguments));
      lines << QCoreApplication::translate("FindingsDialog", "Working directory: %1")
                   .arg(Text(shortcut.workingDirectory));
      lines << QCoreApplication::translate("FindingsDialog", "Icon: %1, index %2")
                   .arg(Text(shortcut.iconLocation), QString::number(shortcut.iconIndex));
      // The values above may then be incomplete, so the note follows them instead of replacing
      // them.
      if (!shortcut.readWhole) {
        lines << QCoreApplication::translate(
            "FindingsDialog", "The file is cut short or damaged: what could be read is shown.");
      }
    }
  }
  return lines.join(u'\n');
}

// The window starts without findings; setFindings fills it later. The handlers run inside
// RunGuarded, with this window as the parent.
FindingsDialog::FindingsDialog(AppServices services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)), rowImages_(RowImages(devicePixelRatioF())) {
  setObjectName(QStringLiteral("findingsDialog"));
  buildControls();
  // The selection model exists only once the view has its model, and setModel would replace it, so
  // this connection has to follow buildControls. Giving the view another model later would lose
  // it.
  connect(findingView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { RunGuarded(*services_.dialogs, this, [this] { onSelectionChanged(); }); });
  connect(fileInfoButton_, &QToolButton::clicked, this,
          [this] { RunGuarded(*services_.dialogs, this, [this] { onFileInfoClicked(); }); });
  connect(restoreButton_, &QToolButton::clicked, this,
          [this] { RunGuarded(*services_.dialogs, this, [this] { onRestoreClicked(); }); });
  connect(deleteQuarantineButton_, &QToolButton::clicked, this, [this] {
    RunGuarded(*services_.dialogs, this, [this] { onDeleteQuarantineClicked(); });
  });
  connect(closeButton_, &QToolButton::clicked, this, &QDialog::close);
  CentreOverOwner(*this);
  // No signal has come yet, so the first button state is set by hand: without volumes, Restore,
  // Delete quarantine and File Information are disabled.
  onSelectionChanged();
}

FindingsDialog::~FindingsDialog() = default;

void FindingsDialog::buildControls() {
  setWindowTitle(QCoreApplication::translate("FindingsDialog", "Shortcut virus findings"));
  SetUpFixedToolWindow(*this, kClientSize);

  MakeLabel(this, "listCaption",
            QCoreApplication::translate("FindingsDialog", "What a shortcut virus left:"),
            {8, 8, 257, 15});
  MakeLabel(this, "detailsCaption",
            QCoreApplication::translate("FindingsDialog", "The selected finding"),
            {355, 8, 187, 15});

  // The three columns must keep the order of kEntry, kVerdict and kReason, which index both the
  // header sections and the items of a row.
  findingModel_ = new QStandardItemModel(0, 3, this);
  findingModel_->setObjectName(QStringLiteral("findingModel"));
  findingModel_->setHorizontalHeaderLabels(
      {QCoreApplication::translate("FindingsDialog", "Entry"),
       QCoreApplication::translate("FindingsDialog", "Verdict"),
       QCoreApplication::translate("FindingsDialog", "Reason")});
  findingView_ = new ResultListView(this);
  findingView_->setObjectName(QStringLiteral("findingView"));
  findingView_->setAccessibleName(QCoreApplication::translate("FindingsDialog", "Findings"));
  findingView_->setGeometry(8, 29, 341, 285);
  findingView_->setModel(findingModel_);
  findingView_->setSelectionMode(QAbstractItemView::SingleSelection);
  findingView_->setIconSize(QSize(16, 16));
  findingView_->setTextElideMode(Qt::ElideMiddle);
  // The columns ask for 530 pixels in a view 341 wide, so a long reason is better read in the
  // row's tooltip or in the details box.
  findingView_->header()->resizeSection(kEntry, 130);
  findingView_->header()->resizeSection(kVerdict, 100);
  findingView_->header()->resizeSection(kReason, 300);
  // Tags are set before ApplySkin below, which is the call they are meant for.
  SetTag(findingView_, kSkinExempt);

  detailsBox_ = new QPlainTextEdit(this);
  detailsBox_->setObjectName(QStringLiteral("detailsBox"));
  detailsBox_->setAccessibleName(
      QCoreApplication::translate("FindingsDialog", "The selected finding"));
  detailsBox_->setGeometry(355, 29, 331, 285);
  detailsBox_->setReadOnly(true);
  detailsBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  detailsBox_->setFocusPolicy(Qt::ClickFocus);

  // The two buttons on the left end at 152 + 197 = 349, the right edge of the list (8 + 341);
  // Close ends at 686, that of the details box.
  restoreButton_ =
      MakeButton(this, "restoreButton", QCoreApplication::translate("FindingsDialog", "Restore…"),
                 ButtonPicture::kUnhide, {8, 320, 140, 39});
  restoreButton_->setToolTip(QCoreApplication::translate(
      "FindingsDialog",
      "Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; "
      "the plan is shown first, and Ctrl+Z takes it back"));
  deleteQuarantineButton_ =
      MakeButton(this, "deleteQuarantineButton",
                 QCoreApplication::translate("FindingsDialog", "Delete quarantine…"),
                 ButtonPicture::kDelete, {152, 320, 197, 39});
  fileInfoButton_ = MakeButton(this, "fileInfoButton",
                               QCoreApplication::translate("FindingsDialog", "File Information"),
                               ButtonPicture::kScan, {355, 320, 140, 39});
  closeButton_ =
      MakeButton(this, "closeButton", QCoreApplication::translate("FindingsDialog", "Close"),
                 ButtonPicture::kExit, {600, 320, 86, 39});
  SetTag(closeButton_, 0);  // the one button the skin styles
  ApplySkin(this);
  MirrorForRightToLeft(*this);
}

// Keeps a copy of its own, which onRestoreClicked later thins out; the caller's findings stay as
// they were.
void FindingsDialog::setFindings(const std::vector<VolumeFindings>& volumes) {
  volumes_ = volumes;
  showFindings();
}

// The source is called at each click on Restore, not here, so the plan gets the rows as they are
// at that moment. Whatever it captures has to live as long as this window can call it.
void FindingsDialog::setHiddenRowSource(std::function<std::vector<ResultRow>()> source) {
  hiddenRowSource_ = std::move(source);
}

// Rebuilds the rows from volumes_ and selects the first one. Row i of the list, findings_[i] and
// volumeOfRow_[i] belong together, so the three are replaced as one.
void FindingsDialog::showFindings() {
  std::vector<std::pair<Finding, std::size_t>> rows;
  for (std::size_t v = 0; v < volumes_.size(); ++v) {
    for (const Finding& finding : volumes_[v].findings) rows.emplace_back(finding, v);
  }
  // Sorts by the verdict's enum value, so reordering the enum reorders the list. Being stable, it
  // keeps volume order within a verdict: values 2 and 0 on volume 0 and 0 on volume 1 become 0, 0,
  // 2, with volumeOfRow_ 0, 1, 0.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first.verdict < b.first.verdict; });
  findings_.clear();
  volumeOfRow_.clear();
  for (auto& [finding, volume] : rows) {
    findings_.push_back(std::move(finding));
    volumeOfRow_.push_back(volume);
  }
  // From here until the rows are added again, the model and the two vectors may differ in length.
  // Removing a selected row can run onSelectionChanged in between, which is why the row lookups
  // check their bounds.
  findingModel_->removeRows(0, findingModel_->rowCount());
  for (const Finding& finding : findings_) {
    const QString path = ShownText(DisplayPath(finding.path));
    const QString reason = FindingReasonText(finding);
    QList<QStandardItem*> items{new QStandardItem(path),
                                new QStandardItem(CoreText(VerdictWords(finding.verdict))),
                                new QStandardItem(reason)};
    const int image = ImageOfVerdict(finding.verdict);
    // A missing picture leaves the row without an icon instead of reading past the list.
    if (image < rowImages_.size()) items[kEntry]->setData(rowImages_[image], Qt::DecorationRole);
    for (QStandardItem* item : items) {
      item->setEditable(false);
      item->setToolTip(path + u'\n' + reason);
    }
    findingModel_->appendRow(items);
  }
  // Selects the whole row, because selectedRows() reports only rows selected in every column.
  if (!findings_.empty()) {
    findingView_->setCurrentIndex(findingModel_->index(0, 0));
    findingView_->selectionModel()->select(
        findingModel_->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // Called directly too, since an empty list selects nothing and might send no signal to clear the
  // details and buttons.
  onSelectionChanged();
}

// The pointer leads into findings_ and is valid only until showFindings next rebuilds it. Null
// when no row is selected.
const Finding* FindingsDialog::selectedFinding() const {
  const QModelIndexList rows = findingView_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return nullptr;
  const auto row = static_cast<std::size_t>(rows.front().row());
  return row < findings_.size() ? &findings_[row] : nullptr;
}

// Sets the details and the buttons from the selection. File Information concerns the selected
// finding, while Restore and Delete quarantine concern its whole volume. The quarantine folder is
// looked up on disk each time, so the button reflects what is there now.
void FindingsDialog::onSelectionChanged() {
  const Finding* finding = selectedFinding();
  detailsBox_->setPlainText(finding ? FindingDetailsText(*finding) : QString());
  fileInfoButton_->setEnabled(finding != nullptr);
  const VolumeFindings* volume = currentVolume();
  restoreButton_->setEnabled(volume &&
                             (volume->Infected() || volume->Count(Verdict::kHiddenByVirus) > 0));
  deleteQuarantineButton_->setEnabled(volume && services_.fs->FindEntry(quarantineFolder(*volume)));
}

// The volume of the selected row, or the first volume when nothing is selected. The fallback
// matters once a restore has emptied the list: the volume itself stays in volumes_, so its
// quarantine folder can still be deleted. Null only when the index found is beyond volumes_, as
// with no volumes.
const VolumeFindings* FindingsDialog::currentVolume() const {
  const QModelIndexList rows = findingView_->selectionModel()->selectedRows();
  std::size_t volume = 0;
  if (!rows.isEmpty() && static_cast<std::size_t>(rows.front().row()) < volumeOfRow_.size())
    volume = volumeOfRow_[static_cast<std::size_t>(rows.front().row())];
  return volume < volumes_.size() ? &volumes_[volume] : nullptr;
}

std::string FindingsDialog::quarantineFolder(const VolumeFindings& volume) const {
  std::string path = volume.root;
  const char delimiter = services_.fs->PathDelimiter();
  // Adds the delimiter only where it is missing: with '/', both "/media/usb" and "/media/usb/"
  // lead to the same folder path.
  if (path.empty() || path.back() != delimiter) path += delimiter;
  path += kQuarantineFolderName;
  return path;
}

void FindingsDialog::onRestoreClicked() {
  const VolumeFindings* volume = currentVolume();
  if (!volume) return;
  // An empty std::function throws when called, so without a source the plan gets an empty list of
  // rows.
  RestorePlanDialog plan(services_, *volume,
                         hiddenRowSource_ ? hiddenRowSource_() : std::vector<ResultRow>(), this);
  services_.dialogs->ExecModal(plan);
  // A plan closed without being carried out leaves the findings and changedPaths_ untouched.
  if (!plan.carriedOut()) return;
  // What was moved or unhidden is no longer what the review found.
  std::unordered_set<std::string> changed;
  // Line i of the outcome belongs to line i of the plan, and the loop stops at the shorter of the
  // two. Lines that were not done are skipped, so their findings stay listed and can be tried
  // again.
  for (std::size_t i = 0; i < plan.plan().lines.size() && i < plan.done().lines.size(); ++i) {
    if (plan.done().lines[i].done) changed.insert(plan.plan().lines[i].path);
  }
  // Adds to the paths of earlier restores in this window. They come out of a hash set, so their
  // order means nothing.
  changedPaths_.insert(changedPaths_.end(), changed.begin(), changed.end());
  // Matches on the exact path bytes. Volumes left without findings are kept, because currentVolume
  // and volumeOfRow_ address them by index.
  for (VolumeFindings& shown : volumes_) {
    std::erase_if(shown.findings,
                  [&](const Finding& finding) { return changed.contains(finding.path); });
  }
  showFindings();
}

void FindingsDialog::onDeleteQuarantineClicked() {
  const VolumeFindings* volume = currentVolume();
  if (!volume) return;
  // Worked out before the question, so that question, deletion and message all name the same
  // folder and the volume pointer is not needed after the modal window.
  const std::string folder = quarantineFolder(*volume);
  if (!services_.dialogs->Confirm(
          this, QCoreApplication::translate("FindingsDialog",
                                            "Delete the quarantine folder %1 and everything in "
                                            "it? This cannot be undone.")
                    .arg(LeftToRightInRightToLeft(ShownText(DisplayPath(folder)))))) {
    return;
  }
  // Looked up after the user has answered, so the identity handed to DeleteEntry is that of the
  // entry at this moment. A folder that has vanished meanwhile ends in the error message, as a
  // failed deletion does.
  const auto found = services_.fs->FindEntry(folder);
  if (found && DeleteEntry(*services_.fs, folder, found->identity)) {
    services_.dialogs->Information(
        this, QCoreApplication::translate("FindingsDialog", "The quarantine folder %1 is deleted.")
                  .arg(LeftToRightInRightToLeft(ShownText(DisplayPath(folder)))));
  } else {
    services_.dialogs->Error(
        this, QCoreApplication::translate("FindingsDialog",
                                          "The quarantine folder %1 could not be deleted, or not "
                                          "all of it!")
                  .arg(LeftToRightInRightToLeft(ShownText(DisplayPath(folder)))));
  }
  // Deleting the folder changes no selection and so sends no signal; this call checks the disk
  // again and disables the button if the folder is gone.
  onSelectionChanged();
}

void FindingsDialog::onFileInfoClicked() {
  const Finding* finding = selectedFinding();
  if (!finding) return;
  // The entry is read before the modal window opens, while the finding pointer is still valid. It
  // is a fresh read, so a file removed since the scan shows as no longer existing.
  FileInfoDialog dialog(*services_.fs, *services_.time, this);
  dialog.showEntry(finding->path);
  services_.dialogs->ExecModal(dialog);
}

}  // namespace tarnwick::ui
