// SPDX-License-Identifier: GPL-3.0-or-later
// Window captions as the platform window carries them: exactly the text each
// window sets, with nothing appended, and the message boxes' "Tarnwick".
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/dialogs.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/security_center_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using testing::WindowFixture;

// The title of the shown window's platform window.
QString ShownTitle(QWidget& window) {
  // A widget may have no platform window before it is shown, so show() comes first; the wait then
  // lets the window system expose it before the title is read.
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  // With no platform window the result is an empty string, which fails the caller's comparison
  // instead of crashing on a null handle.
  return window.windowHandle() ? window.windowHandle()->title() : QString();
}

TEST(Captions, EveryWindowShowsExactlyItsOwnCaption) {
  TempTree tree;
  tree.File("a.txt");
  WindowFixture fixture({&tree});
  ui::MainWindow& main = fixture.Create();
  EXPECT_EQ(ShownTitle(main), "Tarnwick V1.0.0.14, (C) Test-https://t");

  std::vector<std::string> files;
  ui::AutorunDialog autorun(fixture.services, &main);
  autorun.setFiles(files);
  EXPECT_EQ(ShownTitle(autorun), "Autorun.inf files found!");

  ui::FileInfoDialog info(fixture.fs, fixture.time, &main);
  info.showEntry(tree.Path("a.txt"));
  EXPECT_EQ(ShownTitle(info), QString::fromStdString("Fileinfo for file " + tree.Path("a.txt")));

  ui::SecurityCenterDialog status(main.securityCenter(), &main);
  EXPECT_EQ(ShownTitle(status), "Windows Security Center Status");
}

TEST(Captions, MessageBoxesAreCalledTarnwick) {
  QWidget owner;
  owner.show();
  QString title;
  // Queued before Error() is called, because Error() holds this function until its box is closed.
  // The lambda runs from the box's own event loop, copies the title while the platform window
  // still exists, then accepts the box so that Error() returns.
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        // Falls back to the widget's own title where the box has no platform window.
        title = box->windowHandle() ? box->windowHandle()->title() : box->windowTitle();
        box->accept();
      }
    }
  });
  ui::ScreenDialogs dialogs;
  dialogs.Error(&owner, "Something failed.");
  EXPECT_EQ(title, "Tarnwick");
}

}  // namespace
}  // namespace tarnwick
