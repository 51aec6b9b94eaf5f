// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the Restore's plan window as the user meets it: a stick hit by a
// shortcut virus (two decoy shortcuts, an encoded script, the folders they
// imitate hidden, and Windows' own hidden folder) scanned in the main window,
// the review opened from the notice, Restore clicked. Saves the picture:
//
//   tarnwick-restore-screenshot OUTPUT.png [FOLDER]
//
// FOLDER (default /tmp) gets the stick for the time of the picture; it needs
// user extended attributes. Runs on Qt's offscreen platform unless told otherwise.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <string>

#include "platform/native.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/widgets/scan_notice.h"
#include "ui/windows/main_window.h"

namespace {

using namespace tarnwick;

// The stick as the only volume.
class DemoVolumes final : public VolumeSource {
 public:
  explicit DemoVolumes(std::string stick) : stick_(std::move(stick)) {}
  std::vector<std::string> LogicalDriveRoots() override { return {stick_}; }
  bool VolumeInformation(const std::string&, std::string& label, std::string& fs) override {
    label = "KINGSTON";
    fs = "vfat";
    return true;
  }

 private:
  std::string stick_;
};

// Clicks Restore in the review and draws the plan window when it opens.
class PictureDialogs final : public ui::Dialogs {
 public:
  explicit PictureDialogs(QString output) : output_(std::move(output)) {}
  bool saved = false;

  void Information(QWidget*, const QString&) override {}
  void Error(QWidget*, const QString& text) override {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
  bool Confirm(QWidget*, const QString&) override { return false; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int ExecModal(QDialog& dialog) override {
    if (dialog.objectName() == QLatin1String("findingsDialog")) {
      dialog.findChild<QToolButton*>(QStringLiteral("restoreButton"))->click();
    } else if (dialog.objectName() == QLatin1String("restorePlanDialog")) {
      dialog.show();
      if (!QTest::qWaitForWindowExposed(&dialog)) return 0;
      QApplication::processEvents();
      saved = dialog.grab().save(output_);
      dialog.hide();
    }
    return 0;
  }

 private:
  QString output_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarnwick-restore-screenshot OUTPUT.png [FOLDER]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::SetUpApplication("1.0.0.14");
  QApplication application(argc, argv);

  testing::TempTree stick(argc > 2 ? argv[2] : "/tmp");
  testing::TempTree config(argc > 2 ? argv[2] : "/tmp");
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    if (family.name == "PerFolderShortcutsThroughCmdStart") family.build(stick);
  }
  // Windows' own hidden folder, which the Restore leaves as it is.
  stick.File("System Volume Information/IndexerVolumeGuid", "{guid}");
  stick.SetDos("System Volume Information", kAttrHidden | kAttrSystem);

  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  DemoVolumes volumes(stick.Root() + "/");
  PictureDialogs dialogs(QString::fromLocal8Bit(argv[1]));
  ui::AppServices services;
  services.fs = fs.get();
  services.time = time.get();
  services.volumes = &volumes;
  services.dialogs = &dialogs;
  services.ownVersion = [] {
    return ProgramIdentity{"Tarnwick", "1.0.0.14", "(C) The Tarnwick developers",
                           "https://tarnwick.example.org"};
  };
  services.applicationDataFolder = [&config] { return config.Root(); };

  ui::MainWindow window(services);
  window.start();
  window.findChild<QTimer*>(QStringLiteral("startupTimer"))->stop();  // no start-up windows
  window.show();
  window.findChild<QListWidget*>(QStringLiteral("driveList"))->item(0)->setSelected(true);
  QSignalSpy finished(&window, &ui::MainWindow::scanFinished);
  window.findChild<QToolButton*>(QStringLiteral("scanButton"))->click();
  if (!finished.wait(30000)) {
    std::fprintf(stderr, "the scan did not end\n");
    return 1;
  }
  QTest::mouseClick(window.findChild<ui::ScanNotice*>(QStringLiteral("scanNotice")),
                    Qt::LeftButton);
  if (!dialogs.saved) {
    std::fprintf(stderr, "the plan window was not drawn to %s\n", argv[1]);
    return 1;
  }
  return 0;
}
