// SPDX-License-Identifier: GPL-3.0-or-later
// Colours on light and dark palettes: the contrast figures, the fixed colours
// made readable while keeping their hue, and the main window drawn on a dark
// palette as a user sees it, before and after a switch of palette.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "palettes.h"
#include "ui/widgets/contrast.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/readable_item_delegate.h"
#include "ui/widgets/result_model.h"
#include "ui/widgets/scan_notice.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::ApplicationPalette;
using testing::Control;
using testing::kDarkPalettes;
using testing::kLightPalettes;
using testing::MakePalette;
using testing::PaletteColours;
using testing::TempTree;
using testing::WindowFixture;

constexpr std::uint32_t H = kAttrHidden, S = kAttrSystem;

// The distance of two hues in degrees, around the circle.
double HueDistance(const QColor& a, const QColor& b) {
  const double d = std::fabs(a.toHsl().hslHueF() - b.toHsl().hslHueF()) * 360.0;
  return std::min(d, 360.0 - d);
}

std::vector<PaletteColours> AllPalettes() {
  std::vector<PaletteColours> all(std::begin(kLightPalettes), std::end(kLightPalettes));
  all.insert(all.end(), std::begin(kDarkPalettes), std::end(kDarkPalettes));
  return all;
}

bool IsDark(const PaletteColours& p) { return ui::RelativeLuminance(p.base) < ui::kDarkGround; }

// The pixel of `area` in `image` that stands out most from `ground`: the core of
// a glyph stroke, which has the text's own colour.
QColor StrongestPixel(const QImage& image, const QRect& area, const QColor& ground) {
  QColor strongest = ground;
  double best = 1.0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const double contrast = ui::ContrastRatio(pixel, ground);
      if (contrast > best) {
        best = contrast;
        strongest = pixel;
      }
    }
  }
  return strongest;
}

TEST(Contrast, WcagFigures) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::white, 1.0},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that passes on white
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},  // and the first that does not
      {QColor(255, 0, 0), Qt::white, 4.00},
      {QColor(0, 0, 255), Qt::white, 8.59},
      {QColor(0, 128, 255), Qt::white, 3.80},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ui::ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
    EXPECT_NEAR(ui::ContrastRatio(c.b, c.a), c.ratio, 0.01) << "either order";
  }
  EXPECT_DOUBLE_EQ(ui::RelativeLuminance(Qt::black), 0.0);
  EXPECT_DOUBLE_EQ(ui::RelativeLuminance(Qt::white), 1.0);
}

// Every fixed colour on every palette, on the list's ground and on both ends of
// the panel's gradient: at least 4.5:1, the same hue, lighter on a dark ground
// and darker on a light one, and untouched where it already reads well.
TEST(Contrast, FixedColoursReadOnEveryPalette) {
  for (const PaletteColours& p : AllPalettes()) {
    const QPalette palette = MakePalette(p);
    const QColor panelTop = ui::GradientPanel::TopColour(palette);
    const QColor panelBottom = ui::GradientPanel::BottomColour(palette);
    for (const QColor& fixed : ui::kFixedColours) {
      SCOPED_TRACE(std::string(p.name) + " " + fixed.name().toStdString());
      for (const auto& [what, shown, grounds] :
           {std::tuple{"list", ui::ReadableOn(fixed, {p.base}), std::vector<QColor>{p.base}},
            std::tuple{"panel", ui::ReadableOn(fixed, {panelTop, panelBottom}),
                       std::vector<QColor>{panelTop, panelBottom}}}) {
        SCOPED_TRACE(what);
        for (const QColor& ground : grounds) {
          EXPECT_GE(ui::ContrastRatio(shown, ground), ui::kReadableContrast)
              << shown.name().toStdString();
        }
        EXPECT_LE(HueDistance(shown, fixed), 1.0) << shown.name().toStdString();
        EXPECT_NEAR(shown.toHsl().hslSaturationF(), fixed.toHsl().hslSaturationF(), 0.02);
        if (IsDark(p)) {
          EXPECT_GE(shown.lightnessF(), fixed.lightnessF());
        } else {
          EXPECT_LE(shown.lightnessF(), fixed.lightnessF());
        }
        bool alreadyReadable = true;
        for (const QColor& ground : grounds)
          alreadyReadable &= ui::ContrastRatio(fixed, ground) >= ui::kReadableContrast;
        if (alreadyReadable) {
          EXPECT_EQ(shown, fixed);
        }
      }
    }
  }
}

TEST(Contrast, TheSmallestChangeThatReaches) {
  // Red on white is just short of 4.5:1: a slightly darker red, not a dark one.
  const QColor red = ui::ReadableOn(QColor(255, 0, 0), {Qt::white});
  EXPECT_GE(ui::ContrastRatio(red, Qt::white), 4.5);
  EXPECT_LT(ui::ContrastRatio(red, Qt::white), 4.6);
  EXPECT_GE(red.red(), 230);
  // Where no lightness reaches the minimum, the best one there is.
  const QColor grey(119, 119, 119);
  const QColor best = ui::ReadableOn(QColor(255, 0, 0), {grey}, 21.0);
  EXPECT_TRUE(best == QColor(Qt::black) || best == QColor(Qt::white)) << best.name().toStdString();
}

class Colours : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(drive.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    drive.File("plain.txt");
    drive.File("hidden.txt");
    drive.SetDos("hidden.txt", H);
    drive.File("system.sys");
    drive.SetDos("system.sys", H | S);
    drive.Dir("folder");
    drive.SetDos("folder", H);
  }

  // What a user sees of the window on the palette now in force: the drive
  // list's ground and its first line, the labels in fixed colours on the panel,
  // and the rows of each kind.
  static void ExpectReadable(ui::MainWindow& form, const QPalette& palette) {
    auto* drives = Control<QListWidget>(form, "driveList");
    const QImage list = drives->viewport()->grab().toImage();
    const QColor ground = list.pixelColor(list.width() / 2, list.height() - 4);
    const QColor base = palette.color(QPalette::Base);
    // The list's ground is the palette's, at most tinted: never a fixed near-white on a dark
    // palette.
    EXPECT_LT(ui::ContrastRatio(ground, base), 1.2)
        << ground.name().toStdString() << " on " << base.name().toStdString();
    const QRect firstLine = drives->visualItemRect(drives->item(0));
    ASSERT_TRUE(firstLine.isValid());
    const QColor text = StrongestPixel(list, firstLine.intersected(list.rect()), ground);
    EXPECT_GE(ui::ContrastRatio(text, ground), ui::kReadableContrast)
        << "drive list text " << text.name().toStdString() << " on " << ground.name().toStdString();

    const QPalette& shown = form.palette();
    EXPECT_EQ(shown.color(QPalette::Window), palette.color(QPalette::Button));
    for (const char* name : {"allDrivesLink", "systemCaption", "systemCounter",
                             "directoriesCaption", "directoriesCounter", "scanNotice"}) {
      const QColor colour = Control<QWidget>(form, name)->palette().color(QPalette::WindowText);
      for (const QColor& panel :
           {ui::GradientPanel::TopColour(palette), ui::GradientPanel::BottomColour(palette)}) {
        EXPECT_GE(ui::ContrastRatio(colour, panel), ui::kReadableContrast)
            << name << " " << colour.name().toStdString() << " on " << panel.name().toStdString();
      }
    }

    // On a dark palette the check boxes' boxes stand out from the panel (at
    // 3:1, as WCAG asks of a control's outline); a light palette keeps the
    // style's own look.
    if (ui::RelativeLuminance(base) < ui::kDarkGround) {
      for (const char* name : {"excludeSystemBox", "excludeDirectoriesBox", "executableOnlyBox"}) {
        QWidget* box = Control<QWidget>(form, name);
        // Drawn on its panel, as the box itself has no ground.
        const QImage drawn = box->parentWidget()->grab(box->geometry()).toImage();
        const QColor panel = drawn.pixelColor(0, 0);
        const QColor frame = StrongestPixel(drawn, QRect(0, 0, 15, drawn.height()), panel);
        EXPECT_GE(ui::ContrastRatio(frame, panel), 3.0)
            << name << " " << frame.name().toStdString() << " on " << panel.name().toStdString();
      }
    }

    // Rows as drawn: the strongest pixel of each coloured row's path is its
    // colour, readable on the list's ground and of the row's hue.
    auto* view = Control<ui::ResultListView>(form, "resultView");
    auto* model = Control<ui::ResultModel>(form, "resultModel");
    view->clearSelection();
    view->setCurrentIndex({});
    const QImage rows = view->viewport()->grab().toImage();
    EXPECT_EQ(rows.pixelColor(rows.width() / 2, rows.height() - 2), base) << "the list's ground";
    int coloured = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
      const QColor fixed = ui::ResultModel::rowColour(model->kind(row));
      const QRect cell = view->visualRect(model->index(row, ui::ResultModel::kFilename));
      const QRect textArea = cell.adjusted(22, 1, -2, -2).intersected(rows.rect());
      const QColor drawn = StrongestPixel(rows, textArea, base);
      SCOPED_TRACE(model->pathBytes(row) + " drawn " + drawn.name().toStdString());
      EXPECT_GE(ui::ContrastRatio(drawn, base), ui::kReadableContrast);
      if (!fixed.isValid()) continue;
      ++coloured;
      EXPECT_LE(HueDistance(drawn, fixed), 4.0);
      const auto* delegate = dynamic_cast<const ui::ReadableItemDelegate*>(view->itemDelegate());
      ASSERT_NE(delegate, nullptr);
      EXPECT_EQ(delegate->textColour(model->index(row, 0), view->palette()),
                ui::ReadableOn(fixed, {base}));
    }
    EXPECT_EQ(coloured, 2);
  }

  // The fixture's window, shown after a scan of the drive, no drive picked.
  static ui::MainWindow& ShownAfterAScan(WindowFixture& fixture) {
    ui::MainWindow& form = fixture.Create();
    form.show();
    Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
    testing::ScanAndWait(form);
    Control<QListWidget>(form, "driveList")->clearSelection();
    return form;
  }

  TempTree drive;
};

TEST_F(Colours, EveryPartOfTheWindowReadsOnEveryPalette) {
  for (const PaletteColours& p : AllPalettes()) {
    SCOPED_TRACE(p.name);
    ApplicationPalette scope(MakePalette(p));
    WindowFixture fixture({&drive});
    ui::MainWindow& form = ShownAfterAScan(fixture);
    ASSERT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 3);
    ExpectReadable(form, MakePalette(p));
  }
}

// A desktop that switches to a dark palette while the window is open: what the
// window took from the light palette follows.
TEST_F(Colours, ASwitchOfPaletteIsFollowed) {
  ApplicationPalette light(MakePalette(kLightPalettes[0]));
  WindowFixture fixture({&drive});
  ui::MainWindow& form = ShownAfterAScan(fixture);
  for (const PaletteColours& p : {kDarkPalettes[0], kLightPalettes[1], kDarkPalettes[1]}) {
    SCOPED_TRACE(p.name);
    QApplication::setPalette(MakePalette(p));
    QCoreApplication::processEvents();
    ExpectReadable(form, MakePalette(p));
  }
}

// The selected drive under the mouse keeps the selection's colours, so its
// text still reads (hover alone paints a light tint under the selection's text).
TEST_F(Colours, ASelectedDriveUnderTheMouseStaysReadable) {
  for (const PaletteColours& p : AllPalettes()) {
    SCOPED_TRACE(p.name);
    ApplicationPalette scope(MakePalette(p));
    WindowFixture fixture({&drive});
    ui::MainWindow& form = fixture.Create();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* drives = Control<QListWidget>(form, "driveList");
    drives->item(0)->setSelected(true);
    const QRect line = drives->visualItemRect(drives->item(0));
    QTest::mouseMove(drives->viewport(), line.center());
    QHoverEvent hover(QEvent::HoverEnter, line.center(),
                      drives->viewport()->mapToGlobal(line.center()), QPoint(-1, -1));
    QCoreApplication::sendEvent(drives->viewport(), &hover);
    const QImage list = drives->viewport()->grab().toImage();
    const QColor ground = list.pixelColor(line.right() - 2, line.center().y());
    const QPalette palette = MakePalette(p);
    // Drawn as the palette's own selection: as readable as the desktop makes it.
    EXPECT_EQ(ground, palette.color(QPalette::Highlight)) << ground.name().toStdString();
    const QColor text = StrongestPixel(list, line.intersected(list.rect()), ground);
    EXPECT_GE(ui::ContrastRatio(text, ground),
              0.9 * ui::ContrastRatio(palette.color(QPalette::HighlightedText),
                                      palette.color(QPalette::Highlight)))
        << "selected drive " << text.name().toStdString() << " on " << ground.name().toStdString();
  }
}

}  // namespace
}  // namespace tarnwick
