// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Z in the main window takes back the last Unhide: a mixed selection
// (Samba's value, Wine's text, a read-only entry, the NTFS word on an
// ntfs-3g volume) comes back byte for byte, an entry changed in between is
// skipped, and one message box says what was restored and skipped.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QKeySequence>
#include <QListWidget>
#include <QToolButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <string>
#include <vector>

#include "support/dos_attrib_cases.h"
#include "support/ntfs_volume.h"
#include "support/temp_tree.h"
#include "ui/path_text.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/windows/main_window.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::NtfsVolume;
using testing::TempTree;
using testing::WindowFixture;

constexpr const char* kNtfsAttrib = "system.ntfs_attrib_be";

std::string NtfsWord(const std::string& path) {
  std::array<char, 8> value{};
  const ssize_t n = ::lgetxattr(path.c_str(), kNtfsAttrib, value.data(), value.size());
  return n < 0 ? std::string("<none>") : std::string(value.data(), static_cast<std::size_t>(n));
}

class UnhideUndoWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Scans every drive, selects every row and clicks Unhide.
  static void ScanAndUnhideAll(WindowFixture& fixture, ui::MainWindow& form) {
    auto* drives = Control<QListWidget>(form, "driveList");
    for (int i = 0; i < drives->count(); ++i) drives->item(i)->setSelected(true);
    testing::ScanAndWait(form);
    Control<ui::ResultListView>(form, "resultView")->selectAll();
    QTest::mouseClick(Control<QToolButton>(form, "unhideButton"), Qt::LeftButton);
    ASSERT_THAT(fixture.dialogs.shown,
                ::testing::ElementsAre("information: All selected files unhidden."));
    fixture.dialogs.shown.clear();
  }

  // Ctrl+Z as the user presses it: a shortcut reaches only the active window.
  static void PressUndo(ui::MainWindow& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Z));
  }

  TempTree tree;
};

TEST_F(UnhideUndoWindow, CtrlZPutsBackAMixedSelectionByteForByte) {
  NtfsVolume volume;
  const std::string samba = testing::SambaValue(4, "", 0x22, 0x1, "\x0a\x0b\x0c");
  tree.File("samba.txt", "data");
  tree.SetDosRaw("samba.txt", samba);
  tree.File("wine.txt", "data");
  tree.SetDosRaw("wine.txt", "0x2");
  tree.File("read-only.txt", "data");
  tree.SetDosRaw("read-only.txt", "0x23");
  tree.Chmod("read-only.txt", 0444);
  WindowFixture fixture({&tree});
  const std::string ntfsWord("\x00\x00\x20\x22", 4);
  if (volume.Mounted()) {
    const int fd = ::creat(volume.Path("ntfs.txt").c_str(), 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    ::close(fd);
    ASSERT_EQ(::lsetxattr(volume.Path("ntfs.txt").c_str(), kNtfsAttrib, ntfsWord.data(), 4, 0), 0);
    fixture.roots.drives.push_back({volume.MountPoint() + "/", NtfsVolume::kLabel, "ntfs"});
  }
  ui::MainWindow& form = fixture.Create();
  ScanAndUnhideAll(fixture, form);
  EXPECT_EQ(tree.DosRaw("wine.txt"), "0x0");

  PressUndo(form);
  const int entries = volume.Mounted() ? 4 : 3;
  ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
  const QString shown = fixture.dialogs.shown[0];
  EXPECT_TRUE(shown.startsWith(
      QString("information: Undo of the last Unhide: %1 restored.\n\n").arg(entries)))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains("restored: " + ui::DisplayPath(tree.Path("samba.txt"))));
  EXPECT_EQ(tree.DosRaw("samba.txt"), samba);
  EXPECT_EQ(tree.DosRaw("wine.txt"), "0x2");
  EXPECT_EQ(tree.DosRaw("read-only.txt"), "0x23");
  if (volume.Mounted()) {
    EXPECT_EQ(NtfsWord(volume.Path("ntfs.txt")), ntfsWord);
  } else {
    std::cout << "NTFS part skipped: " << volume.SkipReason() << "\n";
  }

  // Taken back once.
  fixture.dialogs.shown.clear();
  PressUndo(form);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("information: There is no Unhide to undo."));
}

TEST_F(UnhideUndoWindow, AnEntryChangedInBetweenIsSkippedAndNamed) {
  tree.File("kept.txt", "data");
  tree.SetDosRaw("kept.txt", "0x22");
  tree.File("changed.txt", "data");
  tree.SetDosRaw("changed.txt", "0x22");
  tree.File("replaced.txt", "data");
  tree.SetDosRaw("replaced.txt", "0x22");
  WindowFixture fixture({&tree});
  ui::MainWindow& form = fixture.Create();
  ScanAndUnhideAll(fixture, form);
  tree.SetDosRaw("changed.txt", "0x24");
  tree.File("other", "new");
  ASSERT_EQ(::rename(tree.Path("other").c_str(), tree.Path("replaced.txt").c_str()), 0);

  PressUndo(form);
  ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
  const QStringList lines = fixture.dialogs.shown[0].split('\n');
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "error: Undo of the last Unhide: 1 restored, 2 skipped!");
  EXPECT_EQ(lines[1], "");
  // The skipped ones first.
  EXPECT_THAT((std::vector<QString>{lines[2], lines[3]}),
              ::testing::UnorderedElementsAre("skipped (changed since the unhide): " +
                                                  ui::DisplayPath(tree.Path("changed.txt")),
                                              "skipped (gone, or another entry under its name): " +
                                                  ui::DisplayPath(tree.Path("replaced.txt"))));
  EXPECT_EQ(lines[4], "restored: " + ui::DisplayPath(tree.Path("kept.txt")));
  EXPECT_EQ(tree.DosRaw("kept.txt"), "0x22");
  EXPECT_EQ(tree.DosRaw("changed.txt"), "0x24");
  EXPECT_EQ(tree.DosRaw("replaced.txt"), "");
}

TEST_F(UnhideUndoWindow, TheSummaryCountsAnEntryAlreadyAsBeforeAsSuch) {
  tree.File("kept.txt", "data");
  tree.SetDosRaw("kept.txt", "0x22");
  tree.File("hidden-again.txt", "data");
  tree.SetDosRaw("hidden-again.txt", "0x22");
  WindowFixture fixture({&tree});
  ui::MainWindow& form = fixture.Create();
  ScanAndUnhideAll(fixture, form);
  // The user hid it again by hand: the undo finds it as it was before the unhide.
  tree.SetDosRaw("hidden-again.txt", "0x22");

  PressUndo(form);
  ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
  const QStringList lines = fixture.dialogs.shown[0].split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0].toStdString(),
            "information: Undo of the last Unhide: 1 restored, 1 already as before.");
  EXPECT_THAT((std::vector<QString>{lines[2], lines[3]}),
              ::testing::UnorderedElementsAre(
                  "restored: " + ui::DisplayPath(tree.Path("kept.txt")),
                  "already as before: " + ui::DisplayPath(tree.Path("hidden-again.txt"))));
  EXPECT_EQ(tree.DosRaw("kept.txt"), "0x22");
  EXPECT_EQ(tree.DosRaw("hidden-again.txt"), "0x22");
}

TEST_F(UnhideUndoWindow, ADamagedJournalIsRefused) {
  tree.File("a.txt", "data");
  tree.SetDosRaw("a.txt", "0x22");
  WindowFixture fixture({&tree});
  ui::MainWindow& form = fixture.Create();
  ScanAndUnhideAll(fixture, form);
  const std::string journal = fixture.services.unhideJournalPath();
  std::string text = testing::ReadAll(journal);
  ASSERT_FALSE(text.empty());
  text.insert(text.find('\n') + 1, "after 0 00 00000000\n");
  ASSERT_EQ(::unlink(journal.c_str()), 0);
  fixture.config.File(journal.substr(fixture.config.Root().size() + 1), text);
  // As the program writes it, whatever the test's umask: for the user alone.
  ASSERT_EQ(::chmod(journal.c_str(), 0600), 0);

  PressUndo(form);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre(
                  "error: The journal " + ui::DisplayPath(journal) +
                  " is damaged (line 2: damaged (its checksum does not match)); nothing was "
                  "restored!"));
  EXPECT_EQ(tree.DosRaw("a.txt"), "0x20");
}

TEST_F(UnhideUndoWindow, AJournalThatCannotBeWrittenIsSaidAndTheUnhideGoesOn) {
  tree.File("a.txt", "data");
  tree.SetDosRaw("a.txt", "0x22");
  WindowFixture fixture({&tree});
  fixture.config.File("state", "a file where the state folder would be");
  const std::string journal = fixture.services.unhideJournalPath();
  ui::MainWindow& form = fixture.Create();
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  Control<ui::ResultListView>(form, "resultView")->selectAll();
  QTest::mouseClick(Control<QToolButton>(form, "unhideButton"), Qt::LeftButton);
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("error: The journal " + ui::DisplayPath(journal) +
                                         " cannot be written (Not a directory), so this Unhide "
                                         "cannot be undone!",
                                     "information: All selected files unhidden."));
  EXPECT_EQ(tree.DosRaw("a.txt"), "0x20");
}

// A folder picked through a link above it (a drive line whose path holds a
// link) is the user's choice: the window acts through the folder the link
// leads to, while any link below it is still refused.
TEST_F(UnhideUndoWindow, AFolderPickedThroughALinkAboveItIsActedOnWhereItIs) {
  TempTree real;
  real.File("photo.jpg", "jpeg");
  real.SetDosRaw("photo.jpg", "0x22");
  tree.Link("stick", real.Root());
  WindowFixture fixture({});
  fixture.roots.drives.push_back({tree.Path("stick") + "/", "STICK", "ext4"});
  ui::MainWindow& form = fixture.Create();
  ScanAndUnhideAll(fixture, form);
  EXPECT_EQ(real.DosRaw("photo.jpg"), "0x20");
  PressUndo(form);
  EXPECT_EQ(real.DosRaw("photo.jpg"), "0x22");
}

}  // namespace
}  // namespace tarnwick
