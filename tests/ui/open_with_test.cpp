// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the window with paths, as a file manager's "Open With" does: file
// URLs read as local paths, the volumes that hold the paths picked, a folder
// on a line of its own as its own root, and the scan run once the window is up.
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/native.h"
#include "ui/start_arguments.h"
#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

TEST(StartArguments, FileUrlsAreReadAsLocalPathsInBytes) {
  const struct {
    const char* argument;
    std::optional<std::string> path;
  } cases[] = {
      {"/media/anna/STICK", "/media/anna/STICK"},
      {"relative/folder", "relative/folder"},
      {"file:///media/anna/USB%20STICK/", "/media/anna/USB STICK/"},
      {"FILE://localhost/media/x", "/media/x"},
      // A name that is not UTF-8 keeps its bytes.
      {"file:///media/caf%E9", "/media/caf\xe9"},
      {"file:///a%2", "/a%2"},
      {"file:///a?query#part", "/a"},
      {"file://otherhost/share", std::nullopt},
      {"https://example.org/", std::nullopt},
      {"smb://server/share", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::LocalPathOfArgument(c.argument), c.path) << c.argument;
}

TEST(OpenWith, AFolderIsScannedAsItsOwnRootAndAFilePicksItsVolume) {
  TempTree volume;
  TempTree other;
  if (!testing::UserXattrsWork(volume.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  volume.Dir("inner");
  volume.File("inner/hidden.txt");
  volume.SetDos("inner/hidden.txt", 0x02);
  volume.File("outside.txt");
  volume.SetDos("outside.txt", 0x02);
  other.File("file.txt");
  WindowFixture fixture({&volume, &other});
  fixture.form = std::make_unique<ui::MainWindow>(fixture.services);
  ui::MainWindow& form = *fixture.form;
  form.start();

  platform::PathPlace folder;
  folder.folder = volume.Path("inner") + "/";
  folder.volume = fixture.roots.drives[0];
  platform::PathPlace file;  // a file stands for the volume that holds it
  file.volume = fixture.roots.drives[1];
  form.pickAndScan({folder, file});

  auto* list = Control<QListWidget>(form, "driveList");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(form.drives()[2].root, volume.Path("inner") + "/");
  EXPECT_EQ(form.drives()[2].label, "VOL0");
  EXPECT_FALSE(list->item(0)->isSelected());
  EXPECT_TRUE(list->item(1)->isSelected());
  EXPECT_TRUE(list->item(2)->isSelected());

  // The scan starts on its own once the start-up check has run.
  QSignalSpy finished(&form, &ui::MainWindow::scanFinished);
  ASSERT_TRUE(finished.wait(60000)) << "no scan ran";
  const auto* model = Control<ui::ResultModel>(form, "resultModel");
  ASSERT_EQ(model->rowCount(), 1) << "only the folder, not its whole volume, is scanned";
  EXPECT_EQ(model->pathBytes(0), volume.Path("inner/hidden.txt"));
}

TEST(OpenWith, APathIsPlacedOnTheVolumeThatHoldsIt) {
  TempTree tree;
  tree.Dir("sub");
  tree.File("sub/f.txt");
  const auto folder = platform::PlaceOfPath(tree.Path("sub") + "/../sub");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->folder, tree.Path("sub") + "/");
  const auto file = platform::PlaceOfPath(tree.Path("sub/f.txt"));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->folder, "");
  EXPECT_EQ(file->volume.root, folder->volume.root);
  if (!file->volume.root.empty()) {
    EXPECT_TRUE(tree.Root().starts_with(file->volume.root));
  }
  EXPECT_FALSE(platform::PlaceOfPath(tree.Path("missing")).has_value());
}

}  // namespace
}  // namespace tarnwick
