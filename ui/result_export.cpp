// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_export.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

#include "core/export_file.h"
#include "platform/files.h"
#include "ui/core_texts.h"
#include "ui/dialogs.h"
#include "ui/widgets/result_model.h"

namespace tarnwick::ui {

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  const platform::FileWriteResult result = platform::ReplaceFileContents(path, bytes);
  switch (result.status) {
    case platform::FileWriteResult::Status::kWritten:
      return;
    case platform::FileWriteResult::Status::kCannotCreate:
      throw std::runtime_error(
          FilledBytes(QCoreApplication::translate("ResultExport", "Cannot create file \"%1\". %2"),
                      {path, result.reason}));
    case platform::FileWriteResult::Status::kWriteFailed:
      break;
  }
  throw std::runtime_error(
      QCoreApplication::translate("ResultExport", "Stream write error").toStdString());
}

void SaveResultList(QWidget* owner, Dialogs& dialogs, QString& lastName, const ResultModel& model) {
  const QString chosen = dialogs.SaveFileName(
      owner, QCoreApplication::translate("ResultExport", kSaveDialogTitle),
      QCoreApplication::translate("ResultExport", kSaveDialogFilter), lastName);
  if (chosen.isEmpty()) return;
  lastName = chosen;
  const std::string text =
      ExportText(static_cast<std::size_t>(model.rowCount()), [&model](std::size_t index) {
        const int row = static_cast<int>(index);
        return ExportRow{model.kind(row), model.pathBytes(row), model.sizeText(row),
                         model.modifiedText(row)};
      });
  // Paths are UTF-8 bytes on every system, the Windows backend's included.
  WriteFileReplacing(ForceTxtExtension(chosen.toStdString()), text);
}

}  // namespace tarnwick::ui
