// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets: every control of the main window and of its
// dialogs has a name, captions are bound to what they caption, and the
// counters are announced with their captions.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "ui/widgets/controls.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/restore_plan_dialog.h"
#include "ui/windows/security_center_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using testing::TempTree;
using testing::WindowFixture;

QString AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(which) : QString();
}

// A control a user works with, as opposed to a label, a panel, or a part of a
// list (its scroll bars, header and viewport are reached through the list).
bool Interactive(const QWidget* widget) {
  if (qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QHeaderView*>(widget)) {
    return false;
  }
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget())) {
    if (widget == area->viewport()) return false;
  }
  return qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         widget->inherits("QPlainTextEdit") || qobject_cast<const ui::LinkLabel*>(widget) ||
         widget->focusPolicy() != Qt::NoFocus;
}

// Every interactive control of `window`, shown or not, and every menu item.
void ExpectEveryControlNamed(QWidget& window) {
  int controls = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!Interactive(widget)) continue;
    ++controls;
    EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).trimmed().isEmpty())
        << window.objectName().toStdString()
        << " has a control without a name: " << widget->metaObject()->className() << " "
        << widget->objectName().toStdString();
  }
  EXPECT_GT(controls, 0);
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        EXPECT_FALSE(action->text().isEmpty()) << menu->objectName().toStdString();
      }
    }
  }
}

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(drive.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    drive.File("h.txt");
    drive.SetDos("h.txt", kAttrHidden);
    drive.File("s.sys");
    drive.SetDos("s.sys", kAttrHidden | kAttrSystem);
  }
  TempTree drive;
};

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  ExpectEveryControlNamed(form);

  ui::AutorunDialog autorun(fixture.services, &form);
  autorun.setObjectName("autorunWindow");
  ExpectEveryControlNamed(autorun);
  ui::FileInfoDialog fileInfo(fixture.fs, fixture.time, &form);
  fileInfo.setObjectName("fileInfoWindow");
  fileInfo.showEntry(drive.Path("h.txt"));
  ExpectEveryControlNamed(fileInfo);
  ui::SecurityCenterDialog center(SecurityCenterState{}, &form);
  ExpectEveryControlNamed(center);

  Finding decoy;
  decoy.path = drive.Path("h.txt");
  decoy.verdict = Verdict::kDecoy;
  VolumeFindings volume{drive.Root(), "", {decoy}};
  ui::FindingsDialog review(fixture.services, &form);
  review.setFindings({volume});
  ExpectEveryControlNamed(review);
  ui::RestorePlanDialog plan(fixture.services, volume, {}, &review);
  ExpectEveryControlNamed(plan);
}

// A caption is the label of what it captions, as a screen reader follows it.
TEST_F(Accessibility, CaptionsLabelTheirControls) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  // What the caption labels, as the accessibility interface of the caption tells it.
  const auto labelled = [](QWidget* caption) {
    QList<QObject*> objects;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(caption);
    for (const auto& [target, relation] : face->relations(QAccessible::Labelled)) {
      objects << target->object();
    }
    return objects;
  };
  EXPECT_EQ(labelled(Control<QLabel>(form, "drivesCaption")),
            QList<QObject*>{Control<QListWidget>(form, "driveList")});
  EXPECT_EQ(labelled(Control<QLabel>(form, "systemCaption")),
            QList<QObject*>{Control<QLabel>(form, "systemCounter")});
  ui::FileInfoDialog fileInfo(fixture.fs, fixture.time, &form);
  EXPECT_EQ(labelled(Control<QLabel>(fileInfo, "nameCaption")),
            QList<QObject*>{Control<QLineEdit>(fileInfo, "nameField")});
  EXPECT_EQ(labelled(Control<QLabel>(fileInfo, "versionCaption")),
            QList<QObject*>{Control<QLabel>(fileInfo, "versionValue")});
  // A control whose interface follows the relation reads its caption as its label.
  QAccessibleInterface* name =
      QAccessible::queryAccessibleInterface(Control<QLineEdit>(fileInfo, "nameField"));
  ASSERT_FALSE(name->relations(QAccessible::Label).isEmpty());
  EXPECT_EQ(name->relations(QAccessible::Label).front().first->text(QAccessible::Name),
            "Filename:");
}

TEST_F(Accessibility, CountersAreAnnouncedWithTheirCaptions) {
  WindowFixture fixture({&drive});
  ui::MainWindow& form = fixture.Create();
  const auto announced = [&] {
    QStringList names;
    for (const char* counter :
         {"scannedCounter", "hiddenCounter", "systemCounter", "directoriesCounter"}) {
      names << AccessibleText(Control<QLabel>(form, counter), QAccessible::Name);
    }
    return names;
  };
  EXPECT_EQ(announced(), (QStringList{"Files Scanned: 0", "Hidden Files: 0", "System Files: 0",
                                      "Directories: 0"}));
  Control<QListWidget>(form, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(form);
  EXPECT_EQ(announced(), (QStringList{"Files Scanned: 2", "Hidden Files: 1", "System Files: 1",
                                      "Directories: 0"}));
  // The lists say what they hold.
  EXPECT_FALSE(
      AccessibleText(Control<QWidget>(form, "resultView"), QAccessible::Description).isEmpty());
  EXPECT_EQ(AccessibleText(Control<QWidget>(form, "scanButton"), QAccessible::Description),
            "Start Scanning (F5, Ctrl+R)");
}

}  // namespace
}  // namespace tarnwick
