// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_file.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

#include "core/ini_document.h"
#include "platform/files.h"
#include "ui/core_texts.h"

namespace tarnwick::ui {

namespace {

// Paths are UTF-8 on every system; Qt's file classes take them as text.
QString Name(const std::string& path) { return QString::fromStdString(path); }

// The file's bytes; empty when there is no file or it cannot be read.
std::string ReadBytes(const std::string& path) {
  QFile file(Name(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

ScanFilters ReadFilterSettings(const std::string& settingsPath) {
  const IniDocument ini = IniDocument::Parse(ReadBytes(settingsPath));
  return {ini.ReadBool(kSettingsSection, "ExcludeSystem", false),
          ini.ReadBool(kSettingsSection, "ExcludeDirectories", false),
          ini.ReadBool(kSettingsSection, "ExeOnly", false)};
}

void WriteFilterSettings(FileSystem& fs, const std::string& settingsPath,
                         const ScanFilters& filters) {
  const std::runtime_error failure(FilledBytes(
      QCoreApplication::translate("SettingsFile", "Unable to write to %1"), {settingsPath}));
  // A read-only file refuses the write, whoever runs the program.
  const Attributes attrs = fs.ReadAttributes(settingsPath);
  if (attrs != kInvalidAttributes && (attrs & (kAttrReadOnly | kAttrDirectory))) throw failure;

  IniDocument ini = IniDocument::Parse(ReadBytes(settingsPath));
  ini.WriteBool(kSettingsSection, "ExcludeSystem", filters.excludeSystem);
  ini.WriteBool(kSettingsSection, "ExcludeDirectories", filters.excludeDirectories);
  ini.WriteBool(kSettingsSection, "ExeOnly", filters.exeOnly);
  const std::string bytes = ini.Serialize();

  // A complete new file takes the old one's place, or the old one stays whole:
  // every write, the sync and the rename are checked (QSaveFile let a write
  // that failed in its buffer through and put an empty file in place).
  if (platform::ReplaceFileContents(settingsPath, bytes).status !=
      platform::FileWriteResult::Status::kWritten) {
    throw failure;
  }
}

}  // namespace tarnwick::ui
