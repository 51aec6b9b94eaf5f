// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/watcher/watch_at_login.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

#include "core/ini_document.h"
#include "platform/files.h"

namespace tarnwick::ui {

namespace {

// Keeps the choice to watch from login in two places: a setting in the ini file and an autostart
// entry that runs the program. ReadBytes yields an empty string for a file it cannot open, so
// WatchAtLoginSetting then answers off. SetWatchAtLogin parses the file, changes the one key and
// writes the whole text back, then creates or removes the entry. Failed writes surface as
// exceptions from Replace.
std::string ReadBytes(const std::string& path) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Replace(const std::string& path, const std::string& bytes) {
  if (platform::ReplaceFileContents(path, bytes).status !=
      platform::FileWriteResult::Status::kWritten) {
    throw std::runtime_error("Unable to write to " + path);
  }
}

// Gives "/a" for "/a/b.ini" and an empty string for a name without a slash.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

bool WatchAtLoginSetting(const std::string& settingsPath) {
  return IniDocument::Parse(ReadBytes(settingsPath))
      .ReadBool(kWatchSection, kWatchAtLoginKey, false);
}

std::string WatchAutostartEntry(const std::string& program) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Tarnwick Volume Watcher\n"
         "Comment=Check USB sticks and other volumes for hidden files the moment they arrive\n"
         "Exec=\"" +
         program +
         "\" --watch --at-login\n"
         "Icon=org.tarnwick.tarnwick\n"
         "Terminal=false\n"
         "NoDisplay=true\n";
}

std::string WatchAutostartPath(const std::string& configHome) {
  return configHome + "/autostart/org.tarnwick.tarnwick-watch.desktop";
}

void SetWatchAtLogin(FileSystem& fs, bool on, const std::string& settingsPath,
                     const std::string& autostartPath, const std::string& program) {
  fs.ForceDirectories(FolderOf(settingsPath));
  IniDocument ini = IniDocument::Parse(ReadBytes(settingsPath));
  ini.WriteBool(kWatchSection, kWatchAtLoginKey, on);
  // The setting is stored before the entry is touched, so an exception from the steps below leaves
  // the new setting in place.
  Replace(settingsPath, ini.Serialize());
  if (on) {
    fs.ForceDirectories(FolderOf(autostartPath));
    Replace(autostartPath, WatchAutostartEntry(program));
  } else if (std::remove(autostartPath.c_str()) != 0 && fs.FindEntry(autostartPath)) {
    throw std::runtime_error("Unable to remove " + autostartPath);
  }
}

}  // namespace tarnwick::ui
