// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program shows: chosen from the desktop's settings, loaded
// with Qt's own texts, and right-to-left in Arabic.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QProcess>
#include <QProcessEnvironment>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

#include "core/drive_table.h"
#include "core/findings.h"
#include "core/root_check.h"
#include "ui/core_texts.h"
#include "ui/path_text.h"
#include "ui/translations.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

struct LanguageCase {
  const char* language;    // LANGUAGE
  const char* lcAll;       // LC_ALL
  const char* lcMessages;  // LC_MESSAGES
  const char* lang;        // LANG
  const char* shown;       // the language the program shows
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
       << " LANG=" << c.lang;
}

class ChosenLanguage : public ::testing::TestWithParam<LanguageCase> {};

// This runner, started again in the environment of the row, prints what it would show.
TEST_P(ChosenLanguage, FollowsTheDesktopSettings) {
  const LanguageCase& row = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const std::pair<const char*, const char*> variables[] = {{"LANGUAGE", row.language},
                                                           {"LC_ALL", row.lcAll},
                                                           {"LC_MESSAGES", row.lcMessages},
                                                           {"LANG", row.lang}};
  for (const auto& [name, value] : variables) {
    if (*value) {
      environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    } else {
      environment.remove(QString::fromLatin1(name));
    }
  }
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-chosen-language")});
  ASSERT_TRUE(probe.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toStdString(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ChosenLanguage,
    ::testing::Values(
        // LANG alone, as most desktops set it.
        LanguageCase{"", "", "", "es_ES.UTF-8", "es"},
        LanguageCase{"", "", "", "es_MX.UTF-8", "es"},
        LanguageCase{"", "", "", "pt_BR.UTF-8", "pt_BR"},
        LanguageCase{"", "", "", "pt_PT.UTF-8", "pt_BR"},
        LanguageCase{"", "", "", "fr_CA.UTF-8", "fr"},
        LanguageCase{"", "", "", "id_ID.UTF-8", "id"},
        LanguageCase{"", "", "", "vi_VN.UTF-8", "vi"},
        LanguageCase{"", "", "", "hi_IN.UTF-8", "hi"},
        LanguageCase{"", "", "", "zh_CN.UTF-8", "zh_CN"},
        LanguageCase{"", "", "", "zh_SG.UTF-8", "zh_CN"},
        LanguageCase{"", "", "", "ar_EG.UTF-8", "ar"},
        LanguageCase{"", "", "", "ar_SA.UTF-8", "ar"},
        // Languages the program has no translation for, and none at all: English.
        LanguageCase{"", "", "", "zh_TW.UTF-8", "en"},
        LanguageCase{"", "", "", "de_DE.UTF-8", "en"},
        LanguageCase{"", "", "", "en_GB.UTF-8", "en"}, LanguageCase{"", "", "", "C.UTF-8", "en"},
        LanguageCase{"", "", "", "", "en"},
        // LC_MESSAGES over LANG, LC_ALL over both.
        LanguageCase{"", "", "fr_FR.UTF-8", "en_US.UTF-8", "fr"},
        LanguageCase{"", "", "en_US.UTF-8", "fr_FR.UTF-8", "en"},
        LanguageCase{"", "vi_VN.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "vi"},
        // LANGUAGE, a list in order of preference, over all of them: the first
        // the program has, English included.
        LanguageCase{"de:es", "", "", "fr_FR.UTF-8", "es"},
        LanguageCase{"en:es", "", "", "es_ES.UTF-8", "en"},
        LanguageCase{"pt_BR", "", "", "en_US.UTF-8", "pt_BR"},
        LanguageCase{"id", "", "", "C.UTF-8", "id"}, LanguageCase{"de", "", "", "", "en"}));

class InstalledLanguage : public ::testing::Test {
 protected:
  static bool Install(const char* language) {
    const bool loaded =
        ui::InstallLanguage(QString::fromLatin1(language), {QStringLiteral(TARNWICK_QM_DIR)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
  }
  void TearDown() override {
    ui::RemoveInstalledLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
};

TEST_F(InstalledLanguage, ArabicTurnsTheWindowRightToLeftAndBackWhenTakenOut) {
  ASSERT_TRUE(Install("ar"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  TempTree tree;
  {
    WindowFixture fixture({&tree});
    ui::MainWindow& window = fixture.Create();
    EXPECT_TRUE(window.isRightToLeft());
    EXPECT_EQ(Control<QToolButton>(window, "scanButton")->text(), QStringLiteral("فحص"));
    // The fixed places mirror: the drive list, 7 px from the left edge in
    // English, is 7 px from the right edge.
    const QRect drives = Control<QWidget>(window, "driveList")->geometry();
    EXPECT_EQ(Control<QWidget>(window, "controlPanel")->width() - drives.right() - 1, 7);
  }
  ui::RemoveInstalledLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  WindowFixture fixture({&tree});
  ui::MainWindow& window = fixture.Create();
  EXPECT_FALSE(window.isRightToLeft());
  EXPECT_EQ(Control<QWidget>(window, "driveList")->geometry().left(), 7);
  EXPECT_EQ(Control<QToolButton>(window, "scanButton")->text(), QStringLiteral("Scan"));
}

// In Arabic what reads left to right inside a sentence (a path, a name, a
// drive line, a date) is isolated, so that it keeps its order and its marks.
TEST_F(InstalledLanguage, ArabicIsolatesWhatReadsLeftToRight) {
  ASSERT_TRUE(Install("ar"));
  const QString lri(QChar(0x2066));
  const QString fsi(QChar(0x2068));
  const QString pdi(QChar(0x2069));
  TempTree tree;
  tree.File("setup.exe");
  WindowFixture fixture({&tree});
  ui::MainWindow& window = fixture.Create();
  const auto* drives = Control<QListWidget>(window, "driveList");
  ASSERT_GT(drives->count(), 0);
  ui::FileInfoDialog info(fixture.fs, fixture.time, &window);
  info.showEntry(tree.Path("setup.exe"));
  const QString modified = Control<QLabel>(info, "modifiedValue")->text();

  Finding finding;
  finding.path = "/media/anna/STICK/Fotos.lnk";
  finding.verdict = Verdict::kDecoy;
  finding.reasonParts = {ReasonKind::kRunsThroughInterpreter, {}, {"cmd.exe", "\\x\\u1.vbs"}};
  finding.reason = ReasonWords(finding.reasonParts);
  const Drive drive{"/media/anna/STICK/", "STICK", "vfat"};
  const RootCheck check{"", std::nullopt, 1, 3};

  const struct {
    const char* what;
    QString shown;
    QString isolated;
  } rows[] = {
      {"a reason's interpreter", ui::FindingReasonText(finding), lri + "cmd.exe" + pdi},
      {"a reason's path", ui::FindingReasonText(finding), lri + "\\x\\u1.vbs" + pdi},
      {"the review's entry", ui::FindingDetailsText(finding),
       lri + "/media/anna/STICK/Fotos.lnk" + pdi},
      {"an arrival's root", ui::ArrivalNoticeLine(drive, check), lri + "/media/anna/STICK/" + pdi},
      {"an arrival's volume", ui::ArrivalNotificationLine(drive, check), lri + "STICK" + pdi},
      {"a file's time", modified, fsi + modified.mid(1, modified.size() - 2) + pdi},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(row.shown.contains(row.isolated) && row.isolated.size() > 2)
        << row.what << ": " << row.shown.toStdString();
  }
  // The drive line is isolated whole, in the list and in its tooltip:
  // "ext4 - (/)" never shows reversed.
  for (const QString& line : {drives->item(0)->text(), drives->item(0)->toolTip()}) {
    EXPECT_TRUE(line.startsWith(lri) && line.endsWith(pdi)) << line.toStdString();
  }
}

TEST_F(InstalledLanguage, SpanishStaysLeftToRightAndBringsQtsOwnTexts) {
  ASSERT_TRUE(Install("es"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  TempTree tree;
  WindowFixture fixture({&tree});
  ui::MainWindow& window = fixture.Create();
  EXPECT_EQ(Control<QToolButton>(window, "deleteButton")->text(), QStringLiteral("Eliminar"));
  // The message boxes' buttons, and what only Qt's own translation has.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Discard"), QStringLiteral("Descartar"));
}

TEST_F(InstalledLanguage, EveryLanguageOfTheProgramIsBuiltAndNoOther) {
  QStringList built = QDir(QStringLiteral(TARNWICK_QM_DIR))
                          .entryList({QStringLiteral("tarnwick_*.qm")}, QDir::Files, QDir::Name);
  built.replaceInStrings(QRegularExpression(QStringLiteral("^tarnwick_|\\.qm$")), QString());
  QStringList listed = ui::kProgramLanguages;
  listed.sort();
  EXPECT_EQ(built, listed);
}

TEST_F(InstalledLanguage, ALanguageWithoutItsFileLoadsNothing) {
  EXPECT_FALSE(ui::InstallLanguage(QStringLiteral("es"), {QStringLiteral("/nonexistent")}));
  EXPECT_TRUE(ui::InstallLanguage(QString(), {QStringLiteral(TARNWICK_QM_DIR)}));
}

}  // namespace
}  // namespace tarnwick
