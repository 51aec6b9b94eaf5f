// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the user's language: which language the desktop asks
// for, and the translators that show it (the program's own and Qt's).

#include <QString>
#include <QStringList>

namespace tarnwick::ui {

// The languages the program has translations for, as their files name them.
inline const QStringList kProgramLanguages{
    QStringLiteral("ar"), QStringLiteral("es"),    QStringLiteral("fr"), QStringLiteral("hi"),
    QStringLiteral("id"), QStringLiteral("pt_BR"), QStringLiteral("vi"), QStringLiteral("zh_CN")};

// The language to show for the user's UI languages in their order of
// preference (QLocale::uiLanguages(): "es-MX", "pt-BR", "zh-Hans-CN"): the
// first that is English or has a translation in `available`; "" for English,
// also when none fits. A region the program has no file for takes the
// language's own file ("es-MX" -> "es") and Portuguese takes Brazil's; Chinese
// in traditional script takes none.
QString ChosenLanguage(const QStringList& uiLanguages, const QStringList& available);

// The folders the program's .qm files are looked for in: beside the program
// (the build tree, Windows) and the installed share/tarnwick/translations.
QStringList TranslationFolders();

// Installs the English plural forms ("1 folder"), compiled into the program;
// every run of the windows needs them, the tests' included.
void InstallEnglishPlurals();

// Installs the program's and Qt's translations of `language` (from
// ChosenLanguage; "" for English, which installs nothing) from `folders` and
// Qt's translations folder. The layout turns right-to-left with a language
// that is written so. False when the program's file could not be loaded.
bool InstallLanguage(const QString& language, const QStringList& folders);

// Takes out what InstallLanguage installed: the program is English again.
void RemoveInstalledLanguage();

// The user's language from the desktop, installed as above.
void InstallUserLanguage();

}  // namespace tarnwick::ui
