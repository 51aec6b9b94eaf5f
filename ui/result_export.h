// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Save: the whole result list as a comma-separated text file that the user names.

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace tarnwick::ui {

class Dialogs;
class ResultModel;

inline constexpr const char* kSaveDialogTitle =
    QT_TRANSLATE_NOOP("ResultExport", "Save comma separated list as...");
inline constexpr const char* kSaveDialogFilter =
    QT_TRANSLATE_NOOP("ResultExport", "Text files (*.txt)");

// Shows the save dialog over `owner`, offering `lastName`; on a choice keeps
// it in `lastName`, forces the ".txt" extension and writes every row of
// `model`, first to last. Cancelling writes nothing and shows nothing.
// Failures are thrown as std::runtime_error with the text for the error box.
void SaveResultList(QWidget* owner, Dialogs& dialogs, QString& lastName, const ResultModel& model);

// Creates the file `path`, or replaces it without a question, holding exactly
// `bytes`. A regular file is written to a temporary file beside it that is
// then renamed over it, so a failed write leaves an existing file whole and
// removes the temporary one. Where that cannot be done (a device or pipe, a
// folder that only lets the existing file be written, a file that may not be
// renamed over) the file is written in place.
// Throws "Cannot create file "<path>". <reason>" when the file cannot be
// opened for writing, and "Stream write error" when writing fails.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace tarnwick::ui
