// SPDX-License-Identifier: GPL-3.0-or-later
// Paths on screen: valid UTF-8 as it is, every other byte as \xHH, and what
// would act instead of showing as an escape too.
#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

#include "ui/path_text.h"

namespace tarnwick {
namespace {

TEST(DisplayPath, BadBytesAndActingCharactersAreEscaped) {
  const struct {
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"/media/stick/caf\xC3\xA9.txt", "/media/stick/caf\u00e9.txt"},
      {"/media/stick/caf\xE9.txt", "/media/stick/caf\\xE9.txt"},
      {"/media/stick/caf\xE8.txt", "/media/stick/caf\\xE8.txt"},
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"a\xC3", "a\\xC3"},                   // a character cut short at the end
      {"\xC0\xAF", "\\xC0\\xAF"},            // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},   // a surrogate
      {"\xF0\x9F\x98\x80!", "\U0001F600!"},  // four bytes, valid
      {"\xE2\x82", "\\xE2\\x82"},
      {"", ""},
      // What would act instead of showing.
      {"a\nb\tc\x1B[31m", "a\\x0Ab\\x09c\\x1B[31m"},
      {"del\x7F", "del\\x7F"},
      {"c1\xC2\x9B"
       "2J",
       "c1\\u009B2J"},
      {"photo\xE2\x80\xAE"
       "gpj.exe",
       "photo\\u202Egpj.exe"},
      {"\xE2\x81\xA6x\xE2\x81\xA9 \xE2\x80\x8F \xD8\x9C", "\\u2066x\\u2069 \\u200F \\u061C"},
      {"\xC2\xA0no-break space stays", "\u00a0no-break space stays"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::DisplayPath(c.bytes), QString::fromUtf8(c.shown)) << c.shown;
}

TEST(FittedPath, TheLeadingFoldersGiveWayFirstThenTheMiddlesOfFolderAndName) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  const QString kStick = QStringLiteral("/media/someone/KINGSTON/autorun.inf");
  const struct {
    QString path;
    QChar delimiter;
    QString room;  // the room is as wide as this text
    QString fitted;
  } cases[] = {
      {kStick, u'/', kStick, kStick},
      {kStick, u'/', QStringLiteral("/media/\u2026/KINGSTON/autorun.inf"),
       QStringLiteral("/media/\u2026/KINGSTON/autorun.inf")},
      {kStick, u'/', QStringLiteral("/\u2026/KINGSTON/autorun.inf"),
       QStringLiteral("/\u2026/KINGSTON/autorun.inf")},
      {kStick, u'/', QStringLiteral("\u2026/KINGSTON/autorun.inf"),
       QStringLiteral("\u2026/KINGSTON/autorun.inf")},
      // A volume's root keeps its own folder's name.
      {QStringLiteral("/media/someone/KINGSTON/"), u'/', QStringLiteral("/\u2026/KINGSTON/"),
       QStringLiteral("/\u2026/KINGSTON/")},
      {QStringLiteral("C:\\Sticks\\KINGSTON\\autorun.inf"), u'\\',
       QStringLiteral("\u2026\\KINGSTON\\autorun.inf"),
       QStringLiteral("\u2026\\KINGSTON\\autorun.inf")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::FittedPath(c.path, c.delimiter, metrics, metrics.horizontalAdvance(c.room))
                  .toStdString(),
              c.fitted.toStdString());
  }
  // Where not even the folder and the name fit, each keeps its start and its end.
  const int room = metrics.horizontalAdvance(QStringLiteral("\u2026/KINGSTON/autorun.inf")) - 20;
  const QString cut = ui::FittedPath(kStick, u'/', metrics, room);
  EXPECT_LE(metrics.horizontalAdvance(cut), room);
  EXPECT_TRUE(cut.startsWith(QStringLiteral("\u2026/K"))) << cut.toStdString();
  EXPECT_TRUE(cut.contains(QStringLiteral("N/a"))) << cut.toStdString();
  EXPECT_TRUE(cut.endsWith(u'f')) << cut.toStdString();
}

}  // namespace
}  // namespace tarnwick
