// SPDX-License-Identifier: GPL-3.0-or-later
// The three filters between runs: read at start-up like clicks, written when the window closes.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/data_folder.h"
#include "ui/settings_file.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

// Checks the filter settings by exact bytes: a test may plant a settings.ini, then starts a window
// on a temporary config folder, looks at its boxes and counters, closes it and reads the file
// back. The fixture ties the window to that folder, so a second Create in the same test acts as a
// restart. The last test needs no window and checks how the data folder's path is put together.
std::string Slurp(const std::string& path) {
  // Binary mode keeps "\r\n" as it is on every platform. A missing file reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const std::string& path, const std::string& bytes) {
  // Replaces the whole file and closes it at once. The folder must exist already, which is why
  // tests call Dir first.
  std::ofstream(path, std::ios::binary) << bytes;
}

class Settings : public ::testing::Test {
 protected:
  std::string File() const { return fixture.config.Path("Tarnwick/settings.ini"); }
  TempTree drive;
  // Takes the address of drive, so drive has to be declared first; it also outlives the fixture.
  WindowFixture fixture{{&drive}};
};

TEST_F(Settings, NoFileStartsUntickedAndCloseWritesAllZeros) {
  ui::MainWindow& form = fixture.Create();
  EXPECT_EQ(form.dataFolder(), fixture.config.Path("Tarnwick"));
  EXPECT_TRUE(fixture.config.Exists("Tarnwick"));  // made at every start
  // Joined with ||, the check fails if even one box is ticked.
  EXPECT_FALSE(Control<QCheckBox>(form, "excludeSystemBox")->isChecked() ||
               Control<QCheckBox>(form, "excludeDirectoriesBox")->isChecked() ||
               Control<QCheckBox>(form, "executableOnlyBox")->isChecked());
  EXPECT_TRUE(Control<QLabel>(form, "systemCounter")->isEnabled() &&
              Control<QLabel>(form, "directoriesCounter")->isEnabled());
  EXPECT_TRUE(form.close());
  EXPECT_EQ(Slurp(File()), "[Filter]\r\nExcludeSystem=0\r\nExcludeDirectories=0\r\nExeOnly=0\r\n");
}

TEST_F(Settings, AStoredFilterTicksItsBoxAndDimsItsCounter) {
  fixture.config.Dir("Tarnwick");
  // The section's capitals, the key's small letters and the spaces around "=" differ from what a
  // close writes, so this also pins a lenient reading. The absent keys leave their boxes unticked.
  Put(File(), "[FILTER]\r\nexcludedirectories = 1\r\n");
  ui::MainWindow& form = fixture.Create();
  EXPECT_TRUE(Control<QCheckBox>(form, "excludeDirectoriesBox")->isChecked());
  EXPECT_FALSE(Control<QLabel>(form, "directoriesCaption")->isEnabled());
  EXPECT_FALSE(Control<QLabel>(form, "directoriesCounter")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(form, "excludeSystemBox")->isChecked());
  EXPECT_TRUE(Control<QLabel>(form, "systemCounter")->isEnabled());
}

TEST_F(Settings, ExecutableOnlySurvivesARestartAndOtherContentIsKept) {
  fixture.config.Dir("Tarnwick");
  Put(File(), "; my notes\n[Window]\nLeft=10\n[Filter]\nExeOnly=0\nExtra=yes\n");
  {
    ui::MainWindow& form = fixture.Create();
    Control<QCheckBox>(form, "executableOnlyBox")->click();
    EXPECT_TRUE(form.close());
  }
  // ExeOnly changes in its place and gets "\r\n", while untouched lines keep their "\n". The two
  // missing keys are added after Extra=yes, at the end of the section.
  EXPECT_EQ(Slurp(File()),
            "; my notes\n[Window]\nLeft=10\n[Filter]\nExeOnly=1\r\nExtra=yes\n"
            "ExcludeSystem=0\r\nExcludeDirectories=0\r\n");
  ui::MainWindow& again = fixture.Create();
  EXPECT_TRUE(Control<QCheckBox>(again, "executableOnlyBox")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(again, "excludeSystemBox")->isChecked());
}

TEST_F(Settings, AReadOnlyFileMakesEveryCloseFail) {
  fixture.config.Dir("Tarnwick");
  Put(File(), "[Filter]\r\nExeOnly=1\r\n");
  fixture.config.Chmod("Tarnwick/settings.ini", 0444);
  ui::MainWindow& form = fixture.Create();
  // Shown first, so that isVisible below proves the refused close left the window open.
  form.show();
  const QString expected = QString::fromStdString("error: Unable to write to " + File() + ".");
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(form.close());
  // Two closes give two messages: the error is not reported just once.
  EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre(expected, expected));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Slurp(File()), "[Filter]\r\nExeOnly=1\r\n");
  // Writable again: the next close succeeds.
  fixture.config.Chmod("Tarnwick/settings.ini", 0644);
  EXPECT_TRUE(form.close());
}

TEST_F(Settings, ACloseDuringAScanWritesNothing) {
  ui::MainWindow& form = fixture.Create();
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  // Holding before the click keeps the scan from finishing, and SomeoneWaits tells that it has
  // reached the held file system.
  fixture.fs.Hold();
  QTest::mouseClick(Control<QToolButton>(form, "scanButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.fs.SomeoneWaits(); }, 10000));
  EXPECT_FALSE(form.close());
  // No file was planted, so its mere existence would show a write.
  EXPECT_FALSE(fixture.config.Exists("Tarnwick/settings.ini"));
  // The spy is made before Release so that it cannot miss the end. Waiting for it keeps the
  // fixture from being torn down in mid-scan.
  QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
  fixture.fs.Release();
  EXPECT_TRUE(finished.wait(60000));
}

// The first folder is used unless empty, then the second, and a trailing separator is not doubled.
// With both empty the result is the relative "Tarnwick", not "/Tarnwick".
TEST(DataFolder, FallsBackToTheHomeFolderNeverTheRoot) {
  EXPECT_EQ(platform::DataFolderFor("/home/a/.config/", "/home/a"), "/home/a/.config/Tarnwick");
  EXPECT_EQ(platform::DataFolderFor("", "/home/a/"), "/home/a/Tarnwick");
  EXPECT_EQ(platform::DataFolderFor("", ""), "Tarnwick");
  EXPECT_EQ(platform::DataFolderFor("C:\\Users\\a\\AppData\\Roaming\\", "", '\\'),
            "C:\\Users\\a\\AppData\\Roaming\\Tarnwick");
  EXPECT_EQ(platform::DataFolderFor("", "C:\\Users\\a", '\\'), "C:\\Users\\a\\Tarnwick");
}

}  // namespace
}  // namespace tarnwick
