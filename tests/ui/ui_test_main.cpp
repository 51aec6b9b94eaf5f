// SPDX-License-Identifier: GPL-3.0-or-later
// The UI suites run the real windows on Qt's offscreen platform, with the
// application set up as the program sets it up.
#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  // The language test runs this program with chosen environments: it prints
  // the language the program would show there.
  if (argc == 2 && std::strcmp(argv[1], "--print-chosen-language") == 0) {
    const QString language = tarnwick::ui::ChosenLanguage(QLocale::system().uiLanguages(),
                                                          tarnwick::ui::kProgramLanguages);
    std::printf("%s\n", language.isEmpty() ? "en" : qPrintable(language));
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tarnwick::ui::SetUpApplication("test");
  tarnwick::ui::InstallEnglishPlurals();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
