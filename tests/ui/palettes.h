// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Light and dark palettes as desktops set them, and a scope that puts one in
// force for the whole application and restores the previous one after.

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace tarnwick::testing {

// One colour set, filled by position in the tables below. Six colours of the same type follow the
// name, so swapping two of them still compiles and only shows as wrong colours.
struct PaletteColours {
  const char* name;
  QColor window, base, text, button, highlight, highlightedText;
};

// Active and Inactive get the same colours, so a window looks the same with or without focus;
// Disabled is set apart afterwards.
inline QPalette MakePalette(const PaletteColours& c) {
  // This constructor derives the roles not set below, such as the Light, Mid and Dark shades, from
  // the button and window colours.
  QPalette palette(c.button, c.window);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, c.window);
    palette.setColor(group, QPalette::WindowText, c.text);
    palette.setColor(group, QPalette::Base, c.base);
    // Same as Base, so alternating rows do not differ in colour.
    palette.setColor(group, QPalette::AlternateBase, c.base);
    palette.setColor(group, QPalette::Text, c.text);
    palette.setColor(group, QPalette::Button, c.button);
    palette.setColor(group, QPalette::ButtonText, c.text);
    palette.setColor(group, QPalette::Highlight, c.highlight);
    palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
    palette.setColor(group, QPalette::ToolTipBase, c.base);
    palette.setColor(group, QPalette::ToolTipText, c.text);
  }
  // The same mid grey serves light and dark palettes alike.
  const QColor grey(128, 128, 128);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grey);
  // A disabled field takes on the window's colour: in Fusion light 239 instead of 255.
  palette.setColor(QPalette::Disabled, QPalette::Base, c.window);
  palette.setColor(QPalette::Disabled, QPalette::Button, c.button);
  palette.setColor(QPalette::Disabled, QPalette::Window, c.window);
  return palette;
}

// The palettes of common desktops: window, base, text, button, highlight, highlighted text.
inline const PaletteColours kLightPalettes[] = {
    {"Fusion light",
     {239, 239, 239},
     {255, 255, 255},
     {0, 0, 0},
     {239, 239, 239},
     {48, 140, 198},
     {255, 255, 255}},
    {"Breeze light",
     {239, 240, 241},
     {252, 252, 252},
     {35, 38, 39},
     {239, 240, 241},
     {61, 174, 233},
     {252, 252, 252}},
    {"Windows",
     {240, 240, 240},
     {255, 255, 255},
     {0, 0, 0},
     {240, 240, 240},
     {0, 120, 215},
     {255, 255, 255}},
};
// In Black, window and base are equal, so only the button colour (28) stands out from the
// background.
inline const PaletteColours kDarkPalettes[] = {
    {"Fusion dark",
     {53, 53, 53},
     {42, 42, 42},
     {255, 255, 255},
     {53, 53, 53},
     {42, 130, 218},
     {255, 255, 255}},
    {"Breeze dark",
     {49, 54, 59},
     {35, 38, 41},
     {239, 240, 241},
     {49, 54, 59},
     {61, 174, 233},
     {252, 252, 252}},
    {"Adwaita dark",
     {36, 36, 36},
     {30, 30, 30},
     {255, 255, 255},
     {48, 48, 48},
     {53, 132, 228},
     {255, 255, 255}},
    {"Black", {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {28, 28, 28}, {0, 90, 200}, {255, 255, 255}},
};

// Puts `palette` in force for the application while it lives.
class ApplicationPalette {
 public:
  // The initialiser runs before the body, so the palette saved is the one in force before the
  // change.
  explicit ApplicationPalette(const QPalette& palette) : previous_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  // Nested scopes must end in reverse order, or the last to end brings back a palette that another
  // scope had set.
  ~ApplicationPalette() { QApplication::setPalette(previous_); }
  // A copy would restore the same palette a second time, over whatever had been set in between.
  ApplicationPalette(const ApplicationPalette&) = delete;
  ApplicationPalette& operator=(const ApplicationPalette&) = delete;

 private:
  QPalette previous_;
};

}  // namespace tarnwick::testing
