// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of a shortcut virus: the notice's line after a scan,
// the review window a click away with every finding spelt out, the payload
// rows marked, the start-up check of the roots; on light and dark palettes.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "palettes.h"
#include "support/stick_families.h"
#include "ui/translations.h"
#include "ui/widgets/contrast.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "ui/windows/findings_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

// Scans temporary folders laid out like infected USB sticks through the real main window, and
// checks what the user is told. Each test builds a named family on a tree, hands that tree to a
// window fixture, and then drives the form by selection, click or start. Modal dialogs end up in
// the fixture's recorder, whose onModal handler reads a dialog while it is open; it must therefore
// be set before the action that opens one. The colour tests repeat everything for one light and
// one dark palette, with a new tree and window each time.
QString Q(const std::string& bytes) { return QString::fromStdString(bytes); }

// Returns a copy, so the caller does not depend on the list. An unknown name marks the test as
// failed but does not stop it.
testing::StickFamily Family(const std::string& name) {
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    if (family.name == name) return family;
  }
  // FAIL() would not compile here, since it returns void from a function that has a result.
  ADD_FAILURE() << "no family " << name;
  return {};
}

// The highest contrast any pixel of `area` has against `ground`.
double StrongestContrast(const QImage& image, const QRect& area, const QColor& ground) {
  // 1.0 is the ratio of a colour against itself, the lowest there is, and also the result for an
  // area without pixels.
  double best = 1.0;
  // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, ui::ContrastRatio(image.pixelColor(x, y), ground));
    }
  }
  return best;
}

class FindingsWindow : public ::testing::Test {
 protected:
  // Skipping here keeps the test body from running at all.
  void SetUp() override {
    if (!testing::UserXattrsWork(stick.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // GoogleTest makes a new one for each test, not for each pass of a loop, so the palette loops
  // declare their own tree.
  TempTree stick;  // for the tests of one stick

  // Builds the family on `stick`, names the drive with its label, scans it.
  static ui::MainWindow& ScannedStick(WindowFixture& fixture, TempTree& stick,
                                      const testing::StickFamily& family) {
    // The files and the label are in place before the window exists, so its first look at the
    // drives already finds them. drives[0] belongs to the first tree given to the fixture.
    family.build(stick);
    fixture.roots.drives[0].label = family.label;
    ui::MainWindow& form = fixture.Create();
    form.show();
    Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
    testing::ScanAndWait(form);
    return form;
  }
};

TEST_F(FindingsWindow, TheNoticeTellsOfTheInfectionAndOpensTheReview) {
  for (const auto& colours : {testing::kLightPalettes[0], testing::kDarkPalettes[0]}) {
    SCOPED_TRACE(colours.name);
    const QPalette palette = testing::MakePalette(colours);
    // Declared before the fixture, so the window is both created and destroyed under this palette.
    testing::ApplicationPalette scope(palette);
    TempTree tree;
    WindowFixture fixture({&tree});
    ui::MainWindow& form = ScannedStick(fixture, tree, Family("PerFolderShortcutsThroughCmdStart"));

    auto& notice = *Control<ui::ScanNotice>(form, "scanNotice");
    EXPECT_TRUE(notice.isVisible());
    // Music.lnk and Photos.lnk both run the same helper.vbe, which counts as one payload. The two
    // hidden folders are listed in the review but not counted here.
    EXPECT_EQ(notice.text(), "2 decoy shortcuts and 1 payload on " + Q(tree.Root()));
    EXPECT_TRUE(fixture.dialogs.shown.isEmpty()) << "nothing opens by itself";
    const QColor noticeText = notice.palette().color(QPalette::WindowText);
    // The panel is a gradient, so the text has to be readable at both of its ends.
    for (const QColor& panel :
         {ui::GradientPanel::TopColour(palette), ui::GradientPanel::BottomColour(palette)}) {
      EXPECT_GE(ui::ContrastRatio(noticeText, panel), ui::kReadableContrast);
    }

    // A click opens the review: every finding, the selected one spelt out.
    QStringList rows;
    QString details;
    // Stays 0, and so fails the contrast check below, if the handler never gets as far as
    // measuring.
    double verdictContrast = 0;
    fixture.dialogs.onModal = [&](QDialog& dialog) {
      // The file information opened at the end of this handler comes through the same handler, and
      // it has no findings to read.
      if (dialog.objectName() != "findingsDialog") return;
      auto& model = *Control<QStandardItemModel>(dialog, "findingModel");
      for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.item(row, ui::FindingsDialog::kVerdict)->text() + " | " +
                    model.item(row, ui::FindingsDialog::kReason)->text();
      }
      // No row is selected by the test: the text is that of the first row, Music.lnk, which the
      // dialog selects itself.
      details = Control<QPlainTextEdit>(dialog, "detailsBox")->toPlainText();
      auto* view = Control<ui::ResultListView>(dialog, "findingView");
      dialog.show();
      // Inside a lambda a failed ASSERT leaves only the lambda; the checks after the click still
      // run.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      const QImage drawn = view->viewport()->grab().toImage();
      // The second row: the first is selected and drawn in the selection's colours.
      const QRect secondRow = view->visualRect(model.index(1, ui::FindingsDialog::kVerdict));
      // A row may reach past the viewport, and pixels outside the image have no valid colour.
      // Smoothed glyph edges blend into the ground, so the strongest pixel is the one nearest to
      // the text's real colour.
      verdictContrast = StrongestContrast(drawn, secondRow.intersected(drawn.rect()),
                                          view->palette().color(QPalette::Base));
      // The file information is a click away; nothing else is done.
      QTest::mouseClick(Control<QToolButton>(dialog, "fileInfoButton"), Qt::LeftButton);
    };
    QTest::mouseClick(&notice, Qt::LeftButton);
    // Must hold before the two entries are indexed. The review comes first although the file
    // information opens while it is still up.
    ASSERT_EQ(fixture.dialogs.shown.size(), 2);
    EXPECT_EQ(fixture.dialogs.shown[0], "modal: Shortcut virus findings");
    EXPECT_TRUE(fixture.dialogs.shown[1].startsWith("modal: ")) << "the file information";
    EXPECT_EQ(rows,
              QStringList({"decoy | runs wscript.exe with \\WindowsServices\\helper.vbe on this "
                           "volume",
                           "decoy | runs wscript.exe with \\WindowsServices\\helper.vbe on this "
                           "volume",
                           "payload | run by the decoy Music.lnk through wscript.exe",
                           "hidden by the virus | hidden; the decoy Music.lnk imitates it",
                           "hidden by the virus | hidden; the decoy Photos.lnk imitates it"}));
    // The row's reason names wscript.exe, the program finally run; the details keep the link's own
    // target, cmd.exe, and its full arguments.
    EXPECT_THAT(details.toStdString(),
                ::testing::AllOf(
                    ::testing::HasSubstr("Entry: " + tree.Path("Music.lnk")),
                    ::testing::HasSubstr("Verdict: decoy"),
                    ::testing::HasSubstr("Target: C:\\Windows\\System32\\cmd.exe"),
                    ::testing::HasSubstr("Arguments: /c start wscript.exe /e:VBScript.Encode "
                                         "\"%cd%\\WindowsServices\\helper.vbe\" & start explorer "
                                         "Music"),
                    ::testing::HasSubstr("Icon: %SystemRoot%\\System32\\shell32.dll, index 4")));
    EXPECT_GE(verdictContrast, ui::kReadableContrast);
    // Nothing changed on the stick.
    EXPECT_TRUE(tree.Exists("Music.lnk"));
    // 0x6 is hidden (0x2) plus system (0x4): looking at the findings has not unhidden the folder.
    EXPECT_EQ(tree.DosRaw("Music"), "0x6");
  }
}

TEST_F(FindingsWindow, PayloadRowsCarryAMarkAndTheirReason) {
  for (const auto& colours : {testing::kLightPalettes[0], testing::kDarkPalettes[0]}) {
    SCOPED_TRACE(colours.name);
    const QPalette palette = testing::MakePalette(colours);
    testing::ApplicationPalette scope(palette);
    TempTree tree;
    WindowFixture fixture({&tree});
    ui::MainWindow& form = ScannedStick(fixture, tree, Family("PerFolderShortcutsThroughCmdStart"));
    auto& model = *Control<ui::ResultModel>(form, "resultModel");
    // -1 means not found. Rows are looked up by path, so the test does not depend on the order of
    // the scan.
    int payloadRow = -1, plainRow = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.pathBytes(row) == tree.Path("WindowsServices/helper.vbe")) payloadRow = row;
      if (model.pathBytes(row) == tree.Path("Music")) plainRow = row;
    }
    ASSERT_GE(payloadRow, 0);
    ASSERT_GE(plainRow, 0);
    const QModelIndex payload = model.index(payloadRow, ui::ResultModel::kFilename);
    EXPECT_EQ(model.data(payload, Qt::ToolTipRole).toString(),
              "Payload: run by the decoy Music.lnk through wscript.exe");
    // An invalid value, not an empty text, is what a row without a finding must give.
    EXPECT_FALSE(model.data(model.index(plainRow, 0), Qt::ToolTipRole).isValid());

    // The mark: the row's image with a red badge in a white ring; the disc or
    // the ring stands out at 3:1 (as WCAG asks of a graphic) on the list's ground.
    const QImage marked = model.data(payload, Qt::DecorationRole).value<QPixmap>().toImage();
    // The points are in sixteenths of the image, so they scale with it: at 32 x 32 the disc is
    // read at (18, 22) and the ring at (22, 14).
    const QColor disc = marked.pixelColor(marked.width() * 9 / 16, marked.height() * 11 / 16);
    const QColor ring = marked.pixelColor(marked.width() * 11 / 16, marked.height() * 7 / 16);
    EXPECT_GT(disc.red(), 150);
    EXPECT_LT(disc.green(), 60);
    EXPECT_GT(ring.lightness(), 200);
    const QColor ground = palette.color(QPalette::Base);
    // One of the two is enough: a white ring vanishes on a white list, where the red disc has to
    // stand out, while on a dark list the ring can do so.
    EXPECT_GE(std::max(ui::ContrastRatio(disc, ground), ui::ContrastRatio(ring, ground)), 3.0)
        << "on " << ground.name().toStdString();
    EXPECT_NE(marked,
              model.data(model.index(plainRow, 0), Qt::DecorationRole).value<QPixmap>().toImage());
  }
}

// In another language the payload's tooltip gives its reason in it.
TEST_F(FindingsWindow, APayloadsTooltipSaysItsReasonInTheLanguage) {
  // Taken out again whatever the test finds.
  struct LanguageScope {
    // Runs on an early return from a failed ASSERT too, so later tests do not inherit the
    // language.
    ~LanguageScope() {
      ui::RemoveInstalledLanguage();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
  } scope;
  ASSERT_TRUE(ui::InstallLanguage(QStringLiteral("pt_BR"), {QStringLiteral(TARNWICK_QM_DIR)}));
  // Qt posts the language change instead of delivering it at once, and no event loop is running
  // here; this delivers it before the window is built.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  {
    TempTree tree;
    WindowFixture fixture({&tree});
    ui::MainWindow& form = ScannedStick(fixture, tree, Family("PerFolderShortcutsThroughCmdStart"));
    auto& model = *Control<ui::ResultModel>(form, "resultModel");
    int payloadRow = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.pathBytes(row) == tree.Path("WindowsServices/helper.vbe")) payloadRow = row;
    }
    ASSERT_GE(payloadRow, 0);
    // Only the sentence is translated; the file and program names stay as they are.
    EXPECT_EQ(
        model.data(model.index(payloadRow, ui::ResultModel::kFilename), Qt::ToolTipRole).toString(),
        QStringLiteral("Carga maliciosa: executado pela isca Music.lnk por meio de "
                       "wscript.exe"));
  }
  ui::RemoveInstalledLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Builds the window by hand and calls start(), without a scan, so the dialog can only come from
// the start-up check.
TEST_F(FindingsWindow, StartUpLooksForDecoysAtTheRoots) {
  WindowFixture fixture({&stick});
  const testing::StickFamily family = Family("LabelShortcutWithSysvolumePayload");
  family.build(stick);
  fixture.roots.drives[0].label = family.label;
  QStringList rows;
  fixture.dialogs.onModal = [&](QDialog& dialog) {
    auto& model = *Control<QStandardItemModel>(dialog, "findingModel");
    for (int row = 0; row < model.rowCount(); ++row) rows << model.item(row, 0)->text();
  };
  fixture.form = std::make_unique<ui::MainWindow>(fixture.services);
  fixture.form->start();
  QTRY_VERIFY_WITH_TIMEOUT(!fixture.dialogs.shown.isEmpty(), 5000);
  // Comparing the whole list also proves that the review opened just once.
  EXPECT_EQ(fixture.dialogs.shown, QStringList{"modal: Shortcut virus findings"});
  EXPECT_TRUE(rows.contains(Q(stick.Path("USBSTICK.lnk")))) << rows.join(", ").toStdString();
}

TEST_F(FindingsWindow, ACleanStickOpensNothingAtStartUpAndSaysNoInfection) {
  WindowFixture fixture({&stick});
  const testing::StickFamily family = Family("CleanStick");
  family.build(stick);
  fixture.roots.drives[0].label = family.label;
  fixture.form = std::make_unique<ui::MainWindow>(fixture.services);
  fixture.form->start();
  // That something does not happen can only be shown by waiting: 400 ms leaves the check about 300
  // ms to finish once it has begun.
  QTest::qWait(400);  // the start-up check runs 100 ms after the start
  EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
  ui::MainWindow& form = *fixture.form;
  form.show();
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  // No infection is said; only the trash folder the walk passed over is.
  EXPECT_EQ(Control<ui::ScanNotice>(form, "scanNotice")->text(),
            "1 entry whose name begins with a full stop passed over");
}

}  // namespace
}  // namespace tarnwick
