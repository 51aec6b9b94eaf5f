// SPDX-License-Identifier: GPL-3.0-or-later
// Open Containing Folder: the exact desktop calls and their arguments, and the
// row menu that offers it, with the desktop replaced by a recorder.
#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "ui/reveal_in_file_manager.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using testing::TempTree;
using testing::WindowFixture;

// A desktop that answers as told and writes down every call, one line each.
struct RecordedDesktop {
  std::optional<bool> busAnswers;  // no value: no session bus at all
  // Read when the call is made, so a test may change it after handing out the calls.
  bool programStarts = true;
  QStringList calls;

  // The functions keep a pointer to this recorder, so it must stay where it is for as long as they
  // may be called. Whether showItems exists is settled here by busAnswers having a value; what it
  // answers is read at each call.
  ui::DesktopCalls Calls() {
    ui::DesktopCalls desktop;
    if (busAnswers) {
      desktop.showItems = [this](const QStringList& uris, const QString& startupId) {
        // An empty startup id leaves the bare brackets seen in the expected lines.
        calls << "ShowItems " + uris.join(' ') + " [" + startupId + "]";
        return *busAnswers;
      };
    }
    desktop.startProgram = [this](const QString& program, const QStringList& arguments) {
      calls << program + " | " + arguments.join(" | ");
      return programStarts;
    };
    return desktop;
  }
};

// The whole list of calls is compared, so a needless fallback fails a case just as a missing one
// does. Each case must also report success, even where the bus said no and the program had to step
// in.
TEST(RevealInFileManager, CallsTheDesktopWithTheseArguments) {
  const struct {
    const char* name;
    // Raw bytes: the single byte e9 is not UTF-8 and must reach the URI as %E9, not as the %C3%A9
    // of a re-encoded letter.
    std::string path;
    std::optional<bool> busAnswers;
    // Passed in by the case and not taken from the platform, so both kinds are tested on either
    // system. The last case has a bus that answers, yet Explorer is started without asking it.
    ui::FileManagerKind kind;
    QStringList calls;
  } cases[] = {
      {"the file manager shows the entry",
       "/media/USB/caf\xe9 1.txt",
       true,
       ui::FileManagerKind::kFreedesktop,
       {"ShowItems file:///media/USB/caf%E9%201.txt []"}},
      {"no file manager on the bus: the folder opens",
       "/media/USB/caf\xe9 1.txt",
       false,
       ui::FileManagerKind::kFreedesktop,
       {"ShowItems file:///media/USB/caf%E9%201.txt []", "xdg-open | file:///media/USB"}},
      {"no session bus",
       "/media/USB/x",
       std::nullopt,
       ui::FileManagerKind::kFreedesktop,
       {"xdg-open | file:///media/USB"}},
      {"a folder named like an option stays a folder",
       "/media/-rf/--help",
       false,
       ui::FileManagerKind::kFreedesktop,
       {"ShowItems file:///media/-rf/--help []", "xdg-open | file:///media/-rf"}},
      {"an entry in the root",
       "/x",
       std::nullopt,
       ui::FileManagerKind::kFreedesktop,
       {"xdg-open | file:///"}},
      {"Explorer selects the entry",
       "C:\\Users\\anna\\my file.txt",
       std::nullopt,
       ui::FileManagerKind::kExplorer,
       {"explorer.exe | /select, | C:\\Users\\anna\\my file.txt"}},
      {"Explorer gets backslashes",
       "C:/dir/a",
       true,
       ui::FileManagerKind::kExplorer,
       {"explorer.exe | /select, | C:\\dir\\a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case, since the calls pile up.
    RecordedDesktop desktop;
    desktop.busAnswers = c.busAnswers;
    EXPECT_TRUE(ui::RevealInFileManager(c.path, desktop.Calls(), c.kind));
    EXPECT_EQ(desktop.calls, c.calls);
  }
}

TEST(RevealInFileManager, SaysSoWhenNothingAnswers) {
  RecordedDesktop desktop;
  desktop.busAnswers = false;
  desktop.programStarts = false;
  EXPECT_FALSE(ui::RevealInFileManager("/m/x", desktop.Calls(), ui::FileManagerKind::kFreedesktop));
  EXPECT_FALSE(ui::RevealInFileManager("C:\\x", desktop.Calls(), ui::FileManagerKind::kExplorer));
  // With neither function set there is nothing to call, and the answer must still be a plain
  // false.
  EXPECT_FALSE(ui::RevealInFileManager("/m/x", {}, ui::FileManagerKind::kFreedesktop));
}

TEST(RevealInFileManager, TheRowMenuOffersItAboveTheOldItemsForTheRowShown) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  // Two bytes against four in a.txt, so an ascending sort by size puts this file in row 0.
  tree.File("dir/b.txt", "bb");
  tree.SetDos("dir/b.txt", kAttrHidden);
  tree.File("a.txt", "aaaa");
  tree.SetDos("a.txt", kAttrHidden);
  WindowFixture fixture({&tree});
  RecordedDesktop desktop;
  // Must have a value before Calls, which otherwise leaves showItems out.
  desktop.busAnswers = true;
  fixture.services.desktop = desktop.Calls();
  ui::MainWindow& form = fixture.Create();
  QStringList items;
  // Separators are written as a dash, so the check covers the grouping as well as the order.
  for (const QAction* action : Control<QMenu>(form, "entryMenu")->actions())
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_THAT(items, ElementsAre("Open Containing Folder", "Copy Path", "-", "File Information",
                                 "-", "Close this menu"));

  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  auto* model = Control<ui::ResultModel>(form, "resultModel");
  ASSERT_EQ(model->rowCount(), 2);
  // Sorts the model directly, without a header click. The row selected next is the row as shown,
  // whichever file the scan found first.
  model->sort(ui::ResultModel::kSize, Qt::AscendingOrder);  // b.txt first
  Control<ui::ResultListView>(form, "resultView")
      ->selectionModel()
      ->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Control<QAction>(form, "openFolderAction")->trigger();
  // The path is joined on without escaping, so this holds while the temp path has no character
  // that a URI must escape. Its leading slash makes the third one after file:.
  EXPECT_EQ(desktop.calls, QStringList{"ShowItems file://" +
                                       QString::fromStdString(tree.Path("dir/b.txt")) + " []"});
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());

  // The functions already handed out see the new answers, so the same row now fails on the bus and
  // again on the program.
  desktop.busAnswers = false;
  desktop.programStarts = false;
  Control<QAction>(form, "openFolderAction")->trigger();
  EXPECT_THAT(fixture.dialogs.shown, ElementsAre("error: No file manager could show the folder."));
}

}  // namespace
}  // namespace tarnwick
