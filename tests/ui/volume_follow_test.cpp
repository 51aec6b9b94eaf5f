// SPDX-License-Identifier: GPL-3.0-or-later
// The drive list follows the volumes while the window is open: a volume that
// arrives is appended, one that goes away stays greyed and cannot be picked,
// and a scan over a volume pulled out mid-walk ends with what it could not read.
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/posix/mount_volumes.h"
#include "support/loop_volume.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::LoopVolume;
using testing::TempTree;
using testing::WindowFixture;

QListWidget& DriveList(const ui::MainWindow& form) {
  return *Control<QListWidget>(form, "driveList");
}

// The line of the drive list whose drive has `root`; -1 when none.
// The whole text of a drive line (the list shows long roots shortened).
std::string FullLine(QListWidgetItem* item) {
  return item->toolTip().section('\n', 0, 0).toStdString();
}

int LineOf(const ui::MainWindow& form, const std::string& root) {
  for (std::size_t i = 0; i < form.drives().size(); ++i)
    if (form.drives()[i].root == root) return static_cast<int>(i);
  return -1;
}

TEST(VolumeFollow, AVolumeThatGoesStaysGreyedAndOneThatArrivesIsAppended) {
  TempTree a;
  TempTree b;
  TempTree stick;
  a.File("a.txt");
  stick.File("s.txt");
  if (!testing::UserXattrsWork(a.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  a.SetDos("a.txt", 0x02);
  WindowFixture fixture({&a, &b});
  ui::MainWindow& form = fixture.Create();
  // A scan of the first volume leaves a row that must outlive its volume.
  DriveList(form).item(0)->setSelected(true);
  testing::ScanAndWait(form);
  ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 1);

  DriveList(form).selectAll();
  fixture.roots.drives.erase(fixture.roots.drives.begin());
  fixture.roots.drives.push_back({stick.Root() + "/", "STICK", "vfat"});
  form.followVolumes();

  ASSERT_EQ(DriveList(form).count(), 3);
  QListWidgetItem* gone = DriveList(form).item(0);
  EXPECT_TRUE(form.isDriveGone(0));
  EXPECT_TRUE(gone->text().endsWith(" (gone)")) << gone->text().toStdString();
  EXPECT_TRUE(gone->toolTip().contains("No longer mounted"));
  EXPECT_FALSE(gone->flags() & Qt::ItemIsEnabled);
  EXPECT_FALSE(gone->flags() & Qt::ItemIsSelectable);
  EXPECT_FALSE(gone->isSelected());
  EXPECT_TRUE(DriveList(form).item(1)->isSelected());
  EXPECT_EQ(FullLine(DriveList(form).item(2)), "STICK (" + stick.Root() + "/) - vfat");
  EXPECT_FALSE(form.isDriveGone(2));
  EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 1);

  // All Drives cannot reach the gone line; the scan walks the others.
  QTest::mouseClick(Control<ui::LinkLabel>(form, "allDrivesLink"), Qt::LeftButton);
  EXPECT_EQ(DriveList(form).selectedItems().size(), 2);
  EXPECT_FALSE(gone->isSelected());

  // Mounted again at the same place: the line comes back where it was.
  fixture.roots.drives.insert(fixture.roots.drives.begin(), {a.Root() + "/", "VOL0", "ext4"});
  form.followVolumes();
  ASSERT_EQ(DriveList(form).count(), 3);
  EXPECT_FALSE(form.isDriveGone(0));
  EXPECT_EQ(FullLine(gone), "VOL0 (" + a.Root() + "/) - ext4");
  EXPECT_FALSE(gone->text().endsWith(" (gone)"));
  EXPECT_TRUE(gone->flags() & Qt::ItemIsSelectable);
}

// A window over the machine's real mount table, following it.
struct RealVolumesWindow {
  RealVolumesWindow() {
    fixture.services.volumes = &volumes;
    fixture.services.followVolumes = true;
  }
  posix::MountVolumeSource volumes;
  WindowFixture fixture{{}};
};

TEST(VolumeFollow, ALoopVolumeMountedAndUnmountedWhileTheWindowIsOpen) {
  LoopVolume stick("TWSTICK");
  if (!stick.SkipReason().empty()) GTEST_SKIP() << stick.SkipReason();
  RealVolumesWindow window;
  ui::MainWindow& form = window.fixture.Create();
  const std::string root = stick.MountPoint() + "/";
  ASSERT_EQ(LineOf(form, root), -1);
  const int linesBefore = DriveList(form).count();

  if (!stick.Mount()) GTEST_SKIP() << stick.SkipReason();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LineOf(form, root) >= 0; }, 10000))
      << "the mounted volume did not reach the drive list";
  const int line = LineOf(form, root);
  // Other volumes may come and go meanwhile (tests run side by side mount
  // their own), so the line is told by its root, not by the count.
  EXPECT_GE(line, linesBefore) << "a new volume goes after the listed ones";
  EXPECT_EQ(FullLine(DriveList(form).item(line)), "TWSTICK (" + root + ") - ext4");
  EXPECT_FALSE(form.isDriveGone(static_cast<std::size_t>(line)));

  ASSERT_TRUE(stick.Unmount());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return form.isDriveGone(static_cast<std::size_t>(line)); }, 10000))
      << "the unmounted volume was not marked as gone";
  EXPECT_FALSE(DriveList(form).item(line)->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(LineOf(form, root), line) << "a gone volume keeps its line";
}

// A stick that arrives is checked as the start-up check checks: the notice
// names what its root holds, and no window opens over the user's work.
TEST(VolumeFollow, AnArrivingVolumesRootIsCheckedAndTheNoticeSaysWhatItHolds) {
  LoopVolume stick("TWAUTO");
  if (!stick.SkipReason().empty()) GTEST_SKIP() << stick.SkipReason();
  // The stick as it comes: a hidden autorun.inf that starts a script.
  if (!stick.Mount()) GTEST_SKIP() << stick.SkipReason();
  const std::string autorun = stick.Path("AutoRun.inf");
  {
    std::FILE* file = std::fopen(autorun.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("[autorun]\r\nopen=wscript.exe x.vbs\r\n", file);
    std::fclose(file);
  }
  ASSERT_EQ(::setxattr(autorun.c_str(), "user.DOSATTRIB", "0x2", 3, 0), 0);
  ASSERT_TRUE(stick.Unmount());

  RealVolumesWindow window;
  ui::MainWindow& form = window.fixture.Create();
  const std::string root = stick.MountPoint() + "/";
  ASSERT_TRUE(stick.Mount());
  ASSERT_TRUE(QTest::qWaitFor([&] { return LineOf(form, root) >= 0; }, 10000));

  const ui::ScanNotice* notice = Control<ui::ScanNotice>(form, "scanNotice");
  EXPECT_TRUE(notice->isVisibleTo(&form));
  // Another test's volume may arrive at the same time and have its own line.
  EXPECT_THAT(notice->text().toStdString(),
              ::testing::HasSubstr("TWAUTO (" + root +
                                   ") arrived: a hidden autorun.inf that names a script"));
  EXPECT_TRUE(window.fixture.dialogs.shown.isEmpty())
      << window.fixture.dialogs.shown.join('\n').toStdString();
}

// What a stick pulled out does to its file system: every later call on it fails
// with EIO (ext4's shutdown, as when the device is gone), and the desktop then
// detaches the mount while the walk still holds folders in it.
constexpr unsigned long kExt4Shutdown = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t kShutdownWithoutLogFlush = 2;

TEST(VolumeFollow, AScanOverAVolumePulledOutMidWalkEndsWithWhatItCouldNotRead) {
  LoopVolume stick("TWPULLED");
  if (!stick.SkipReason().empty()) GTEST_SKIP() << stick.SkipReason();
  RealVolumesWindow window;
  ui::MainWindow& form = window.fixture.Create();
  if (!stick.Mount()) GTEST_SKIP() << stick.SkipReason();
  for (const char* folder : {"one", "two", "three"}) {
    ASSERT_EQ(::mkdir(stick.Path(folder).c_str(), 0755), 0);
    ASSERT_EQ(::close(::creat(stick.Path(std::string(folder) + "/f.txt").c_str(), 0644)), 0);
  }
  const std::string root = stick.MountPoint() + "/";
  ASSERT_TRUE(QTest::qWaitFor([&] { return LineOf(form, root) >= 0; }, 10000));
  const int line = LineOf(form, root);
  DriveList(form).item(line)->setSelected(true);

  bool pulled = false;
  std::string pullError;
  // On the walk's thread, at the first entry of the root: its folders are not opened yet.
  window.fixture.fs.onEntry = [&](int delivered) {
    if (delivered != 1) return;
    const int fd = ::open(stick.MountPoint().c_str(), O_RDONLY | O_DIRECTORY);
    std::uint32_t flags = kShutdownWithoutLogFlush;
    if (fd < 0 || ::ioctl(fd, kExt4Shutdown, &flags) != 0) {
      pullError = std::string("ext4 shutdown: ") + std::strerror(errno);
    } else if (::umount2(stick.MountPoint().c_str(), MNT_DETACH) != 0) {
      pullError = std::string("detach: ") + std::strerror(errno);
    } else {
      pulled = true;
    }
    if (fd >= 0) ::close(fd);
  };
  testing::ScanAndWait(form);
  window.fixture.fs.onEntry = nullptr;
  if (!pulled) GTEST_SKIP() << "the volume could not be pulled out: " << pullError;
  (void)stick.Unmount();  // already detached

  EXPECT_FALSE(form.isScanning());
  const ui::ScanNotice* notice = Control<ui::ScanNotice>(form, "scanNotice");
  EXPECT_TRUE(notice->text().contains("could not be read")) << notice->text().toStdString();
  EXPECT_TRUE(notice->details().join('\n').contains("Input/output error"))
      << notice->details().join('\n').toStdString();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return form.isDriveGone(static_cast<std::size_t>(line)); }, 10000));
}

}  // namespace
}  // namespace tarnwick
