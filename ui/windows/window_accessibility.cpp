// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_accessibility.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

#include <array>
#include <initializer_list>

#include "ui/widgets/controls.h"
#include "ui/windows/main_window_layout.h"

namespace tarnwick::ui {

namespace {

// What a control is called and described as.
struct Texts {
  const char* name;         // nullptr: what the control shows (its caption or text)
  const char* description;  // nullptr: its tooltip
};

struct AccessibleText {
  const char* control;  // objectName
  const char* name;
  const char* description;
};

// A caption label and the control (or value label) it captions.
struct Captioned {
  const char* caption;
  const char* control;
};

template <typename T>
T* Find(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) qWarning("No control %s to describe", name);
  return found;
}

void SetTexts(QWidget& control, Texts texts) {
  if (texts.name)
    control.setAccessibleName(QCoreApplication::translate("WindowAccessibility", texts.name));
  if (texts.description) {
    control.setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", texts.description));
  }
}

void SetTexts(QWidget& window, std::initializer_list<AccessibleText> texts) {
  for (const AccessibleText& text : texts) {
    QWidget* control = Find<QWidget>(window, text.control);
    if (control != nullptr) SetTexts(*control, {text.name, text.description});
  }
}

// A caption's buddy is what it captions: screen readers read the caption as the control's label.
template <typename Pairs>
void BindCaptions(QWidget& window, const Pairs& pairs) {
  for (const Captioned& pair : pairs) {
    QLabel* caption = Find<QLabel>(window, pair.caption);
    QWidget* control = Find<QWidget>(window, pair.control);
    if (caption && control) caption->setBuddy(control);
  }
}

std::array<CaptionedCounter, 4> Counters(const MainWindowControls& controls) {
  return {controls.scanned, controls.hidden, controls.system, controls.directories};
}

}  // namespace

void DescribeMainWindow(const MainWindowControls& controls) {
  SetTexts(*controls.banner,
           {"Tarnwick",
            QT_TRANSLATE_NOOP("WindowAccessibility", "Finds, inspects and restores hidden files")});
  SetTexts(*controls.resultView,
           {QT_TRANSLATE_NOOP("WindowAccessibility", "Scan results"),
            QT_TRANSLATE_NOOP(
                "WindowAccessibility",
                "The hidden entries the last scan found. Red rows are system files, blue rows "
                "directories. Delete deletes the selected entries, the Menu key opens the row "
                "menu.")});
  SetTexts(
      *controls.driveList,
      {QT_TRANSLATE_NOOP("WindowAccessibility", "Drives to scan"),
       QT_TRANSLATE_NOOP("WindowAccessibility", "Select drives to scan; Return starts the scan.")});
  SetTexts(*controls.allDrivesLink,
           {nullptr, QT_TRANSLATE_NOOP("WindowAccessibility", "Selects every drive in the list.")});
  SetTexts(*controls.excludeSystemBox,
           {nullptr, QT_TRANSLATE_NOOP("WindowAccessibility",
                                       "Leaves files with the system attribute out of the scan.")});
  SetTexts(
      *controls.excludeDirectoriesBox,
      {nullptr, QT_TRANSLATE_NOOP("WindowAccessibility", "Leaves directories out of the scan.")});
  SetTexts(*controls.entryMenu, {QT_TRANSLATE_NOOP("WindowAccessibility", "Row menu"), nullptr});
  controls.drivesCaption->setBuddy(controls.driveList);
  for (const CaptionedCounter& counter : Counters(controls))
    counter.caption->setBuddy(counter.counter);
  AnnounceCounters(controls);
}

void AnnounceCounters(const MainWindowControls& controls) {
  for (const CaptionedCounter& counter : Counters(controls)) {
    counter.counter->setAccessibleName(counter.caption->text() + ' ' + counter.counter->text());
  }
}

void DescribeAutorunWindow(QWidget& window) {
  SetTexts(window,
           {
               {"fileView", QT_TRANSLATE_NOOP("WindowAccessibility", "Autorun.inf files found"),
                QT_TRANSLATE_NOOP(
                    "WindowAccessibility",
                    "Each file with its size and rating; the square's colour is its rating.")},
               {"textBox",
                QT_TRANSLATE_NOOP("WindowAccessibility", "Content of the selected autorun.inf"),
                nullptr},
               {"unhideButton", nullptr,
                QT_TRANSLATE_NOOP("WindowAccessibility", "Unhide the selected autorun.inf file")},
               {"deleteButton", nullptr,
                QT_TRANSLATE_NOOP("WindowAccessibility", "Delete the selected autorun.inf file")},
           });
  constexpr Captioned kCaptions[] = {{"listCaption", "fileView"}, {"textCaption", "textBox"}};
  BindCaptions(window, kCaptions);
}

void DescribeFileInfoWindow(QWidget& window) {
  constexpr Captioned kCaptions[] = {
      {"nameCaption", "nameField"},           {"sizeCaption", "sizeValue"},
      {"createdCaption", "createdValue"},     {"modifiedCaption", "modifiedValue"},
      {"flagsCaption", "flagsValue"},         {"productCaption", "productValue"},
      {"copyrightCaption", "copyrightValue"}, {"versionCaption", "versionValue"}};
  BindCaptions(window, kCaptions);
  SetTexts(window, {{"nameField", QT_TRANSLATE_NOOP("WindowAccessibility", "Filename"), nullptr}});
}

void DescribeSecurityCenterWindow(QWidget& window) {
  SetTexts(window, {{"shield", QT_TRANSLATE_NOOP("WindowAccessibility", "Windows Security Center"),
                     nullptr}});
}

}  // namespace tarnwick::ui
