// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reveal_in_file_manager.h"

#include <QProcess>

#include "ui/path_transfer.h"

#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace tarnwick::ui {

namespace {

#ifndef _WIN32
// A file manager that hangs must not hold the window for long.
constexpr int kShowItemsTimeoutMs = 5000;

bool CallShowItems(const QStringList& uris, const QString& startupId) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // A plain method call: an interface object would first ask the file manager
  // to describe itself, a second round trip.
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << uris << startupId;
  return bus.call(call, QDBus::Block, kShowItemsTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
#endif

// The folder part of `path`: everything before the last delimiter, "/" for an entry in the root.
std::string FolderOf(const std::string& path, char delimiter) {
  const std::size_t last = path.find_last_of(delimiter);
  if (last == std::string::npos) return path;
  return last == 0 ? path.substr(0, 1) : path.substr(0, last);
}

}  // namespace

DesktopCalls SystemDesktopCalls() {
  DesktopCalls calls;
#ifndef _WIN32
  calls.showItems = CallShowItems;
#endif
  calls.startProgram = [](const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
  };
  return calls;
}

bool RevealInFileManager(const std::string& path, const DesktopCalls& calls, FileManagerKind kind) {
  if (kind == FileManagerKind::kExplorer) {
    if (!calls.startProgram) return false;
    // "/select," and the path as two arguments: Explorer reads them as one
    // switch, and the path is quoted by the process start as needed.
    QString native = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    native.replace('/', '\\');
    return calls.startProgram(QStringLiteral("explorer.exe"), {QStringLiteral("/select,"), native});
  }
  const QString url = QString::fromLatin1(FileUrl(path));
  if (calls.showItems && calls.showItems({url}, QString())) return true;
  if (!calls.startProgram) return false;
  // The folder as a file URL: it carries any bytes, and a name that starts
  // with '-' cannot be read as an option.
  return calls.startProgram(QStringLiteral("xdg-open"),
                            {QString::fromLatin1(FileUrl(FolderOf(path, '/')))});
}

}  // namespace tarnwick::ui
