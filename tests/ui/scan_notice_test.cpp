// SPDX-License-Identifier: GPL-3.0-or-later
// The window's quiet notice: after a scan that could not read something, a
// line in the strip below the banner with the paths and reasons a tooltip or
// a click away, and no message box; the next scan clears it. Drives mounted
// so that hidden entries are not listed are marked and said.
#include <QLabel>
#include <QListWidget>
#include <QAction>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/failing_file_system.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempTree;
using testing::WindowFixture;

// Reads the bytes as UTF-8, so that paths can be compared with the texts of the widgets.
QString Q(const std::string& bytes) { return QString::fromStdString(bytes); }

// Tests the wording alone, without a window. Parts with a zero count or an empty list drop out,
// the rest are joined by semicolons, and the part about hidden entries takes a capital only when
// it comes first.
TEST(ScanNoticeText, SaysWhatCouldNotBeRead) {
  const QStringList none;
  const struct {
    int folders, entries;
    // Drives in the first list are said to leave hidden entries out; for those in the second the
    // text says no more than that they may.
    QStringList leftOut, maybe;
    const char* text;
    // Stands last with a default, so that cases without passed-over names can leave it out.
    int passedOver = 0;
  } cases[] = {
      {0, 0, none, none, ""},
      {1, 0, none, none, "1 folder could not be read"},
      {3, 0, none, none, "3 folders could not be read"},
      {0, 1, none, none, "1 entry could not be read"},
      {2, 5, none, none, "2 folders and 5 entries could not be read"},
      {0, 0, {"/media/usb/"}, none, "Hidden entries are not listed on /media/usb/"},
      {1,
       0,
       none,
       {"/media/a/", "/media/b/"},
       "1 folder could not be read; hidden entries may not be listed on /media/a/, /media/b/"},
      {0, 0, none, none, "1 entry whose name begins with a full stop passed over", 1},
      {1,
       0,
       {"/media/usb/"},
       none,
       "1 folder could not be read; 4 entries whose names begin with a full stop passed over; "
       "hidden entries are not listed on /media/usb/",
       4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::ScanNoticeText(c.folders, c.entries, c.leftOut, c.maybe, c.passedOver),
              QString(c.text));
  }
}

// Offers two drives: one with a file that is listed, a folder that cannot be opened and an entry
// whose attributes cannot be read, and one that starts out empty. The tests build the window
// themselves, because several first change the services or the files it will work with.
class Notice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(drive.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    drive.File("seen.txt");
    // The one entry marked hidden here, and so the one row a scan of this drive gives.
    drive.SetDos("seen.txt", kAttrHidden);
    // The folder cannot be listed, so the file in it is not reached and adds nothing to the
    // counts.
    drive.File("locked/secret.exe");
    drive.File("sub/unreadable.dll");
    // Reads go through the wrapper that fails on chosen names; a test that wants none of this
    // points the service back to fixture.fs.
    fixture.services.fs = &failing;
  }

  static ui::ScanNotice& NoticeOf(ui::MainWindow& form) {
    return *Control<ui::ScanNotice>(form, "scanNotice");
  }
  static QListWidget& DriveList(ui::MainWindow& form) {
    return *Control<QListWidget>(form, "driveList");
  }
  static ui::ResultModel& Model(ui::MainWindow& form) {
    return *Control<ui::ResultModel>(form, "resultModel");
  }

  // Scans the drive at `index` and waits until the scan has ended.
  static void Scan(ui::MainWindow& form, int index) {
    // Cleared first so that the scan covers this drive alone. Index 0 is drive and 1 is clean, the
    // order in which the fixture was given them.
    DriveList(form).clearSelection();
    DriveList(form).item(index)->setSelected(true);
    testing::ScanAndWait(form);
  }

  TempTree drive;
  TempTree clean;
  WindowFixture fixture{{&drive, &clean}};
  // Declared after the fixture, whose file system it wraps and needs at construction.
  testing::FailingFileSystem failing{fixture.fs, "locked", "unreadable.dll"};
};

TEST_F(Notice, AScanThatCouldNotReadSaysSoQuietlyAndTheNextScanClearsIt) {
  ui::MainWindow& form = fixture.Create();
  form.show();
  ui::ScanNotice& notice = NoticeOf(form);
  EXPECT_FALSE(notice.isVisible());

  Scan(form, 0);
  EXPECT_THAT(fixture.dialogs.shown, IsEmpty()) << "no message box";
  // The two failures do not end the scan: seen.txt is still listed.
  EXPECT_EQ(Model(form).rowCount(), 1);
  EXPECT_TRUE(notice.isVisible());
  // The folder is locked and the entry is unreadable.dll; sub itself could be read and is not
  // counted.
  EXPECT_EQ(notice.text(), "1 folder and 1 entry could not be read");
  EXPECT_TRUE(Control<QWidget>(form, "bannerStrip")->isAncestorOf(&notice))
      << "in the strip below the banner";
  const QStringList details{"Cannot list " + Q(drive.Path("locked")) + ": Permission denied",
                            "Cannot read the attributes of " + Q(drive.Path("sub/unreadable.dll")) +
                                ": Permission denied"};
  // Compared without order, since the order in which the walk meets the two is not fixed.
  EXPECT_THAT(notice.details(), ::testing::UnorderedElementsAreArray(details));
  for (const QString& line : details)
    EXPECT_TRUE(notice.toolTip().contains(line)) << line.toStdString();

  // A click shows every path and reason.
  QTest::mouseClick(&notice, Qt::LeftButton);
  auto* list = notice.findChild<QListWidget*>(QStringLiteral("scanNoticeDetails"));
  // Fatal, because the lines below follow the pointer.
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->count(), 2);
  list->hide();

  // The second drive gives nothing to report, so the notice must go and its details must be
  // emptied, not just hidden.
  Scan(form, 1);
  EXPECT_FALSE(notice.isVisible());
  EXPECT_THAT(notice.details(), IsEmpty());
  EXPECT_THAT(fixture.dialogs.shown, IsEmpty());
}

TEST_F(Notice, ADriveThatLeavesHiddenEntriesOutIsMarkedAndSaid) {
  // Ends with the delimiter because the callback compares the whole root string; without it
  // neither drive would match and both would count as listed.
  const std::string hiding = drive.Root() + fixture.fs.PathDelimiter();
  fixture.services.hiddenEntries = [hiding](const std::string& root) {
    return root == hiding ? HiddenEntryVisibility::kLeftOut : HiddenEntryVisibility::kListed;
  };
  fixture.services.fs = &fixture.fs;  // nothing fails to read here
  ui::MainWindow& form = fixture.Create();
  form.show();
  EXPECT_THAT(DriveList(form).item(0)->toolTip().toStdString(),
              ::testing::HasSubstr("hidden entries are not listed"));
  EXPECT_THAT(DriveList(form).item(1)->toolTip().toStdString(),
              ::testing::Not(::testing::HasSubstr("hidden entries")));
  // Asks only that the two colours differ, so the test does not depend on the theme.
  EXPECT_NE(DriveList(form).item(0)->foreground(), DriveList(form).item(1)->foreground());

  Scan(form, 0);
  ui::ScanNotice& notice = NoticeOf(form);
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.text(), "Hidden entries are not listed on " + Q(hiding));
  Scan(form, 1);
  EXPECT_FALSE(notice.isVisible());
  EXPECT_THAT(fixture.dialogs.shown, IsEmpty());
}

TEST_F(Notice, NamesThatBeginWithAFullStopAreNotPassedOverInSilence) {
  fixture.services.fs = &fixture.fs;  // nothing fails to read here
  // A hidden entry the walk would list if it went in. Not a program: Wine shows
  // names that begin with a full stop as hidden, which makes .sys a hidden
  // folder at the root there, and a program in it a payload the notice names.
  clean.File(".sys/notes.txt");
  clean.SetDos(".sys/notes.txt", kAttrHidden);
  clean.File(".profile");
  ui::MainWindow& form = fixture.Create();
  form.show();
  Scan(form, 1);
  ui::ScanNotice& notice = NoticeOf(form);
  // The hidden file inside .sys would be a row if the walk had gone in, so zero rows shows that it
  // did not.
  EXPECT_EQ(Model(form).rowCount(), 0) << "passed over, as the walk has always done";
  EXPECT_TRUE(notice.isVisible());
  // The two are .sys and .profile. The file below .sys is not counted, because the walk stops at
  // the folder.
  EXPECT_EQ(notice.text(), "2 entries whose names begin with a full stop passed over");
  const QString why = QStringLiteral(
      ": passed over, as is every name that begins with a full stop; neither it nor anything "
      "below it was examined");
  EXPECT_THAT(notice.details(), ::testing::UnorderedElementsAre(Q(clean.Path(".sys")) + why,
                                                                Q(clean.Path(".profile")) + why));
  QTest::mouseClick(&notice, Qt::LeftButton);
  auto* list = notice.findChild<QListWidget*>(QStringLiteral("scanNoticeDetails"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  list->hide();
  EXPECT_THAT(fixture.dialogs.shown, IsEmpty());
}

TEST_F(Notice, CreatedIsEmptyWhereTheVolumeKeepsNoCreationTime) {
  // Set before the scan, so that both the scan and the information window work on a volume without
  // creation times.
  failing.noCreationTimes = true;
  ui::MainWindow& form = fixture.Create();
  Scan(form, 0);
  ASSERT_EQ(Model(form).rowCount(), 1);
  Control<ui::ResultListView>(form, "resultView")
      ->selectionModel()
      ->select(Model(form).index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Starts with a text that is not empty, so an empty value at the end shows that the window
  // really opened and was read. The modified time starts empty and must be filled for the same
  // reason.
  QString created = "not shown";
  QString modified;
  // Called with the modal window while the action below is still running, so it must be in place
  // before the trigger. It writes to the two locals by reference.
  fixture.dialogs.onModal = [&](QDialog& window) {
    created = Control<QLabel>(window, "createdValue")->text();
    modified = Control<QLabel>(window, "modifiedValue")->text();
  };
  Control<QAction>(form, "fileInfoAction")->trigger();
  // An empty label text compares equal to a null QString, so this accepts either.
  EXPECT_EQ(created, QString());
  EXPECT_FALSE(modified.isEmpty());
}

}  // namespace
}  // namespace tarnwick
