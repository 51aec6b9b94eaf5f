// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window on a dark palette (Fusion style) after a scan of a
// small USB-stick tree with hidden and system entries, and saves the picture:
//
//   tarnwick-dark-screenshot OUTPUT.png [FOLDER]
//
// FOLDER (default /tmp/demo) gets a fresh USBSTICK tree; it needs user
// extended attributes. Runs on Qt's offscreen platform unless told otherwise.
#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <sys/xattr.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "palettes.h"
#include "platform/native.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/windows/main_window.h"

namespace {

using namespace tarnwick;

// Fills a demo tree from a table, opens the main window on it, drives the window by object name
// through one scan and saves a grab of the result. The file system and clock come from the
// platform layer, while the drive list is made up so that the tree passes for a stick. The
// window's data folder is set beside the tree. The exit code is 0 when the picture is saved, 2 for
// missing arguments and 1 for a failed attribute, scan or save.
struct DemoEntry {
  const char* path;  // a trailing slash makes a folder
  std::uint32_t attributes;
  std::size_t size;
};

constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem;
// A folder must stand before the files in it: opening a file for writing does not create its
// parent. Twelve of the fourteen entries carry attributes; the two with 0 stay plain.
const DemoEntry kDemo[] = {
    {"Thumbs.db", H | S, 0},
    {"Photos/", H, 0},
    {"Photos/2024 Holiday/", 0, 0},
    {"Photos/2024 Holiday/sunset.jpg", H, 2210000},
    {"desktop.ini", H | S, 0},
    {"autorun.inf", H, 97},
    {"RECYCLER/", H | S, 0},
    {"RECYCLER/S-1-5-21/", H | S, 0},
    {"RECYCLER/S-1-5-21/svchost.exe", H | S, 123456},
    {"RECYCLER/S-1-5-21/x.dll", H | S, 40960},
    {"Documents/", H, 0},
    {"Documents/cv.docx", H, 0},
    {"System Volume Information/", H | S, 0},
    {"notes.txt", 0, 1200},
};

bool MakeDemo(const std::filesystem::path& root) {
  std::error_code error;
  // An error here is ignored, but create_directories below throws if the folder cannot be made.
  std::filesystem::remove_all(root, error);
  std::filesystem::create_directories(root);
  for (const DemoEntry& entry : kDemo) {
    std::string relative = entry.path;
    const bool folder = relative.back() == '/';
    if (folder) relative.pop_back();
    const std::filesystem::path path = root / relative;
    if (folder) {
      std::filesystem::create_directories(path);
    } else {
      // The temporary stream closes at the end of the statement, so the file exists at its full
      // size before its attribute is set.
      std::ofstream(path) << std::string(entry.size, 'x');
    }
    if (entry.attributes == 0) continue;
    char text[16];
    // The longest value is "0x", eight digits and the terminator, 11 bytes, so 16 are enough. The
    // attribute is stored without the terminator, as strlen leaves it out.
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(entry.attributes));
    if (::lsetxattr(path.c_str(), "user.DOSATTRIB", text, std::strlen(text), 0) != 0) {
      std::perror(("user.DOSATTRIB on " + path.string()).c_str());
      return false;
    }
  }
  return true;
}

// The drive list of the picture: the demo stick among two other volumes.
class DemoVolumes final : public VolumeSource {
 public:
  explicit DemoVolumes(std::string stick) : stick_(std::move(stick)) {}
  // The stick's index, 2, is the row that main selects in the drive list.
  std::vector<std::string> LogicalDriveRoots() override { return {"/", "/home/", stick_}; }
  bool VolumeInformation(const std::string& root, std::string& label, std::string& fs) override {
    // The comparison is exact, so the stick's root must be given with its trailing slash, as in
    // "/tmp/demo/USBSTICK/".
    label = root == stick_ ? "USBSTICK" : "";
    fs = root == stick_ ? "vfat" : "ext4";
    return true;
  }

 private:
  std::string stick_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarnwick-dark-screenshot OUTPUT.png [FOLDER]\n");
    return 2;
  }
  // This must come before the QApplication, whose constructor picks the platform plugin. A value
  // already set wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::SetUpApplication("1.0.0.14");
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(testing::MakePalette(testing::kDarkPalettes[0]));

  const std::filesystem::path folder = argc > 2 ? argv[2] : "/tmp/demo";
  const std::filesystem::path stick = folder / "USBSTICK";
  if (!MakeDemo(stick)) return 1;

  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  DemoVolumes volumes(stick.string() + "/");
  ui::ScreenDialogs dialogs;
  ui::AppServices services;
  // The services hold plain pointers. Their owners are declared before the window and so are
  // destroyed after it.
  services.fs = fs.get();
  services.time = time.get();
  services.volumes = &volumes;
  services.dialogs = &dialogs;
  services.ownVersion = [] {
    return ProgramIdentity{"Tarnwick", "1.0.0.14", "(C) The Tarnwick developers",
                           "https://tarnwick.example.org"};
  };
  services.applicationDataFolder = [folder] { return (folder / "config").string(); };

  ui::MainWindow window(services);
  window.start();
  window.findChild<QTimer*>(QStringLiteral("startupTimer"))->stop();  // no autorun window
  window.show();

  auto* drives = window.findChild<QListWidget*>(QStringLiteral("driveList"));
  drives->item(2)->setSelected(true);
  // The spy connects before the click starts the scan; wait then runs the event loop for up to 30
  // seconds.
  QSignalSpy finished(&window, &ui::MainWindow::scanFinished);
  window.findChild<QToolButton*>(QStringLiteral("scanButton"))->click();
  if (!finished.wait(30000)) {
    std::fprintf(stderr, "the scan did not end\n");
    return 1;
  }
  // Two rows selected, as a user about to unhide them.
  auto* results = window.findChild<QTreeView*>(QStringLiteral("resultView"));
  // Rows count from 0, so the results need at least seven rows. Select without Clear lets the
  // second row join the first.
  for (const int row : {5, 6}) {
    results->selectionModel()->select(results->model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  results->setFocus();
  // Handles the pending selection, focus and layout events before the grab.
  QApplication::processEvents();
  // No format is passed, so Qt takes it from the file name's suffix.
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  // Just the two subfolders made for the run go; FOLDER itself may hold other things. After an
  // early return the tree stays until the next run clears it.
  std::filesystem::remove_all(stick);
  std::filesystem::remove_all(folder / "config");
  return 0;
}
