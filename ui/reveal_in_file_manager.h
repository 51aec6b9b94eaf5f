// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open Containing Folder: shows an entry in the desktop's file manager.

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace tarnwick::ui {

// How the program reaches the desktop; the program entry gives the real calls,
// tests their own. An empty call is one the desktop does not answer.
struct DesktopCalls {
  // org.freedesktop.FileManager1.ShowItems(uris, startupId) on the session bus;
  // true when the file manager took the call.
  std::function<bool(const QStringList& uris, const QString& startupId)> showItems;
  // Starts `program` with exactly these arguments, no shell between; true when it started.
  std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
};

// The calls that reach this machine's desktop (on Linux the session bus and programs on the PATH).
DesktopCalls SystemDesktopCalls();

enum class FileManagerKind {
  kFreedesktop,  // ShowItems over D-Bus, else xdg-open of the folder
  kExplorer,     // explorer.exe /select,<path>
#ifdef _WIN32
  kThisSystem = kExplorer,
#else
  kThisSystem = kFreedesktop,
#endif
};

// Shows the folder holding the entry at `path` (bytes as the row keeps them),
// with the entry selected where the file manager can; false when nothing answered.
bool RevealInFileManager(const std::string& path, const DesktopCalls& calls,
                         FileManagerKind kind = FileManagerKind::kThisSystem);

}  // namespace tarnwick::ui
