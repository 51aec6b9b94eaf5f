// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick: the desktop program.
//
// Map of the program:
//   ui/Unit1         the main window TForm1: drives, filters, scan, results, actions
//   ui/autorun       the window of autorun.inf files found at drive roots
//   ui/fileinfo      one entry's size, times, flags and version strings
//   ui/centerstatus  the Security Center status window
//   core/            the scan walk, rows, texts and formats, without any window
//   platform/        file-system and OS services: posix/ on Linux, win32/ on Windows

#include <QApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/native.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/dialogs.h"

namespace {

using namespace tarnwick;

// Qt ends the process when no display can be opened; say so in one line and
// leave with status 1 instead of aborting.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "tarnwick: cannot open a display (%s); start it under xvfb-run or "
               "set DISPLAY\n", qgetenv("DISPLAY").isEmpty() ? "DISPLAY is not set" : "no answer");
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

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName("Tarnwick");
  QApplication::setApplicationVersion(TARNWICK_VERSION);
  ui::AnswerHelpOrVersion(argc, argv);
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  QApplication application(argc, argv);
  qInstallMessageHandler(previous);
  ui::RefuseUnknownArguments(application);
  std::setlocale(LC_TIME, "");
  QApplication::setApplicationDisplayName("Tarnwick");
  QGuiApplication::setDesktopFileName("org.tarnwick.tarnwick");
  platform::PrepareForDeepWalks();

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
  services.homeFolder = platform::HomeFolder;
  services.osMajorVersion = platform::OsMajorVersion;
  services.wscApi = &wscApi;
  services.workArea = WorkArea;
  services.hiddenEntries = [](const std::string& root) {
    return platform::HiddenEntriesAt(root).visibility;
  };

  ui::TForm1 form(services);
  form.FormCreate();
  form.show();
  return QApplication::exec();
}
