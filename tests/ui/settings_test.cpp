// SPDX-License-Identifier: GPL-3.0-or-later
// The three filters between runs: read at start-up like clicks, written when the window closes.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ui/settings_file.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using testing::WindowFixture;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class Settings : public ::testing::Test {
 protected:
  std::string File() const { return fixture.config.Path("Tarnwick/settings.ini"); }
  TempTree drive;
  WindowFixture fixture{{&drive}};
};

TEST_F(Settings, NoFileStartsUntickedAndCloseWritesAllZeros) {
  ui::TForm1& form = fixture.Create();
  EXPECT_EQ(form.DataFolder, fixture.config.Path("Tarnwick"));
  EXPECT_TRUE(fixture.config.Exists("Tarnwick"));  // made at every start
  EXPECT_FALSE(form.cknosysfiles->isChecked() || form.cknofolder->isChecked() ||
               form.ckscanexeonly->isChecked());
  EXPECT_TRUE(form.lblsystem->isEnabled() && form.lblfolder->isEnabled());
  EXPECT_TRUE(form.close());
  EXPECT_EQ(Slurp(File()), "[Filter]\r\nExcludeSystem=0\r\nExcludeDirectories=0\r\nExeOnly=0\r\n");
}

TEST_F(Settings, AStoredFilterTicksItsBoxAndDimsItsCounter) {
  fixture.config.Dir("Tarnwick");
  Put(File(), "[FILTER]\r\nexcludedirectories = 1\r\n");
  ui::TForm1& form = fixture.Create();
  EXPECT_TRUE(form.cknofolder->isChecked());
  EXPECT_FALSE(form.lblfolderlabel->isEnabled());
  EXPECT_FALSE(form.lblfolder->isEnabled());
  EXPECT_FALSE(form.cknosysfiles->isChecked());
  EXPECT_TRUE(form.lblsystem->isEnabled());
}

TEST_F(Settings, ExecutableOnlySurvivesARestartAndOtherContentIsKept) {
  fixture.config.Dir("Tarnwick");
  Put(File(), "; my notes\n[Window]\nLeft=10\n[Filter]\nExeOnly=0\nExtra=yes\n");
  {
    ui::TForm1& form = fixture.Create();
    form.ckscanexeonly->click();
    EXPECT_TRUE(form.close());
  }
  EXPECT_EQ(Slurp(File()),
            "; my notes\n[Window]\nLeft=10\n[Filter]\nExeOnly=1\r\nExtra=yes\n"
            "ExcludeSystem=0\r\nExcludeDirectories=0\r\n");
  ui::TForm1& again = fixture.Create();
  EXPECT_TRUE(again.ckscanexeonly->isChecked());
  EXPECT_FALSE(again.cknosysfiles->isChecked());
}

TEST_F(Settings, AReadOnlyFileMakesEveryCloseFail) {
  fixture.config.Dir("Tarnwick");
  Put(File(), "[Filter]\r\nExeOnly=1\r\n");
  fixture.config.Chmod("Tarnwick/settings.ini", 0444);
  ui::TForm1& form = fixture.Create();
  form.show();
  const QString expected = QString::fromStdString("error: Unable to write to " + File() + ".");
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(form.close());
  EXPECT_THAT(fixture.dialogs.shown, ::testing::ElementsAre(expected, expected));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Slurp(File()), "[Filter]\r\nExeOnly=1\r\n");
  // Writable again: the next close succeeds.
  fixture.config.Chmod("Tarnwick/settings.ini", 0644);
  EXPECT_TRUE(form.close());
}

TEST_F(Settings, ACloseDuringAScanWritesNothing) {
  ui::TForm1& form = fixture.Create();
  form.lbdrives->item(0)->setSelected(true);
  bool closed = true;
  QTimer::singleShot(0, &form, [&] { closed = form.close(); });
  form.btnscanClick();
  EXPECT_FALSE(closed);
  EXPECT_FALSE(fixture.config.Exists("Tarnwick/settings.ini"));
}

TEST(DataFolder, FallsBackToTheHomeFolderNeverTheRoot) {
  EXPECT_EQ(ui::DataFolderFor("/home/a/.config/", "/home/a"), "/home/a/.config/Tarnwick");
  EXPECT_EQ(ui::DataFolderFor("", "/home/a/"), "/home/a/Tarnwick");
  EXPECT_EQ(ui::DataFolderFor("", ""), "Tarnwick");
  EXPECT_EQ(ui::DataFolderFor("C:\\Users\\a\\AppData\\Roaming\\", "", '\\'),
            "C:\\Users\\a\\AppData\\Roaming\\Tarnwick");
  EXPECT_EQ(ui::DataFolderFor("", "C:\\Users\\a", '\\'), "C:\\Users\\a\\Tarnwick");
}

}  // namespace
}  // namespace tarnwick
