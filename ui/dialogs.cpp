// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace tarnwick::ui {

void ScreenDialogs::Information(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, kApplicationTitle, text, QMessageBox::Ok);
}

void ScreenDialogs::Error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, kApplicationTitle, text, QMessageBox::Ok);
}

bool ScreenDialogs::Confirm(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, kApplicationTitle, text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString ScreenDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& proposedName) {
  // No overwrite prompt: the program replaces the file without a question.
  return QFileDialog::getSaveFileName(parent, title, proposedName, filter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

int ScreenDialogs::ExecModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace tarnwick::ui
