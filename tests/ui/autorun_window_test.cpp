// SPDX-License-Identifier: GPL-3.0-or-later
// The autorun.inf check and its window over temp roots: the search, the rows
// and their ratings, the text box, Unhide, Delete, and the start-up tick.
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/placement.h"
#include "ui/windows/autorun_dialog.h"
#include "core/autorun_search.h"
#include "platform/autorun_text.h"
#include "platform/posix/posix_file_system.h"
#include "ui/widgets/controls.h"
#include "drawn_text.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using testing::Control;
using ::testing::ElementsAre;
using testing::ForwardingFileSystem;
using testing::SystemFileSystem;
using testing::TempTree;
using testing::WindowFixture;

// Runs the autorun.inf search and its window on files in temporary folders that act as drive
// roots. Autorun writes such a file with its attribute word, Open fills a window from a list of
// paths, and the tests click its controls and read the outcome back with Rows, Memo and Buttons.
// Messages are checked as text in fixture.dialogs.shown, and the files on disk are checked beside
// them. The vector given to Open has to outlive the window, because Delete takes the removed path
// out of the caller's own vector.
constexpr std::uint32_t R = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, A = kAttrArchive;

// One row of the autorun list as the user sees it.
struct Row {
  std::string path;
  std::string size;
  std::string status;
  int image = -1;
  friend bool operator==(const Row&, const Row&) = default;
  // GoogleTest prints a row through this operator when a comparison fails.
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.path << ", " << row.size << ", " << row.status << ", " << row.image
               << "}";
  }
};

std::vector<Row> Rows(const ui::AutorunDialog& window) {
  std::vector<Row> rows;
  const QStandardItemModel& model = *Control<QStandardItemModel>(window, "fileModel");
  for (int i = 0; i < model.rowCount(); ++i) {
    const QStandardItem* name = model.item(i, ui::AutorunDialog::kFilename);
    // The shown text is encoded back to the form file names have on disk, so it compares with the
    // std::string paths. An item without an image index would read as 0, so a -1 in a row was put
    // there by the window.
    rows.push_back({QFile::encodeName(name->text()).toStdString(),
                    model.item(i, ui::AutorunDialog::kSize)->text().toStdString(),
                    model.item(i, ui::AutorunDialog::kStatus)->text().toStdString(),
                    name->data(ui::AutorunDialog::kImageIndexRole).toInt()});
  }
  return rows;
}

// toPlainText separates lines with a line feed whatever line ends the file has, so expected texts
// use "\n".
std::string Memo(const ui::AutorunDialog& window) {
  return Control<QPlainTextEdit>(window, "textBox")->toPlainText().toStdString();
}

// Unhide first, Delete second, each true when enabled.
std::pair<bool, bool> Buttons(const ui::AutorunDialog& window) {
  return {Control<QToolButton>(window, "unhideButton")->isEnabled(),
          Control<QToolButton>(window, "deleteButton")->isEnabled()};
}

// Selects a row the way the user does: a click on it.
void ClickRow(ui::AutorunDialog& window, int row) {
  const QRect rect =
      Control<ui::ResultListView>(window, "fileView")
          ->visualRect(Control<QStandardItemModel>(window, "fileModel")->index(row, 0));
  // A fatal assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(rect.isValid()) << "row " << row << " is not on screen";
  // An item view takes its mouse events in the viewport, and visualRect is in the viewport's
  // coordinates.
  QTest::mouseClick(Control<ui::ResultListView>(window, "fileView")->viewport(), Qt::LeftButton, {},
                    rect.center());
}

// Equal texts; on a difference tells where, without printing megabytes.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // Ends at the first unequal byte, or at the end of the shorter text: "abc" against "abcd" gives
  // 3, where substr is still valid and yields an empty piece.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure()
         << "sizes " << actual.size() << " and " << expected.size() << ", first difference at "
         << at << ": \"" << actual.substr(at, 40) << "\" instead of \"" << expected.substr(at, 40)
         << "\"";
}

// The peak memory of this process so far, in KiB.
long PeakKiB() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  // A high-water mark that does not fall when memory is freed, so only the difference between two
  // readings says anything, and only about growth past the earlier peak.
  return usage.ru_maxrss;
}

class AutorunWindow : public ::testing::Test {
 protected:
  // The attribute words are kept in user xattrs. Without them no test here can set up its files,
  // so the tests are skipped and not failed.
  void SetUp() override {
    for (const TempTree* tree : {&t0, &t1, &t2, &t3}) {
      if (!testing::UserXattrsWork(tree->Root()))
        GTEST_SKIP() << "no user xattrs in the temp folder";
    }
  }

  // A file named autorun.inf at a root, with its attribute word.
  static std::string Autorun(TempTree& root, const std::string& text, std::uint32_t attributes = A,
                             const std::string& name = "autorun.inf") {
    // The file has to exist before an attribute can be attached to it.
    root.File(name, text);
    // This stores the attribute word alone. Tests that need the file to be read-only on disk call
    // Chmod as well.
    root.SetDos(name, attributes);
    return root.Path(name);
  }

  // The autorun window over the main window of `fixture`, filled from `files`.
  std::unique_ptr<ui::AutorunDialog> Open(WindowFixture& fixture, std::vector<std::string>& files) {
    // A test that needed the main window earlier, for its drive list, has created it already; that
    // one is reused.
    if (!fixture.form) fixture.Create();
    auto window = std::make_unique<ui::AutorunDialog>(fixture.services, fixture.form.get());
    window->setFiles(files);
    window->show();
    return window;
  }

  // Members of the test fixture, so they outlive the windows a test body creates and the folders
  // are removed last.
  TempTree t0, t1, t2, t3;
};

TEST_F(AutorunWindow, SearchFindsTheFileAtEachRootInDriveOrderInAnyLetterCase) {
  Autorun(t0, "[autorun]");
  t1.Dir("autorun.inf");  // a directory of that name is no autorun.inf
  // Names close to the wanted one, here and in t3, have to be passed over: a longer ending, a
  // shorter one and an extra letter in front.
  t1.File("autorun.inf.bak");
  const std::string upper = Autorun(t2, "[autorun]", H | S, "AUTORUN.INF");
  t3.File("autorun.in");
  t3.File("xautorun.inf");
  // The roots are given in reverse, so the hit in t2 is expected before the one in t0. An order by
  // path or by creation would not pass for the order of the drives.
  WindowFixture fixture({&t3, &t2, &t1, &t0});
  fixture.Create();
  ui::MainWindow& form = *fixture.form;
  const auto found = FindAutorunFiles(fixture.fs, form.drives());
  EXPECT_THAT(found, ElementsAre(upper, t0.Path("autorun.inf")));
}

TEST_F(AutorunWindow, SearchTakesTheFirstOfTwoNamesThatDifferOnlyInCase) {
  Autorun(t0, "one", A, "AutoRun.inf");
  Autorun(t0, "two", A, "autorun.INF");
  // Which of the two names comes first is up to the file system. The test lists the folder itself
  // and expects the search to settle on the same name.
  std::string first;
  auto listing = posix::PosixFileSystem().ListFolder(t0.Root(), kMaskAll);
  ASSERT_TRUE(listing);
  ListedEntry entry;
  while (first.empty() && listing->Next(entry)) {
    if (IsAutorunName(entry.name)) first = entry.name;
  }
  posix::PosixFileSystem fs;
  // This root ends with its delimiter, and the expected path still has a single slash before the
  // name.
  const Drive drives[] = {{t0.Root() + "/", "", "ext4"}};
  EXPECT_THAT(FindAutorunFiles(fs, drives), ElementsAre(t0.Path(first)));
}

// The real file system seen from a temp folder as if it were "/"; its root
// listing can be refused, as a root without read permission refuses it.
class RootedFileSystem final : private SystemFileSystem, public ForwardingFileSystem {
 public:
  // SystemFileSystem is the first base, so its system exists by the time ForwardingFileSystem is
  // handed a reference to it. Swapping the two bases would break that.
  RootedFileSystem(std::string base, bool listable)
      : ForwardingFileSystem(*system), base_(std::move(base)), listable_(listable) {}
  // Folders as the caller named them, before base_ is put in front, and refused listings included.
  std::vector<std::string> listed;

  using FileSystem::ListFolder;
  std::unique_ptr<DirectoryListing> ListFolder(const std::string& folder, EnumMask mask,
                                               SystemError& why) override {
    listed.push_back(folder);
    if (!listable_) {
      why = {EACCES, "Permission denied"};
      return nullptr;
    }
    // With base_ at "/tmp/x", the folder "" lists "/tmp/x" itself, and the path "/autorun.inf" in
    // the methods below becomes "/tmp/x/autorun.inf".
    return Inner().ListFolder(base_ + folder, mask, why);
  }
  // This and the other lookups by path ignore listable_: a root that refuses to be listed can
  // still be asked about a name that is known.
  Attributes ReadAttributes(const std::string& path) override {
    return Inner().ReadAttributes(base_ + path);
  }
  std::optional<EntryDetails> FindEntry(const std::string& path) override {
    return Inner().FindEntry(base_ + path);
  }
  std::int64_t FileSizeByName(const std::string& path) override {
    return Inner().FileSizeByName(base_ + path);
  }
  bool ForceDirectories(const std::string& path) override {
    return Inner().ForceDirectories(base_ + path);
  }
  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override {
    return Inner().OpenForAction(base_ + path, expected);
  }
  std::unique_ptr<ActionFolder> OpenFolderForAction(const std::string& path,
                                                    SystemError& why) override {
    return Inner().OpenFolderForAction(base_ + path, why);
  }

 private:
  std::string base_;
  bool listable_;
};

TEST_F(AutorunWindow, SearchOfTheRootOfEverything) {
  const Drive slash[] = {{"/", "", "ext4"}};
  const struct {
    const char* what;
    const char* name;
    bool listable;
    std::vector<std::string> found;
  } cases[] = {
      {"listed, name in capitals", "AUTORUN.INF", true, {"/AUTORUN.INF"}},
      {"listed, name in small letters", "autorun.inf", true, {"/autorun.inf"}},
      // Not listable: only the name in small letters can be reached.
      {"unlisted, name in small letters", "autorun.inf", false, {"/autorun.inf"}},
      {"unlisted, name in capitals", "AUTORUN.INF", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new root for each case, so the file of one case cannot be found in the next.
    TempTree root;
    Autorun(root, "[autorun]", A, c.name);
    RootedFileSystem fs(root.Root(), c.listable);
    // The paths found begin with "/" and have no trace of the temp folder, since the base is added
    // only inside the file system.
    EXPECT_EQ(FindAutorunFiles(fs, slash), c.found);
    // One element also means one attempt: a refused listing is not tried again.
    EXPECT_THAT(fs.listed, ElementsAre(""));  // "/" without its delimiter
  }
}

TEST_F(AutorunWindow, NamesThatCountAsAutorunInf) {
  // Letter case is ignored, but the rest has to match exactly: a trailing space or dot, an
  // underscore for the dot, or an accented capital A in place of the plain one makes it another
  // name.
  const struct {
    const char* name;
    bool counts;
  } cases[] = {{"autorun.inf", true},         {"AUTORUN.INF", true},   {"AutoRun.Inf", true},
               {"autorun.inf ", false},       {"autorun_inf", false},  {"autorun.in", false},
               {"\xc3\x80utorun.inf", false}, {"autorun.inf.", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsAutorunName(c.name), c.counts) << c.name;
}

TEST_F(AutorunWindow, RowsAndButtonsFollowTheRating) {
  // Two questions decide the rating: is the file hidden, and does it start a .bat or .vbs. Neither
  // gives NORMAL with image 2, hidden alone HIDDEN with 3, a script alone SUSPICIOUS with 5, both
  // DANGEROUS? with 4. Unhide is offered for the hidden ones only.
  const struct {
    TempTree* root;
    std::uint32_t attributes;
    std::string text;
    const char* status;
    int image;
    bool unhide;
    std::string memo;
  } cases[] = {
      {&t0, A, "[autorun]\r\nopen=setup.exe\r\nicon=setup.exe,0\r\n", "NORMAL", 2, false,
       "[autorun]\nopen=setup.exe\nicon=setup.exe,0\n"},
      {&t1, H | S, "[autorun]\nopen=setup.exe", "HIDDEN", 3, true, "[autorun]\nopen=setup.exe"},
      {&t2, R, "[autorun]\rOPEN=RUN.BAT\r", "SUSPICIOUS", 5, false, "[autorun]\nOPEN=RUN.BAT\n"},
      {&t3, H, "[AutoRun]\r\n\r\nshellexecute=x.vbs\0trailing.bat"s, "DANGEROUS?", 4, true,
       "[AutoRun]\n\nshellexecute=x.vbs"},
  };
  std::vector<std::string> files;
  std::vector<Row> expected;
  for (const auto& c : cases) {
    files.push_back(Autorun(*c.root, c.text, c.attributes));
    if (c.attributes & R) c.root->Chmod("autorun.inf", 0444);
    // The size column counts the whole file. The last text has 44 bytes, its NUL and the 12 bytes
    // after it included, though the text box ends at the NUL.
    expected.push_back({files.back(), std::to_string(c.text.size()), c.status, c.image});
  }
  WindowFixture fixture({&t0, &t1, &t2, &t3});
  auto window = Open(fixture, files);
  EXPECT_EQ(Rows(*window), expected);
  for (int row = 0; row < 4; ++row) {
    // The square of the rating's colour: green, yellow, orange, red.
    const QColor colours[] = {{0, 180, 0}, {255, 220, 0}, {255, 160, 0}, {255, 0, 0}};
    const QPixmap picture = Control<QStandardItemModel>(*window, "fileModel")
                                ->item(row, 0)
                                ->data(Qt::DecorationRole)
                                .value<QPixmap>();
    // The centre of the 16 x 16 picture. The colours are listed by row here, while images 4 and 5
    // come in the opposite order.
    EXPECT_EQ(picture.toImage().pixelColor(8, 8), colours[row]) << row;
  }
  EXPECT_EQ(Buttons(*window), std::make_pair(false, false));
  EXPECT_EQ(Memo(*window), "");

  // Row 1 is visited again after row 3, so a text or button state left over from another row would
  // show.
  for (int row : {0, 1, 2, 3, 1}) {
    SCOPED_TRACE(cases[row].status);
    ClickRow(*window, row);
    EXPECT_EQ(window->selectedRow(), row);
    EXPECT_EQ(Buttons(*window), std::make_pair(cases[row].unhide, true));
    EXPECT_EQ(Memo(*window), cases[row].memo);
  }
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
}

TEST_F(AutorunWindow, EachRowShowsItsVolumesFolderAndTheWholePathInItsTooltip) {
  std::vector<std::string> files;
  // Both volumes lie deep in one tree, so their paths share a long start and differ only in the
  // last folder.
  for (const char* volume : {"KINGSTON", "SANDISK"}) {
    const std::string root = std::string("media/someone/") + volume;
    t0.Dir(root);
    files.push_back(Autorun(t0, "[autorun]", A, root + "/autorun.inf"));
  }
  WindowFixture fixture({&t0});
  auto window = Open(fixture, files);
  auto* view = Control<QTreeView>(*window, "fileView");
  // Lets the pending layout and paint events run before the drawn text is recorded.
  QApplication::processEvents();
  const auto shownRows = [&] {
    QStringList rows;
    for (const QString& text : testing::DrawnTextRecorder::Of(*view->viewport())) {
      // The viewport also draws sizes and ratings. A path is recognised by its file name, or by
      // the ellipsis when the name itself was cut.
      if (text.contains("autorun") || text.contains(u'\u2026')) rows << text;
    }
    return rows;
  };
  // In the column as it opens the paths are cut, each still its own.
  QStringList rows = shownRows();
  ASSERT_EQ(rows.size(), 2) << rows.join(" | ").toStdString();
  EXPECT_NE(rows[0].toStdString(), rows[1].toStdString());
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(view->model()->index(row, 0).data(Qt::ToolTipRole).toString(),
              QString::fromStdString(files[static_cast<std::size_t>(row)]));
  }
  // Widened a little, the column shows each volume's folder and the file name whole.
  const QFontMetrics metrics(view->font());
  // The extra 60 pixels leave room beside the text, yet the column stays too narrow for a whole
  // path, so the ellipsis checked at the end is still drawn.
  view->header()->resizeSection(0, metrics.horizontalAdvance("\u2026/KINGSTON/autorun.inf") + 60);
  rows = shownRows();
  ASSERT_EQ(rows.size(), 2) << rows.join(" | ").toStdString();
  EXPECT_TRUE(rows[0].endsWith("/KINGSTON/autorun.inf")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].endsWith("/SANDISK/autorun.inf")) << rows[1].toStdString();
  EXPECT_TRUE(rows[0].contains(u'\u2026')) << rows[0].toStdString();
}

TEST_F(AutorunWindow, UnhideRatesEveryFileAfreshWithNothingSelected) {
  const std::string dangerous = Autorun(t0, "open=run.bat", H | S | R);
  t0.Chmod("autorun.inf", 0444);
  const std::string hidden = Autorun(t1, "open=setup.exe", H);
  std::vector<std::string> files{dangerous, hidden};
  WindowFixture fixture({&t0, &t1});
  auto window = Open(fixture, files);

  ClickRow(*window, 0);
  ASSERT_EQ(Buttons(*window), std::make_pair(true, true));
  QTest::mouseClick(Control<QToolButton>(*window, "unhideButton"), Qt::LeftButton);
  EXPECT_EQ(fixture.fs.ReadAttributes(dangerous), S | R);  // only the hidden bit goes
  // Without its hidden bit the script file drops from DANGEROUS? to SUSPICIOUS. The second file
  // keeps its rating, since Unhide acts on the selected row alone.
  EXPECT_THAT(Rows(*window),
              ElementsAre(Row{dangerous, "12", "SUSPICIOUS", 5}, Row{hidden, "14", "HIDDEN", 3}));
  // The list was filled again, which drops the selection and with it the text and both buttons.
  EXPECT_EQ(window->selectedRow(), -1);
  EXPECT_EQ(Buttons(*window), std::make_pair(false, false));
  EXPECT_EQ(Memo(*window), "");
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());  // no message confirms it

  // Unhidden behind the window's back: Unhide still offered, by the last rating.
  ClickRow(*window, 1);
  // Changes the file on disk without telling the window, so disk and shown rating now disagree.
  t1.SetDos("autorun.inf", A);
  window->updateButtons();
  EXPECT_TRUE(Control<QToolButton>(*window, "unhideButton")->isEnabled());
  QTest::mouseClick(Control<QToolButton>(*window, "unhideButton"), Qt::LeftButton);
  // Unhiding a file that is no longer hidden is not an error, and the refill reads the disk:
  // HIDDEN becomes NORMAL.
  EXPECT_THAT(Rows(*window),
              ElementsAre(Row{dangerous, "12", "SUSPICIOUS", 5}, Row{hidden, "14", "NORMAL", 2}));
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
}

TEST_F(AutorunWindow, UnhideThatFailsChangesNothing) {
  const std::string path = Autorun(t0, "[autorun]", H);
  std::vector<std::string> files{path};
  WindowFixture fixture({&t0});
  auto window = Open(fixture, files);
  ClickRow(*window, 0);
  // With the file gone there are no attributes left to change, so the click has to fail.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  QTest::mouseClick(Control<QToolButton>(*window, "unhideButton"), Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ElementsAre("error: Unable to unhide the selected autorun.inf!"));
  // The list is not filled again after a failure: the row, the selection and the text read earlier
  // stay.
  EXPECT_THAT(Rows(*window), ElementsAre(Row{path, "9", "HIDDEN", 3}));
  EXPECT_EQ(window->selectedRow(), 0);
  EXPECT_EQ(Memo(*window), "[autorun]");
}

TEST_F(AutorunWindow, DeleteAsksFirstAndOnlyYesDeletes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Both files are written anew in each pass, so the answers do not depend on each other.
    const std::string first = Autorun(t0, "[autorun]\nopen=a.exe", A);
    const std::string second = Autorun(t1, "open=b.vbs", H);
    std::vector<std::string> files{first, second};
    WindowFixture fixture({&t0, &t1});
    // Set before the click, because the confirmation is answered from this value while the click
    // is being handled.
    fixture.dialogs.confirmAnswer = yes;
    auto window = Open(fixture, files);
    ClickRow(*window, 1);
    QTest::mouseClick(Control<QToolButton>(*window, "deleteButton"), Qt::LeftButton);
    if (!yes) {
      EXPECT_THAT(
          fixture.dialogs.shown,
          ElementsAre("confirm: Are you sure you want to delete the selected autorun.inf file?"));
      EXPECT_TRUE(t1.Exists("autorun.inf"));
      // The caller's vector is untouched after a No. After a Yes it has lost the deleted path, as
      // the other branch checks.
      EXPECT_THAT(files, ElementsAre(first, second));
      EXPECT_THAT(Rows(*window),
                  ElementsAre(Row{first, "20", "NORMAL", 2}, Row{second, "10", "DANGEROUS?", 4}));
      EXPECT_EQ(Memo(*window), "open=b.vbs");
      EXPECT_EQ(Buttons(*window), std::make_pair(true, true));
    } else {
      EXPECT_THAT(
          fixture.dialogs.shown,
          ElementsAre("confirm: Are you sure you want to delete the selected autorun.inf file?",
                      "information: Selected autorun.inf file deleted."));
      EXPECT_FALSE(t1.Exists("autorun.inf"));
      EXPECT_THAT(files, ElementsAre(first));
      EXPECT_THAT(Rows(*window), ElementsAre(Row{first, "20", "NORMAL", 2}));
      EXPECT_EQ(Memo(*window), "");
      // The remaining row is not selected in place of the deleted one, so both buttons are off.
      EXPECT_EQ(Buttons(*window), std::make_pair(false, false));
    }
  }
}

TEST_F(AutorunWindow, DeletesAReadOnlyHiddenSystemFileOnARootWithAnUndecodableName) {
  // The root's name is not valid UTF-8: every action must use the bytes.
  t0.Dir(
      "st\xff"
      "ck");
  // The literal is in two pieces because a hex escape takes in the hex digits that follow it, and
  // "c" is one. The new root lies below this folder and, being declared later, is removed before
  // t0.
  TempTree stick(
      t0.Path("st\xff"
              "ck"));
  const std::string path = Autorun(stick, "[autorun]\r\nopen=x.exe", R | H | S, "Autorun.INF");
  stick.Chmod("Autorun.INF", 0444);
  WindowFixture fixture({&stick});
  fixture.Create();
  auto files = FindAutorunFiles(fixture.fs, fixture.form->drives());
  // The search must return the name byte for byte: the \xff in the folder and the mixed case of
  // the file name.
  ASSERT_THAT(files, ElementsAre(path));
  auto window = Open(fixture, files);
  // Hidden, but x.exe is no script, so the rating stops at HIDDEN.
  EXPECT_EQ(Rows(*window)[0].status, "HIDDEN");
  ClickRow(*window, 0);
  EXPECT_EQ(Memo(*window), "[autorun]\nopen=x.exe");
  QTest::mouseClick(Control<QToolButton>(*window, "deleteButton"), Qt::LeftButton);
  // Being read-only, hidden and system at once does not keep the file from being deleted.
  EXPECT_FALSE(stick.Exists("Autorun.INF"));
  EXPECT_EQ(fixture.dialogs.shown.last(), "information: Selected autorun.inf file deleted.");
  // The last file gone: an empty list, and the window stays until it is closed.
  EXPECT_TRUE(files.empty());
  EXPECT_THAT(Rows(*window), ::testing::IsEmpty());
  EXPECT_TRUE(window->isVisible());
  QTest::mouseClick(Control<QToolButton>(*window, "closeButton"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
}

// Sets or clears the immutable flag of a directory, where the volume has one.
bool SetImmutable(const std::string& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // The present flags are read first so that only the immutable one changes. The call fails on a
  // volume without such flags.
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // Linux lets only a privileged process change this flag. Without the right the function
    // returns false, and the caller skips what depends on it.
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

TEST_F(AutorunWindow, DeleteThatFailsKeepsTheRowAndTheReadOnlyBitItLifted) {
  const std::string path = Autorun(t0, "open=x.exe", R | H);
  t0.Chmod("autorun.inf", 0444);
  const std::string gone = Autorun(t1, "open=y.exe", A);
  std::vector<std::string> files{path, gone};
  WindowFixture fixture({&t0, &t1});
  auto window = Open(fixture, files);

  // The entry vanishes after it was selected: its attributes cannot be read.
  ClickRow(*window, 1);
  // The text was read when the row was clicked, which is why the box can still show it after the
  // failed delete.
  ASSERT_EQ(::unlink(gone.c_str()), 0);
  QTest::mouseClick(Control<QToolButton>(*window, "deleteButton"), Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ElementsAre("confirm: Are you sure you want to delete the selected autorun.inf file?",
                          "error: Unable to delete the selected autorun.inf!"));
  // A failed delete leaves the path in the caller's list, even though the file itself is gone.
  EXPECT_THAT(files, ElementsAre(path, gone));
  EXPECT_THAT(Rows(*window),
              ElementsAre(Row{path, "10", "HIDDEN", 3}, Row{gone, "10", "NORMAL", 2}));
  EXPECT_EQ(Memo(*window), "open=y.exe");
  EXPECT_EQ(window->selectedRow(), 1);

  // The root refuses the removal: the read-only bit is lifted and stays so.
  if (!SetImmutable(t0.Root(), true)) GTEST_SKIP() << "the temp volume has no immutable flag";
  // Only the second half of the test depends on the immutable folder; the checks above have run by
  // the time it can be skipped.
  ClickRow(*window, 0);
  fixture.dialogs.shown.clear();
  // An immutable folder refuses to lose a name but lets the file inside it be changed, so lifting
  // the read-only bit works and the removal after it does not.
  QTest::mouseClick(Control<QToolButton>(*window, "deleteButton"), Qt::LeftButton);
  // Cleared before the checks, so that the folder can be removed at the end whatever they find.
  SetImmutable(t0.Root(), false);
  EXPECT_THAT(fixture.dialogs.shown,
              ElementsAre("confirm: Are you sure you want to delete the selected autorun.inf file?",
                          "error: Unable to delete the selected autorun.inf!"));
  EXPECT_TRUE(t0.Exists("autorun.inf"));
  // The word was read-only and hidden. Hidden alone is left, which shows that the bit was lifted
  // before the removal was tried.
  EXPECT_EQ(fixture.fs.ReadAttributes(path), H);
  EXPECT_THAT(files, ElementsAre(path, gone));
  EXPECT_THAT(Rows(*window),
              ElementsAre(Row{path, "10", "HIDDEN", 3}, Row{gone, "10", "NORMAL", 2}));
  EXPECT_EQ(Memo(*window), "open=x.exe");
}

TEST_F(AutorunWindow, TextBoxShowsTheTextUpToTheFirstNulWithReplacementCharacters) {
  // CR LF, a lone CR and a lone LF each make one line break, while LF CR makes two: "d\n\re" shows
  // as d, an empty line and e.
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"a\r\nb\rc\nd\n\re", "a\nb\nc\nd\n\ne"},
      {"before\0after"s, "before"},
      {"\0text"s, ""},
      {"caf\xc3\xa9 \xff\xfe ok",
       "caf\xc3\xa9 \xef\xbf\xbd\xef\xbf\xbd ok"},       // U+FFFD for each bad byte
      {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},  // an unfinished character at the end
      // What would act instead of showing is shown as an escape; tabs stay.
      {"open=setup\xe2\x80\xaetxt.exe", "open=setup\\u202Etxt.exe"},
      {"label=\tX\x1b[2J\x7f", "label=\tX\\x1B[2J\\x7F"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Writes over the file of the previous case, so each window opens on the new bytes.
    Autorun(t0, c.bytes, A);
    std::vector<std::string> files{t0.Path("autorun.inf")};
    WindowFixture fixture({&t0});
    auto window = Open(fixture, files);
    ClickRow(*window, 0);
    EXPECT_EQ(Memo(*window), c.shown);
    EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
  }
}

TEST_F(AutorunWindow, TextBoxShowsAtMostOneMebibyte) {
  const std::size_t limit = platform::kAutorunTextLimit;
  const std::string rest(ui::kAutorunTextRestNotShown);
  std::string text;  // CR LF lines; the limit falls just after the "k" of a line's start
  while (text.size() < limit + 1) text += "key=value\r\n";
  // CR LF is replaced first; otherwise its CR would be turned into a second line break.
  const auto lines = [](const std::string& bytes) {
    return QString::fromUtf8(bytes).replace("\r\n", "\n").replace('\r', '\n').toStdString();
  };
  // A line has 11 bytes. With a limit of 1048576, 95325 whole lines take 1048575 bytes, and the
  // one byte left is the "k" of the next line.
  const std::string upToLimit = text.substr(0, limit);
  // The notice appears only when text was left out. A NUL just past the limit ends the text there,
  // so nothing is missing. The notice has a line of its own, and a cut that falls after a line
  // break does not add another one.
  const struct {
    const char* what;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"exactly the limit", upToLimit, lines(upToLimit)},
      {"a NUL right after the limit", upToLimit + '\0' + "more", lines(upToLimit)},
      {"one byte more", upToLimit + "e", lines(upToLimit) + "\n" + rest},
      {"cut after a line break", std::string(limit - 1, 'x') + "\nmore",
       std::string(limit - 1, 'x') + "\n" + rest},
      {"a whole character at the limit", upToLimit.substr(0, limit - 2) + "\xc3\xa9",
       lines(upToLimit.substr(0, limit - 2)) + "\xc3\xa9"},
      // The cut falls inside a character: it is left out, not shown as a bad one.
      {"a character split by the cut", std::string(limit - 1, 'x') + "\xc3\xa9",
       std::string(limit - 1, 'x') + "\n" + rest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Autorun(t0, c.bytes);
    // Reads and converts without a window, and compares with SameText so that a failure does not
    // print a megabyte.
    EXPECT_TRUE(
        SameText(ui::AutorunBoxText(platform::ReadAutorunTextStart(path)).toStdString(), c.shown));
  }
}

TEST_F(AutorunWindow, HugeFilesAreReadPieceByPiece) {
  // 3 GiB, sparse: a short text, then NULs, then a script name nothing should reach.
  const std::string sparse = Autorun(t0, "[autorun]\r\nopen=setup.exe\r\n", A);
  constexpr off_t kThreeGiB = off_t{3} << 30;
  {
    // Opened without O_TRUNC, so the short text at the start stays.
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Ten bytes written ten before the end make the file exactly 3 GiB, or 3221225472 bytes. The
    // gap before them takes no space and reads as NULs.
    ASSERT_EQ(::pwrite(fd, "open=x.bat", 10, kThreeGiB - 10), 10);
    ::close(fd);
  }
  // 50 MB of text without a NUL that names a script only at its very end,
  // written a block at a time so that this test itself never holds it.
  const std::string text = Autorun(t1, "", H);
  // A pair of lines has 24 bytes, so the block ends at 2731 pairs, or 65544 bytes, and holds only
  // whole lines.
  std::string block;
  while (block.size() < (std::size_t{64} << 10)) block += "[autorun]\r\nlabel=STICK\r\n";
  std::size_t size = 0;
  {
    FILE* out = std::fopen(text.c_str(), "wb");
    ASSERT_TRUE(out);
    // Runs until 50 MiB are reached, which takes 800 blocks or 52435200 bytes. The script name
    // then brings the size to 52435210.
    for (; size < (std::size_t{50} << 20); size += block.size()) {
      ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), out), block.size());
    }
    size += std::fwrite("open=x.vbs", 1, 10, out);
    ASSERT_EQ(std::fclose(out), 0);
  }

  std::vector<std::string> files{sparse, text};
  WindowFixture fixture({&t0, &t1});
  fixture.Create();
  // Taken after the main window exists, so its memory is not counted as growth.
  const long before = PeakKiB();
  auto window = Open(fixture, files);
  // The limit is 32 MiB in KiB. Reading the second file whole would take over 50 MB and go past
  // it.
  EXPECT_LT(PeakKiB() - before, 32L << 10) << "the files were held in memory";
  // The first file stays NORMAL because its script name comes after a NUL. The second is rated by
  // its last ten bytes, far beyond what the text box shows.
  EXPECT_THAT(Rows(*window), ElementsAre(Row{sparse, "3221225472", "NORMAL", 2},
                                         Row{text, std::to_string(size), "DANGEROUS?", 4}));
  ClickRow(*window, 0);
  EXPECT_EQ(Memo(*window), "[autorun]\nopen=setup.exe\n");
  ClickRow(*window, 1);
  const std::string memo = Memo(*window);
  // With CR LF turned into LF the two lines take 10 and 12 characters, so 24 characters reach two
  // into the third line.
  EXPECT_EQ(memo.substr(0, 24), "[autorun]\nlabel=STICK\n[a");
  const std::string rest = "\n" + std::string(ui::kAutorunTextRestNotShown);
  // The size is compared first, since the subtraction would wrap around for a shorter text.
  EXPECT_TRUE(memo.size() > rest.size() && SameText(memo.substr(memo.size() - rest.size()), rest));
  EXPECT_LT(memo.size(), platform::kAutorunTextLimit + 100);
}

// A root whose autorun.inf cannot be read: the text of the error box.
QString CannotOpen(const std::string& path, const std::string& reason) {
  // The final dot is added here, as it is where the test builds the same message from an
  // exception, whose own text ends without one.
  return QString::fromLocal8Bit("error: Cannot open file \"" + path + "\". " + reason + ".");
}

TEST_F(AutorunWindow, FillingStopsAtAFileWhoseTextCannotBeRead) {
  const std::string before = Autorun(t0, "[autorun]", H);
  const std::string after = Autorun(t2, "[autorun]", A);
  // A fifo could keep a plain read waiting for a writer. The link points to a readable
  // autorun.inf, so following it would succeed and the test would notice.
  const struct {
    const char* what;
    // Returns nothing, because the fatal assertion in the first case needs a function without a
    // result.
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(t1.Path("autorun.inf").c_str(), 0644), 0); },
       "Not a regular file"},
      {"link", [&] { t1.Link("autorun.inf", before); }, std::strerror(ELOOP)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(t1.Path("autorun.inf").c_str());
    c.make();
    WindowFixture fixture({&t0, &t1, &t2, &t3});
    fixture.Create();
    auto files = FindAutorunFiles(fixture.fs, fixture.form->drives());
    // The search reports the odd entry as well; it is only rejected when its text is read.
    ASSERT_THAT(files, ElementsAre(before, t1.Path("autorun.inf"), after));

    // In the window: the rows before it, its path and size, nothing after.
    ui::AutorunDialog window(fixture.services, fixture.form.get());
    try {
      window.setFiles(files);
      // Reached only when setFiles returned without throwing.
      ADD_FAILURE() << "the filling went on";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(QString::fromLocal8Bit("error: " + std::string(error.what()) + "."),
                CannotOpen(t1.Path("autorun.inf"), c.reason));
    }
    // The failing file already has its row, with size -1, no rating and image -1. The file after
    // it gets none.
    EXPECT_THAT(Rows(window), ElementsAre(Row{before, "9", "HIDDEN", 3},
                                          Row{t1.Path("autorun.inf"), "-1", "", -1}));

    // At start-up: the general error box, and no window.
    fixture.dialogs.shown.clear();
    // Starting the timer with zero runs the start-up check at the next turn of the event loop.
    Control<QTimer>(*fixture.form, "startupTimer")->start(0);
    // The check stops the timer, so an idle timer is the sign that the tick has come.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Control<QTimer>(*fixture.form, "startupTimer")->isActive(); }));
    EXPECT_THAT(fixture.dialogs.shown, ElementsAre(CannotOpen(t1.Path("autorun.inf"), c.reason)));
  }
}

TEST_F(AutorunWindow, FileReplacedByADirectoryAfterTheSearch) {
  const std::string normal = Autorun(t0, "[autorun]", A);
  const std::string hidden = Autorun(t1, "[autorun]", H);
  const std::string third = Autorun(t2, "[autorun]", A);
  std::vector<std::string> files{normal, hidden, third};
  WindowFixture fixture({&t0, &t1, &t2});
  auto window = Open(fixture, files);
  ClickRow(*window, 0);
  ASSERT_EQ(Buttons(*window), std::make_pair(false, true));

  // Selecting it: the error box; the text box stays empty and both actions off.
  ASSERT_EQ(::unlink(hidden.c_str()), 0);
  t1.Dir("autorun.inf");
  ClickRow(*window, 1);
  // Reading a directory fails with EISDIR, and the window turns that into this message box instead
  // of letting the exception out.
  EXPECT_THAT(fixture.dialogs.shown, ElementsAre(CannotOpen(hidden, std::strerror(EISDIR))));
  EXPECT_EQ(Memo(*window), "");
  // Delete was enabled for row 0 just before, so it has to be switched off and not left as it was.
  EXPECT_EQ(Buttons(*window), std::make_pair(false, false));

  // Filling again after a delete stops there; the buttons follow the rows left.
  fixture.dialogs.shown.clear();
  ClickRow(*window, 0);
  QTest::mouseClick(Control<QToolButton>(*window, "deleteButton"), Qt::LeftButton);
  // The delete itself worked, but filling the list again failed before the usual message about
  // success was shown.
  EXPECT_THAT(fixture.dialogs.shown,
              ElementsAre("confirm: Are you sure you want to delete the selected autorun.inf file?",
                          CannotOpen(hidden, std::strerror(EISDIR))));
  // The list of files has lost only the deleted path. The rows are fewer than the files, because
  // the filling stopped at the directory.
  EXPECT_THAT(files, ElementsAre(hidden, third));
  EXPECT_THAT(Rows(*window), ElementsAre(Row{hidden, "-1", "", -1}));
  EXPECT_EQ(Buttons(*window), std::make_pair(false, false));
}

TEST_F(AutorunWindow, StartUpTickOpensTheWindowExactlyWhenARootHoldsTheFile) {
  const struct {
    const char* what;
    bool withFile;
  } cases[] = {{"none", false}, {"one", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t1.Dir("autorun.inf");  // never counts
    if (c.withFile) Autorun(t2, "open=run.bat", H);
    WindowFixture fixture({&t0, &t1, &t2});
    ui::MainWindow& form = fixture.Create();
    form.show();
    // A QPointer turns null when its object is destroyed, which is how the end of the window is
    // noticed below.
    QPointer<ui::AutorunDialog> seen;
    std::vector<Row> rows;
    bool timerStopped = false;
    QPoint position;
    // Runs while the window is up. Its rows and position have to be copied here, since the window
    // is gone when the tick ends.
    fixture.dialogs.onModal = [&](QDialog& dialog) {
      seen = qobject_cast<ui::AutorunDialog*>(&dialog);
      ASSERT_TRUE(seen);
      rows = Rows(*seen);
      // The timer has to be stopped before the window opens: a modal window runs its own event
      // loop, in which a live timer would tick again.
      timerStopped = !Control<QTimer>(form, "startupTimer")->isActive();
      position = dialog.pos();
    };
    Control<QTimer>(form, "startupTimer")->start(0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !Control<QTimer>(form, "startupTimer")->isActive(); }));
    QApplication::processEvents();
    if (!c.withFile) {
      EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
      continue;
    }
    EXPECT_THAT(fixture.dialogs.shown, ElementsAre("modal: Autorun.inf files found!"));
    EXPECT_THAT(rows, ElementsAre(Row{t2.Path("autorun.inf"), "12", "DANGEROUS?", 4}));
    EXPECT_TRUE(timerStopped);
    EXPECT_TRUE(seen.isNull()) << "the window outlives its tick";
    const QRect owner = form.frameGeometry();
    // The position follows from the owner's outer frame and the fixed window size of 694 x 367.
    const WindowPos centred =
        CentreOver({owner.x(), owner.y()}, {owner.width(), owner.height()}, {694, 367});
    EXPECT_EQ(position, QPoint(centred.left, centred.top));
    ::unlink(t2.Path("autorun.inf").c_str());
  }
}

TEST_F(AutorunWindow, LayoutTextsAndLegend) {
  // The layout does not depend on rows, so the window is opened on an empty list.
  std::vector<std::string> files;
  WindowFixture fixture({&t0});
  auto window = Open(fixture, files);
  EXPECT_EQ(window->windowTitle(), "Autorun.inf files found!");
  EXPECT_EQ(window->size(), QSize(694, 367));
  // Equal limits mean that the user cannot resize the window, which lets the table below give
  // exact places.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags() & Qt::Tool);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window->font().family(), "Arial");
  EXPECT_EQ(window->font().pixelSize(), 12);

  // Each rectangle is x, y, width and height inside the window. The list and the text box have an
  // empty text, which is not compared.
  const struct {
    QWidget* control;
    QRect geometry;
    QString text;
  } controls[] = {
      {Control<QLabel>(*window, "listCaption"),
       {8, 8, 257, 15},
       "The following autorun.inf files have been found:"},
      {Control<QLabel>(*window, "textCaption"),
       {355, 8, 187, 15},
       "Content of the selected autorun.inf"},
      {Control<ui::ResultListView>(*window, "fileView"), {8, 29, 341, 254}, {}},
      {Control<QPlainTextEdit>(*window, "textBox"), {355, 29, 331, 285}, {}},
      {Control<QLabel>(*window, "normalCaption"), {27, 289, 108, 15}, "- Visible, normal file"},
      {Control<QLabel>(*window, "hiddenCaption"), {27, 308, 111, 15}, "- Hidden, normal file"},
      {Control<QLabel>(*window, "suspiciousCaption"),
       {27, 325, 153, 15},
       "- Visible, .bat /.vbs execution"},
      {Control<QLabel>(*window, "dangerousCaption"),
       {27, 343, 153, 15},
       "- Hidden, .bat/.vbs execution"},
      {Control<QToolButton>(*window, "unhideButton"), {179, 289, 84, 33}, "Unhide"},
      {Control<QToolButton>(*window, "deleteButton"), {265, 289, 84, 33}, "Delete"},
      {Control<QToolButton>(*window, "closeButton"), {600, 320, 86, 39}, "Close"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(c.control->geometry(), c.geometry);
    // The casts pick the checks that fit: labels are compared by text, buttons by text, cursor and
    // icon size, and the other controls by place alone.
    if (auto* label = qobject_cast<QLabel*>(c.control)) {
      EXPECT_EQ(label->text(), c.text);
    }
    if (auto* button = qobject_cast<QToolButton*>(c.control)) {
      EXPECT_EQ(button->text(), c.text);
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
      EXPECT_EQ(button->iconSize(), QSize(24, 24));
    }
  }
  // The legend: the colours of the row images 2, 3, 5 and 4, top to bottom.
  const struct {
    QFrame* shape;
    QPoint at;
    QColor fill;
  } legend[] = {{Control<QFrame>(*window, "normalSquare"), {8, 289}, QColor(0, 180, 0)},
                {Control<QFrame>(*window, "hiddenSquare"), {8, 307}, QColor(255, 220, 0)},
                {Control<QFrame>(*window, "suspiciousSquare"), {8, 325}, QColor(255, 160, 0)},
                {Control<QFrame>(*window, "dangerousSquare"), {8, 343}, QColor(255, 0, 0)}};
  for (const auto& l : legend) {
    EXPECT_EQ(l.shape->geometry(), QRect(l.at, QSize(16, 16)));
    // The square is painted into a picture and its centre read, so the colour is checked as drawn
    // and not as set.
    EXPECT_EQ(l.shape->grab().toImage().pixelColor(8, 8), l.fill);
  }

  const QHeaderView* header = Control<ui::ResultListView>(*window, "fileView")->header();
  EXPECT_EQ(
      Control<QStandardItemModel>(*window, "fileModel")->headerData(0, Qt::Horizontal).toString(),
      "Filename");
  EXPECT_EQ(
      Control<QStandardItemModel>(*window, "fileModel")->headerData(1, Qt::Horizontal).toString(),
      "Size");
  EXPECT_EQ(
      Control<QStandardItemModel>(*window, "fileModel")->headerData(2, Qt::Horizontal).toString(),
      "Status");
  // The three columns take 320 pixels together and fit into the list, which is 341 wide.
  EXPECT_EQ(header->sectionSize(0), 120);
  EXPECT_EQ(header->sectionSize(1), 90);
  EXPECT_EQ(header->sectionSize(2), 110);
  EXPECT_EQ(Control<ui::ResultListView>(*window, "fileView")->selectionMode(),
            QAbstractItemView::SingleSelection);
  EXPECT_EQ(Control<ui::ResultListView>(*window, "fileView")->selectionBehavior(),
            QAbstractItemView::SelectRows);
  EXPECT_EQ(Control<ui::ResultListView>(*window, "fileView")->editTriggers(),
            QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(Control<QPlainTextEdit>(*window, "textBox")->isReadOnly());
  EXPECT_EQ(Control<QPlainTextEdit>(*window, "textBox")->verticalScrollBarPolicy(),
            Qt::ScrollBarAlwaysOn);
  // The Tab key passes over the text box on its way through the controls.
  EXPECT_FALSE(Control<QPlainTextEdit>(*window, "textBox")->focusPolicy() & Qt::TabFocus);
  for (QWidget* exempt :
       std::initializer_list<QWidget*>{Control<ui::ResultListView>(*window, "fileView"),
                                       Control<QToolButton>(*window, "unhideButton"),
                                       Control<QToolButton>(*window, "deleteButton")}) {
    EXPECT_EQ(exempt->property(ui::kTagProperty).toInt(), 99);
  }
  EXPECT_TRUE(Control<QToolButton>(*window, "closeButton")->property("tarnwickSkinned").toBool());
  EXPECT_TRUE(Control<QPlainTextEdit>(*window, "textBox")->property("tarnwickSkinned").toBool());
}

}  // namespace
}  // namespace tarnwick
