// SPDX-License-Identifier: GPL-3.0-or-later
// The Security Center link and the status window filled from chosen health values.
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/posix/system_info.h"
#include "ui/windows/security_center_dialog.h"
#include "ui/widgets/controls.h"
#include "palettes.h"
#include "ui/widgets/contrast.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

// A library that answers each provider set with a chosen health value.
class ChosenHealth : public ModuleLoader {
 public:
  // Keyed by provider set. A set that is absent, or mapped to a negative number, makes the query
  // fail.
  std::map<std::uint32_t, std::int32_t> health;
  // Any fixed handle will do, as none of these methods looks at it.
  Handle Load(const char*) override { return 1; }
  bool HasEntryPoint(Handle, const char*) override { return true; }
  HResult CallGetProviderHealth(Handle, std::uint32_t set, std::int32_t& value) override {
    const auto it = health.find(set);
    // A failed query returns before value is written, so a -1 put in the map never reaches the
    // caller as a health value.
    if (it == health.end() || it->second < 0) return 0x80004005u;
    value = it->second;
    return kSOk;
  }
  void Free(Handle) override {}
};

struct Shown {
  QString text;
  QColor colour;
};

Shown Read(const QLabel* label) {
  return {label->text(), label->palette().color(QPalette::WindowText)};
}

// The hue of the link's text colour, in degrees.
double LinkHue(const ui::MainWindow& form) {
  // hslHueF() runs from 0 to 1, so a pure green of 0.333 becomes 120 degrees. A grey has no hue
  // and gives -1, hence -360, which is far from both hues the tests expect.
  return Control<ui::LinkLabel>(form, "securityCenterLink")
             ->palette()
             .color(QPalette::WindowText)
             .hslHueF() *
         360.0;
}

class CenterStatus : public ::testing::Test {
 protected:
  // The health values, the version and the API are put in place before the window is built,
  // because the tests read the link straight after creation. Version 10 stands in for the host's
  // own, so the link can be tested on a system without a Security Center.
  ui::MainWindow& Create(std::map<std::uint32_t, std::int32_t> health) {
    loader.health = std::move(health);
    fixture.services.osMajorVersion = [] { return 10; };
    fixture.services.wscApi = &api;
    return fixture.Create();
  }
  // Members are built in the order they are declared: fixture takes the address of drive, and api
  // is built on loader, so each has to come after what it uses.
  TempTree drive;
  WindowFixture fixture{{&drive}};
  ChosenHealth loader;
  WscApi api{loader};
};

TEST_F(CenterStatus, AllGoodShowsTheGreenLinkAndEveryRowInGreen) {
  // 127 is the sum of the seven single sets, 1 + 2 + 4 + 8 + 16 + 32 + 64, and fills row 0; the
  // single sets fill rows 1 to 7 in rising order.
  ui::MainWindow& form =
      Create({{127, 0}, {1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}, {32, 0}, {64, 0}});
  // isVisibleTo() asks whether the link would show if the form did, so the check does not depend
  // on the form being on screen.
  EXPECT_TRUE(Control<ui::LinkLabel>(form, "securityCenterLink")->isVisibleTo(&form));
  EXPECT_EQ(Control<ui::LinkLabel>(form, "securityCenterLink")->text(), "Security Center OK");
  // Green, made dark enough to read on the panel.
  EXPECT_NEAR(LinkHue(form), 120.0, 4.0);

  ui::SecurityCenterDialog window(form.securityCenter(), &form);
  // In row order. The same health value 0 reads as GOOD, ENABLED or RUNNING depending on the row.
  const char* expected[] = {"GOOD", "GOOD", "ENABLED", "GOOD",
                            "GOOD", "GOOD", "ENABLED", "RUNNING"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(Read(Control<QLabel>(window, ui::kHealthValueNames[i])).text, expected[i]);
    // The status window uses the exact green, unlike the link, whose colour is adapted to the
    // panel and is therefore checked by hue alone.
    EXPECT_EQ(Read(Control<QLabel>(window, ui::kHealthValueNames[i])).colour, QColor(0, 128, 0));
  }
  EXPECT_EQ(window.windowTitle(), "Windows Security Center Status");
}

// The link's green or red as drawn on the panel: of its hue, and readable on
// light and dark palettes alike, as the window's other coloured labels are.
TEST_F(CenterStatus, TheLinkKeepsItsHueAndReadsOnEveryPalette) {
  const struct {
    std::map<std::uint32_t, std::int32_t> health;
    // The hue the link must keep for these values: 120 for green, 0 for red.
    double hue;  // degrees
  } states[] = {
      {{{127, 0}, {1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}, {32, 0}, {64, 0}}, 120.0},
      {{{127, 2}, {1, 1}, {2, 3}, {4, 2}, {8, -1}, {16, 1}, {32, 1}, {64, 3}}, 0.0},
  };
  // Light palettes come first, so the first state's window is created on a light palette. The
  // second state's window is created on whatever the inner loop set last, a dark one, so both
  // starting points are covered.
  std::vector<testing::PaletteColours> palettes(std::begin(testing::kLightPalettes),
                                                std::end(testing::kLightPalettes));
  palettes.insert(palettes.end(), std::begin(testing::kDarkPalettes),
                  std::end(testing::kDarkPalettes));
  testing::ApplicationPalette restored(testing::MakePalette(palettes[0]));
  for (const auto& state : states) {
    ui::MainWindow& form = Create(state.health);
    for (const testing::PaletteColours& p : palettes) {
      SCOPED_TRACE(p.name);
      const QPalette palette = testing::MakePalette(p);
      QApplication::setPalette(palette);
      // Work queued by the palette change has to run before the link's colour is read, or the
      // colour could still belong to the previous palette.
      QCoreApplication::processEvents();
      const QColor colour =
          Control<ui::LinkLabel>(form, "securityCenterLink")->palette().color(QPalette::WindowText);
      const double hue = colour.hslHueF() * 360.0;
      // Hues lie on a circle, so the shorter way round counts: a red that comes out at 358 degrees
      // is 358 from 0 one way but 360 - 358 = 2 the other, and passes.
      EXPECT_LE(std::min(std::abs(hue - state.hue), 360.0 - std::abs(hue - state.hue)), 4.0)
          << colour.name().toStdString();
      // The panel is a gradient, so the text must be readable against both of its ends.
      for (const QColor& panel :
           {ui::GradientPanel::TopColour(palette), ui::GradientPanel::BottomColour(palette)}) {
        EXPECT_GE(ui::ContrastRatio(colour, panel), ui::kReadableContrast)
            << colour.name().toStdString() << " on " << panel.name().toStdString();
      }
    }
  }
}

TEST_F(CenterStatus, ValuesOneTwoThreeAndAFailedQuery) {
  ui::MainWindow& form =
      Create({{127, 2}, {1, 1}, {2, 3}, {4, 2}, {8, -1}, {16, 1}, {32, 1}, {64, 3}});
  EXPECT_EQ(Control<ui::LinkLabel>(form, "securityCenterLink")->text(), "Security Center Warning");
  EXPECT_NEAR(LinkHue(form), 0.0, 4.0);  // red
  // Index 4 is the row of provider set 8, the one whose query fails. The -1 here is the window's
  // own mark for a failure, since the loader returned no value.
  EXPECT_EQ(form.securityCenter().health[4], -1);

  ui::SecurityCenterDialog window(form.securityCenter(), &form);
  const QColor red(255, 0, 0), orange(255, 128, 0);
  struct Row {
    // Index into kHealthValueNames. Row 4 is left out because its query fails; it is checked after
    // the loop.
    std::size_t index;
    const char* text;
    QColor colour;
  } rows[] = {
      {0, "POOR", orange},
      {1, "FILEWALL IS NOT MONITORED", red},
      {2, "NOT PROTECTED BY SECURITY CENTER", red},
      {3, "POOR", orange},
      {5, "NOT MONITORED", red},
      {6, "DISABLED", red},
      {7, "NOT PROTECTED BY SECURITY CENTER", red},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Read(Control<QLabel>(window, ui::kHealthValueNames[row.index])).text, row.text)
        << row.index;
    EXPECT_EQ(Read(Control<QLabel>(window, ui::kHealthValueNames[row.index])).colour, row.colour)
        << row.index;
  }
  // The failed query leaves its label as it was.
  EXPECT_EQ(Read(Control<QLabel>(window, ui::kHealthValueNames[4])).text, ui::kHealthPlaceholder);
}

TEST_F(CenterStatus, TheLinkOpensTheWindowModally) {
  // Only the combined set answers; the seven single sets are absent from the map, so their queries
  // fail. The link must still open the window.
  ui::MainWindow& form = Create({{127, 0}});
  QTest::mouseClick(Control<ui::LinkLabel>(form, "securityCenterLink"), Qt::LeftButton);
  // ElementsAre also requires that nothing else was shown by the click.
  EXPECT_THAT(fixture.dialogs.shown,
              ::testing::ElementsAre("modal: Windows Security Center Status"));
}

TEST_F(CenterStatus, OnLinuxThereIsNoSecurityCenterAndTheLinkIsHidden) {
  // This test bypasses Create(), which would install the chosen values and version 10. It uses the
  // real loader and the real version function instead.
  posix::DlModuleLoader real;
  WscApi realApi(real);
  fixture.services.osMajorVersion = posix::OsMajorVersion;
  fixture.services.wscApi = &realApi;
  ui::MainWindow& form = fixture.Create();
  EXPECT_FALSE(Control<ui::LinkLabel>(form, "securityCenterLink")->isVisibleTo(&form));
}

}  // namespace
}  // namespace tarnwick
