// SPDX-License-Identifier: GPL-3.0-or-later
// The file information window over real entries: caption, size, times, flags
// and version strings, opened from the result list's menu as a user would.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "core/pe_builder.h"
#include "core/placement.h"
#include "support/temp_tree.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/controls.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using testing::TempTree;
using testing::WindowFixture;

// Opens the file information window on entries made in a temporary tree and compares its texts
// with the expected ones. Open builds a window for one path, and Read copies its caption and
// fields into a Shown, whose plain strings outlive the window. WriteBytes and PeWithStrings supply
// PE files with chosen version strings. Tests that need the live widget build the window
// themselves, and the last one reaches it through a scan and the main window's menu action.
constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem, A = kAttrArchive;

// The C locale's formats for the time of the test: short date "%m/%d/%y", long time "%H:%M:%S".
class CTimeLocale {
 public:
  // A null locale only asks for the current one. The answer is copied into a string before the
  // second call, which may overwrite the C library's buffer.
  CTimeLocale() : saved_(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, "C"); }
  // Runs on every way out of the test, so a failed assertion does not leave the C locale to later
  // tests.
  ~CTimeLocale() { std::setlocale(LC_TIME, saved_.c_str()); }

 private:
  std::string saved_;
};

void WriteBytes(const std::string& path, const pebuild::Blob& bytes) {
  // Binary mode keeps the bytes as they are, and the stream closes on return, so the file is
  // complete before a window reads it.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

pebuild::Blob PeWithStrings(std::vector<std::pair<std::u16string, std::u16string>> strings) {
  pebuild::VersionInfoLayout layout;
  // The table's key and the translation below must agree: "040904B0" is language 0409 followed by
  // code page 04B0, which is 1200 in decimal.
  layout.tables = {{u"040904B0", std::move(strings)}};
  layout.translations = {pebuild::Translation(0x0409, 1200)};
  return pebuild::BuildPeWithVersion(pebuild::PeKind::Pe32, pebuild::BuildVersionInfo(layout))
      .bytes;
}

// Read fills these members by position, so their order must match its list; two swapped strings
// would still compile.
struct Shown {
  std::string caption, filename, size, created, modified, flags, product, copyright, version;
};

Shown Read(const ui::FileInfoDialog& window) {
  // Takes a label or a line edit and nothing else: what is not a label is used as a line edit
  // without a check.
  const auto text = [](const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text().toStdString();
    return qobject_cast<const QLineEdit*>(w)->text().toStdString();
  };
  return {window.windowTitle().toStdString(),
          text(Control<QLineEdit>(window, "nameField")),
          text(Control<QLabel>(window, "sizeValue")),
          text(Control<QLabel>(window, "createdValue")),
          text(Control<QLabel>(window, "modifiedValue")),
          text(Control<QLabel>(window, "flagsValue")),
          text(Control<QLabel>(window, "productValue")),
          text(Control<QLabel>(window, "copyrightValue")),
          text(Control<QLabel>(window, "versionValue"))};
}

class FileInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a folder without user extended
    // attributes gives a skipped test, not a failed one.
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // The window as FileInformation1Click fills it, read before it closes.
  Shown Open(const std::string& relative) {
    // The window is never shown; showEntry alone fills the fields that Read copies.
    ui::FileInfoDialog window(fixture.fs, fixture.time, nullptr);
    window.showEntry(tree.Path(relative));
    return Read(window);
  }

  TempTree tree;
  WindowFixture fixture{{}};
};

TEST_F(FileInfo, ADirectory) {
  tree.Dir("My Folder");
  tree.SetDos("My Folder", H);
  const Shown shown = Open("My Folder");
  EXPECT_EQ(shown.caption, "Fileinfo for Directory " + tree.Path("My Folder"));
  EXPECT_EQ(shown.filename, tree.Path("My Folder"));
  EXPECT_EQ(shown.flags, "Directory, Hidden");
  // A folder shows 0, not the size the file system reports for the folder itself.
  EXPECT_EQ(shown.size, "0");
  EXPECT_EQ(shown.product, "N/A");
  EXPECT_EQ(shown.copyright, "N/A");
  EXPECT_EQ(shown.version, "N/A");
}

// Each case sets DOS attributes and a mode, then checks the flags and the caption. Readonly comes
// from the mode, as 0444 has no write bit, and the archive bit leaves no word. So hsr.sys, with H,
// S, A and 0444, gives "File, Hidden, Systemfile, Readonly".
TEST_F(FileInfo, FlagsTextShowsFourBitsInItsOwnOrder) {
  const struct {
    const char* name;
    bool directory;
    std::uint32_t dos;
    unsigned mode;
    const char* caption;
    const char* flags;
  } cases[] = {
      {"plain.txt", false, 0, 0644, "file", "File"},
      {"archived.txt", false, A, 0644, "file", "File"},
      {"hsr.sys", false, H | S | A, 0444, "file", "File, Hidden, Systemfile, Readonly"},
      {"hr.txt", false, H, 0444, "file", "File, Hidden, Readonly"},
      {"s.txt", false, S, 0644, "file", "File, Systemfile"},
      {"sysdir", true, H | S, 0755, "Directory", "Directory, Hidden, Systemfile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.directory ? tree.Dir(c.name) : tree.File(c.name, "abc");
    if (c.dos) tree.SetDos(c.name, c.dos);
    // Must follow SetDos: an ordinary user can no longer set a user attribute on a file without
    // write permission.
    tree.Chmod(c.name, c.mode);
    const Shown shown = Open(c.name);
    EXPECT_EQ(shown.flags, c.flags);
    // The caption writes "file" in lower case, while the flags text begins with "File".
    EXPECT_EQ(shown.caption, std::string("Fileinfo for ") + c.caption + " " + tree.Path(c.name));
  }
}

TEST_F(FileInfo, AFileWithoutAVersionResource) {
  // Starts with the two letters that open an executable, so the reader has to look further before
  // it gives up.
  tree.File("readme.txt", "MZ but nothing of an image after it");
  tree.File("empty.exe");
  // A PE image with resources, none of them a version resource.
  pebuild::PeLayout layout;
  layout.resources.push_back({std::uint16_t{3}, 1, 0x0409, pebuild::Blob(64, 0xAB)});
  WriteBytes(tree.Path("icon-only.exe"), pebuild::BuildPe(layout).bytes);
  for (const char* name : {"readme.txt", "empty.exe", "icon-only.exe"}) {
    SCOPED_TRACE(name);
    const Shown shown = Open(name);
    EXPECT_EQ(shown.product, "N/A");
    EXPECT_EQ(shown.copyright, "N/A");
    EXPECT_EQ(shown.version, "N/A");
    EXPECT_EQ(shown.flags, "File");
  }
  // The text written above is 35 characters long and has no line end.
  EXPECT_EQ(Open("readme.txt").size, "35");
}

TEST_F(FileInfo, VersionStringsOfAPeFileByItsPathBytes) {
  // A name that is not UTF-8: the file is found by its bytes.
  const std::string name = "caf\xe9 tool.exe";
  WriteBytes(tree.Path(name), PeWithStrings({{u"ProductName", u"Widget Studio \u00dcbersetzer"},
                                             {u"LegalCopyright", u"(C) 2009 Example Ltd."},
                                             {u"FileVersion", u"2.5.0.1 beta"},
                                             {u"ProductVersion", u"2.5"}}));
  const Shown shown = Open(name);
  EXPECT_EQ(shown.product, "Widget Studio \u00dcbersetzer");
  EXPECT_EQ(shown.copyright, "(C) 2009 Example Ltd.");
  // This is the FileVersion string; the ProductVersion "2.5" in the same table is not shown.
  EXPECT_EQ(shown.version, "2.5.0.1 beta");
  // Shown with the bad byte escaped, in the field and in the caption.
  EXPECT_EQ(shown.filename, tree.Path("caf\\xE9 tool.exe"));
  EXPECT_EQ(shown.caption, "Fileinfo for file " + tree.Path("caf\\xE9 tool.exe"));
}

// The version strings are whatever the file's maker wrote: shown as text,
// never as markup, with what would act instead of showing escaped.
TEST_F(FileInfo, VersionStringsAreShownAsTheirTextNeverAsMarkup) {
  // Three kinds of trouble: tags a label could render, U+202E, which turns the direction of the
  // text after it, and an escape character that begins a terminal sequence.
  WriteBytes(tree.Path("svchost.exe"),
             PeWithStrings({{u"ProductName", u"<b>Microsoft</b> Windows <img src=\"x.png\">"},
                            {u"LegalCopyright", u"\u202e.devreser sthgir llA"},
                            {u"FileVersion", u"10.0\x1b[2J"}}));
  // Built here rather than through Open, because the label is measured below and has to be alive.
  ui::FileInfoDialog window(fixture.fs, fixture.time, nullptr);
  window.showEntry(tree.Path("svchost.exe"));
  const Shown shown = Read(window);
  EXPECT_EQ(shown.product, "<b>Microsoft</b> Windows <img src=\"x.png\">");
  EXPECT_EQ(shown.copyright, "\\u202E.devreser sthgir llA");
  EXPECT_EQ(shown.version, "10.0\\x1B[2J");
  // Drawn as the characters they are: as wide as the tags spelt out, where
  // markup would have shown a narrower "Microsoft Windows" and a picture.
  const auto* product = Control<QLabel>(window, "productValue");
  // The measured text is only the beginning of the product string, so a label that draws the tags
  // as characters is at least this wide.
  EXPECT_GE(product->sizeHint().width(), product->fontMetrics().horizontalAdvance(
                                             QStringLiteral("<b>Microsoft</b> Windows <img")));
}

TEST_F(FileInfo, AMissingOrEmptyKeyAloneShowsNA) {
  WriteBytes(tree.Path("a.dll"),
             PeWithStrings({{u"ProductName", u"Alpha"}, {u"FileVersion", u"1.2"}}));
  // Here the ProductName key exists with an empty value, while a.dll lacks LegalCopyright
  // altogether; both must read N/A without touching the other fields.
  WriteBytes(tree.Path("b.dll"),
             PeWithStrings(
                 {{u"ProductName", u""}, {u"LegalCopyright", u"(C) B"}, {u"FileVersion", u"3.4"}}));
  const Shown a = Open("a.dll");
  EXPECT_EQ(std::tie(a.product, a.copyright, a.version), std::make_tuple("Alpha", "N/A", "1.2"));
  const Shown b = Open("b.dll");
  EXPECT_EQ(std::tie(b.product, b.copyright, b.version), std::make_tuple("N/A", "(C) B", "3.4"));
}

TEST_F(FileInfo, ASparseFileOfSeveralGigabytesShowsItsExactSize) {
  tree.File("disk.img");
  // 5368709123 is 5 * 2^30 + 3; cut to 32 bits it would show as 1073741827. The file stays sparse
  // and takes almost no space.
  ASSERT_EQ(::truncate(tree.Path("disk.img").c_str(), 5368709123), 0);
  EXPECT_EQ(Open("disk.img").size, "5368709123");
}

TEST_F(FileInfo, ATimeAtMidnightShowsTheDateAlone) {
  // Set before the windows open, since the expected dates are in the C locale's format.
  const CTimeLocale locale;
  tree.File("midnight.txt");
  tree.SetLocalMtime("midnight.txt", 2021, 3, 15, 0, 0, 0);
  tree.File("afternoon.txt");
  tree.SetLocalMtime("afternoon.txt", 2021, 3, 15, 13, 45, 7);
  EXPECT_EQ(Open("midnight.txt").modified, "03/15/21");
  EXPECT_EQ(Open("afternoon.txt").modified, "03/15/21 13:45:07");
}

// One part other than zero is enough to bring the time back: one second past midnight gives
// "03/15/21 00:00:01", one minute past gives "03/15/21 00:01:00".
TEST(RegionalDateTimeText, MidnightToTheSecondDropsTheTime) {
  const CTimeLocale locale;
  const struct {
    CalendarTime time;
    const char* text;
  } cases[] = {
      {{2021, 3, 15, 0, 0, 0, 0}, "03/15/21"},
      {{2021, 3, 15, 0, 0, 0, 999}, "03/15/21"},  // milliseconds do not count
      {{2021, 3, 15, 0, 0, 1, 0}, "03/15/21 00:00:01"},
      {{2021, 3, 15, 0, 1, 0, 0}, "03/15/21 00:01:00"},
      {{1999, 12, 31, 12, 0, 0, 0}, "12/31/99 12:00:00"},
      {{2000, 2, 29, 23, 59, 59, 0}, "02/29/00 23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::RegionalDateTimeText(c.time).toStdString(), c.text) << c.text;
  }
}

TEST_F(FileInfo, AnEntryThatNoLongerExistsSaysSo) {
  tree.File("gone.exe", "x");
  const std::string path = tree.Path("gone.exe");
  // Created and then removed, so the folder still exists and only the entry is missing.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  const Shown shown = Open("gone.exe");
  // With nothing left to tell a folder from a file, the caption says "file".
  EXPECT_EQ(shown.caption, "Fileinfo for file " + path);
  EXPECT_EQ(shown.filename, path);
  for (const std::string& text : {shown.size, shown.created, shown.modified, shown.flags}) {
    EXPECT_EQ(text, ui::kNoLongerExists);
  }
  for (const std::string& text : {shown.product, shown.copyright, shown.version}) {
    EXPECT_EQ(text, "N/A");
  }
}

TEST_F(FileInfo, TheCloseButtonClosesTheWindow) {
  tree.File("a.txt");
  ui::FileInfoDialog window(fixture.fs, fixture.time, nullptr);
  window.showEntry(tree.Path("a.txt"));
  // show returns at once, so the test can go on to click the button.
  window.show();
  ASSERT_TRUE(window.isVisible());
  QTest::mouseClick(Control<QToolButton>(window, "closeButton"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FileInfo, TheMenuItemShowsTheFirstSelectedRowOverTheMainWindow) {
  for (const char* name : {"a.txt", "b.exe", "c.txt", "d.txt"}) {
    tree.File(name, name);
    // The flags text expected near the end, "File, Hidden", comes from this attribute.
    tree.SetDos(name, H);
  }
  WindowFixture main({&tree});
  ui::MainWindow& form = main.Create();
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 4);
  // Select two rows, the later one first; the window is for the earlier one.
  for (const int row : {3, 1}) {
    // Select without a clear keeps the row chosen before, so rows 3 and 1 end up selected
    // together; Rows extends each choice over all columns.
    Control<ui::ResultListView>(form, "resultView")
        ->selectionModel()
        ->select(Control<ui::ResultModel>(form, "resultModel")->index(row, 0),
                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Taken from the model, so the test does not depend on the order in which the scan lists the
  // four files.
  const std::string first = Control<ui::ResultModel>(form, "resultModel")->pathBytes(1);
  Shown shown;
  QPoint position;
  QPointer<QDialog> opened;
  // Called while the dialog is open. Everything needed from it is copied here, because it is
  // destroyed once closed.
  main.dialogs.onModal = [&](QDialog& dialog) {
    const auto* window = dynamic_cast<ui::FileInfoDialog*>(&dialog);
    // A failed assertion leaves only this callback; the test goes on with `shown` still empty.
    ASSERT_NE(window, nullptr);
    shown = Read(*window);
    position = dialog.pos();
    // The QPointer turns null when the dialog is deleted, which is what the check after the
    // trigger relies on.
    opened = &dialog;
    EXPECT_EQ(dialog.parentWidget(), &form);
  };
  Control<QAction>(form, "fileInfoAction")->trigger();
  EXPECT_THAT(main.dialogs.shown,
              ElementsAre(QString::fromStdString("modal: Fileinfo for file " + first)));
  EXPECT_EQ(shown.filename, first);
  EXPECT_EQ(shown.size,
            Control<ui::ResultModel>(form, "resultModel")
                ->data(Control<ui::ResultModel>(form, "resultModel")->index(1, 1), Qt::DisplayRole)
                .toString()
                .toStdString());
  EXPECT_EQ(shown.flags, "File, Hidden");
  EXPECT_TRUE(opened.isNull());  // destroyed once closed
  // The frame's rectangle, title bar included, is what the dialog is centred over.
  const QRect owner = form.frameGeometry();
  const WindowPos expected =
      CentreOver({owner.left(), owner.top()}, {owner.width(), owner.height()}, {448, 203});
  EXPECT_EQ(position, QPoint(expected.left, expected.top));

  // With nothing selected the item does nothing.
  main.dialogs.shown.clear();
  // The list still holds its rows, so only the missing selection can keep the action from opening
  // a window.
  Control<ui::ResultListView>(form, "resultView")->clearSelection();
  Control<QAction>(form, "fileInfoAction")->trigger();
  EXPECT_TRUE(main.dialogs.shown.isEmpty());
}

}  // namespace
}  // namespace tarnwick
