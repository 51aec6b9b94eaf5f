// SPDX-License-Identifier: GPL-3.0-or-later
// The UI suites run the real windows on Qt's offscreen platform, with the
// application set up as the program sets it up.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tarnwick::ui::SetUpApplication("test");
  tarnwick::ui::InstallEnglishPlurals();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
