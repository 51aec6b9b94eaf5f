// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick: the desktop program.
//
// Map of the program:
//   ui/windows/    the main window and the autorun, file information and Security Center windows
//   ui/widgets/    the controls they are built of, the result list's model and the skin
//   ui/resources/  the pictures: SVG files compiled in, and the two drawn in code
//   ui/            the seams: services, dialogs, settings file, export, path text
//   core/          the scan walk, rows, texts and formats, without any window
//   platform/      file-system and OS services: posix/ on Linux, win32/ on Windows

#include <QApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/native.h"
#include "platform/unhide_journal_file.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "platform/data_folder.h"
#include "ui/dialogs.h"
#include "ui/settings_file.h"
#include "ui/translations.h"
#include "ui/watcher/session_watcher.h"
#include "ui/watcher/watch_at_login.h"
#include "ui/windows/main_window.h"

namespace {

using namespace tarnwick;

// Qt ends the process when no display can be opened; say so in one line and
// leave with status 1 instead of aborting.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr,
               "tarnwick: cannot open a display (%s); start it under xvfb-run or "
               "set DISPLAY\n",
               qgetenv("DISPLAY").isEmpty() ? "DISPLAY is not set" : "no answer");
  (void)message;
  std::_Exit(1);
}

// The version resource where the system keeps one; otherwise what the build says.
ProgramIdentity OwnVersion() {
  if (std::optional<ProgramIdentity> resource = platform::OwnVersionResource()) return *resource;
  return {"Tarnwick", TARNWICK_VERSION, TARNWICK_COPYRIGHT, TARNWICK_WEBSITE};
}

std::array<int, 4> WorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

// Where each path given is; a path that cannot be found or is on no volume
// that can be scanned ends the process with status 1 before any window opens.
std::vector<platform::PathPlace> PlacesOf(const std::vector<std::string>& paths) {
  std::vector<platform::PathPlace> places;
  for (const std::string& path : paths) {
    const std::optional<platform::PathPlace> place = platform::PlaceOfPath(path);
    const char* why = !place ? "no such file or folder"
                      : place->folder.empty() && place->volume.root.empty()
                          ? "it is on no volume that can be scanned"
                          : nullptr;
    if (why) {
      std::fprintf(stderr, "tarnwick: cannot open '%s': %s\n", path.c_str(), why);
      std::exit(1);
    }
    places.push_back(*place);
  }
  return places;
}

// --watch-at-login: the setting and the autostart entry, and one line saying what was done.
int SetWatchAtLogin(FileSystem& fs, bool on, const std::string& settingsPath) {
  const std::string autostart = ui::WatchAutostartPath(platform::ApplicationDataFolder());
  try {
    ui::SetWatchAtLogin(fs, on, settingsPath, autostart,
                        QCoreApplication::applicationFilePath().toStdString());
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "tarnwick: %s\n", error.what());
    return 1;
  }
  std::printf(on ? "tarnwick: the watcher starts with each session from now on (%s)\n"
                 : "tarnwick: the watcher no longer starts with the session (%s)\n",
              autostart.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ui::SetUpApplication(TARNWICK_VERSION);
  ui::AnswerHelpOrVersion(argc, argv);
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  QApplication application(argc, argv);
  qInstallMessageHandler(previous);
  ui::InstallUserLanguage();
  const ui::StartArguments arguments = ui::ReadStartArguments(application, argc, argv);
  std::setlocale(LC_TIME, "");
  platform::PrepareForDeepWalks();
  if (arguments.watch || arguments.watchAtLogin) {
    const auto fs = platform::NewFileSystem();
    const char delimiter = fs->PathDelimiter();
    const std::string settingsPath = platform::DataFolderFor(platform::ApplicationDataFolder(),
                                                             platform::HomeFolder(), delimiter) +
                                     delimiter + ui::kSettingsFileName;
    if (arguments.watch) return ui::RunSessionWatcher(settingsPath, arguments.atLogin);
    return SetWatchAtLogin(*fs, *arguments.watchAtLogin, settingsPath);
  }
  const std::vector<platform::PathPlace> places = PlacesOf(arguments.paths);

  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  const auto volumes = platform::NewVolumeSource();
  ui::ScreenDialogs dialogs;
  const auto loader = platform::NewModuleLoader();
  WscApi wscApi(*loader);

  ui::AppServices services;
  services.fs = fs.get();
  services.time = time.get();
  services.volumes = volumes.get();
  services.dialogs = &dialogs;
  services.ownVersion = OwnVersion;
  services.applicationDataFolder = platform::ApplicationDataFolder;
  services.unhideJournalPath = platform::UnhideJournalPath;
  services.homeFolder = platform::HomeFolder;
  services.osMajorVersion = platform::OsMajorVersion;
  services.wscApi = &wscApi;
  services.workArea = WorkArea;
  services.desktop = ui::SystemDesktopCalls();
  services.followVolumes = true;
  services.hiddenEntries = [](const std::string& root) {
    return platform::HiddenEntriesAt(root).visibility;
  };

  ui::MainWindow window(services);
  window.start();
  if (!places.empty()) window.pickAndScan(places);
  window.show();
  return QApplication::exec();
}
