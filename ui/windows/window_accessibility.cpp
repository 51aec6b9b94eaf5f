// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_accessibility.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

#include <array>

#include "ui/widgets/controls.h"
#include "ui/windows/main_window_layout.h"

namespace tarnwick::ui {

namespace {

// What a control is called and described as.
struct Texts {
  const char* name;         // nullptr: what the control shows (its caption or text)
  const char* description;  // nullptr: its tooltip
};

// Looks up texts that the callers only marked with QT_TRANSLATE_NOOP. The context name there and
// here must be the same, or the lookup fails and the English text is shown. A null member sets
// nothing, so the control keeps what it has.
void SetTexts(QWidget& control, Texts texts) {
  if (texts.name)
    control.setAccessibleName(QCoreApplication::translate("WindowAccessibility", texts.name));
  if (texts.description) {
    control.setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", texts.description));
  }
}

// A caption's buddy is what it captions: screen readers read the caption as the control's label.
void BindCaption(CaptionedControl pair) { pair.caption->setBuddy(pair.control); }

// The one list of the counters, shared by DescribeMainWindow and AnnounceCounters, so that a
// counter added here is both bound to its caption and announced.
std::array<CaptionedCounter, 4> Counters(const MainWindowControls& controls) {
  return {controls.scanned, controls.hidden, controls.system, controls.directories};
}

}  // namespace

// Needs every control to exist already, since the pointers are used without a check. It ends by
// naming the counters, so they have a spoken name before the first scan changes them.
void DescribeMainWindow(const MainWindowControls& controls) {
  // The name carries no translation mark, so it is not collected for translation; the description
  // is.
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
  BindCaption({controls.drivesCaption, controls.driveList});
  for (const CaptionedCounter& counter : Counters(controls))
    BindCaption({counter.caption, counter.counter});
  AnnounceCounters(controls);
}

// Joins caption and number into one spoken name: a caption "Hidden:" with the counter at 42 gives
// "Hidden: 42". The name is a copy of both texts at the time of the call, so this must be called
// again after a counter changes, or a screen reader goes on reading the old number.
void AnnounceCounters(const MainWindowControls& controls) {
  for (const CaptionedCounter& counter : Counters(controls)) {
    counter.counter->setAccessibleName(counter.caption->text() + ' ' + counter.counter->text());
  }
}

// The list and the text field get names of their own besides being bound to their captions. The
// two buttons get only a description, which says what file they act on, and keep the name their
// caption gives them.
void DescribeAutorunWindow(CaptionedControl fileList, CaptionedControl text, QWidget& unhideButton,
                           QWidget& deleteButton) {
  SetTexts(*fileList.control,
           {QT_TRANSLATE_NOOP("WindowAccessibility", "Autorun.inf files found"),
            QT_TRANSLATE_NOOP(
                "WindowAccessibility",
                "Each file with its size and rating; the square's colour is its rating.")});
  SetTexts(
      *text.control,
      {QT_TRANSLATE_NOOP("WindowAccessibility", "Content of the selected autorun.inf"), nullptr});
  SetTexts(unhideButton, {nullptr, QT_TRANSLATE_NOOP("WindowAccessibility",
                                                     "Unhide the selected autorun.inf file")});
  SetTexts(deleteButton, {nullptr, QT_TRANSLATE_NOOP("WindowAccessibility",
                                                     "Delete the selected autorun.inf file")});
  BindCaption(fileList);
  BindCaption(text);
}

// The name field is given its name directly and needs no pair in captioned. An empty span is fine:
// nothing is bound, and the field is still named.
void DescribeFileInfoWindow(QWidget& nameField, std::span<const CaptionedControl> captioned) {
  for (const CaptionedControl& pair : captioned) BindCaption(pair);
  SetTexts(nameField, {QT_TRANSLATE_NOOP("WindowAccessibility", "Filename"), nullptr});
}

// The shield shows a picture and no text, so without this a screen reader would have no words for
// it.
void DescribeSecurityCenterWindow(QWidget& shield) {
  SetTexts(shield, {QT_TRANSLATE_NOOP("WindowAccessibility", "Windows Security Center"), nullptr});
}

}  // namespace tarnwick::ui
