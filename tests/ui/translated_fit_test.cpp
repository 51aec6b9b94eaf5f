// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language keeps its size: each text fits its control,
// measured with the control's own font against its geometry (ctest runs this
// at scale 1 and, with QT_SCALE_FACTOR=2, at scale 2). And no text is left in
// English where the language has other words for it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/findings.h"
#include "core/health_text.h"
#include "core/security_center.h"
#include "ui/resources/artwork.h"
#include "ui/translations.h"
#include "ui/windows/autorun_dialog.h"
#include "ui/windows/file_info_dialog.h"
#include "ui/windows/findings_dialog.h"
#include "ui/windows/restore_plan_dialog.h"
#include "ui/windows/security_center_dialog.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::TempTree;
using testing::WindowFixture;

// The text a label or button shows; empty for other controls.
QString TextOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

// What does not fit in `window`, one line per text.
QStringList Clipped(QWidget& window) {
  QStringList clipped;
  const auto report = [&](const QWidget* control, const QString& text, int needed, int has) {
    clipped << QStringLiteral("%1 in %2: \"%3\" needs %4 px, has %5")
                   .arg(control->objectName(), window.objectName(), text)
                   .arg(needed)
                   .arg(has);
  };
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    const QString text = TextOf(control);
    // A control that sizes itself to its text must still lie inside its holder.
    if (!text.isEmpty() && control->geometry().right() > control->parentWidget()->rect().right())
      report(control, text, control->geometry().right() + 1, control->parentWidget()->width());
    if (!text.isEmpty() && control->geometry().left() < 0)
      report(control, text, control->parentWidget()->width() - control->geometry().left(),
             control->parentWidget()->width());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (text.isEmpty() || label->wordWrap()) continue;
      const int needed = label->fontMetrics().horizontalAdvance(text);
      const int has = label->contentsRect().width() - 2 * label->margin();
      if (needed > has) report(label, text, needed, has);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      // The text is drawn in the contents rectangle beside the indicator.
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = text;
      const int has =
          box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
      const int needed = box->fontMetrics().horizontalAdvance(text);
      if (needed > has) report(box, text, needed, has);
    } else if (auto* button = qobject_cast<QToolButton*>(control)) {
      // The label is drawn inside the frame, the text beside the picture and 4 px from it.
      if (text.isEmpty()) continue;
      const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
      const int has = button->width() - 2 * frame -
                      (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      const int needed = button->fontMetrics().horizontalAdvance(text);
      if (needed > has) report(button, text, needed, has);
    } else if (auto* header = qobject_cast<QHeaderView*>(control)) {
      const int margins =
          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0) continue;
        const QString title =
            header->model()->headerData(section, header->orientation()).toString();
        const int needed = header->fontMetrics().horizontalAdvance(title) + margins;
        if (needed > header->sectionSize(section))
          report(header, title, needed, header->sectionSize(section));
      }
    }
  }
  return clipped;
}

// The windows, each opened as the user meets it with the texts it can show,
// handed to `look`.
void InEveryWindow(const std::function<void(QWidget&)>& look) {
  TempTree tree;
  tree.File("setup.exe");
  WindowFixture fixture({&tree});
  ui::MainWindow& main = fixture.Create();
  main.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
  look(main);

  ui::AutorunDialog autorun(fixture.services, &main);
  std::vector<std::string> autorunFiles{tree.Path("setup.exe")};
  autorun.setFiles(autorunFiles);
  autorun.show();
  look(autorun);

  ui::FileInfoDialog info(fixture.fs, fixture.time, &main);
  info.showEntry(tree.Path("setup.exe"));
  info.show();
  look(info);

  Finding finding;
  finding.path = tree.Path("setup.exe");
  finding.verdict = Verdict::kDecoy;
  finding.reasonParts = {ReasonKind::kNamedLikeVolumeLabel, ShortcutKind::kProgram, {"VOL0"}};
  finding.reason = ReasonWords(finding.reasonParts);
  VolumeFindings volume;
  volume.findings.push_back(finding);
  ui::FindingsDialog findings(fixture.services, &main);
  findings.setFindings({volume});
  findings.show();
  look(findings);

  ResultRow hidden;
  hidden.path = tree.Path("setup.exe");
  hidden.attributes = kAttrHidden;
  ui::RestorePlanDialog plan(fixture.services, volume, {hidden}, &findings);
  plan.show();
  look(plan);

  // Each value the Security Center can report, on every row at once.
  for (std::int32_t health = kHealthGood; health <= kHealthSnooze; ++health) {
    SecurityCenterState state;
    state.linkVisible = true;
    state.health.fill(health);
    ui::SecurityCenterDialog status(state, &main);
    status.show();
    look(status);
  }
}

QStringList ClippedInEveryWindow() {
  QStringList clipped;
  InEveryWindow([&](QWidget& window) { clipped << Clipped(window); });
  return clipped;
}

// The English texts that `language`'s file gives other words, counts aside.
QSet<QString> SourcesTranslatedDifferently(const QString& language) {
  QSet<QString> sources;
  QFile file(QStringLiteral(TARNWICK_TS_DIR "/tarnwick_") + language + QStringLiteral(".ts"));
  if (!file.open(QIODevice::ReadOnly)) return sources;
  QXmlStreamReader xml(&file);
  QString source;
  bool numerus = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"message") {
      numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
      source.clear();
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation" && !numerus) {
      const bool unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!unfinished && !translation.isEmpty() && translation != source) sources.insert(source);
    }
  }
  return sources;
}

// The texts of `window` shown as they are: its title, its labels', buttons'
// and check boxes' texts, its headers' titles, the tooltips of its controls
// and the items of its menus (shown on demand), each with where it is.
QList<QPair<QString, QString>> ShownTexts(QWidget& window) {
  QList<QPair<QString, QString>> texts{
      {window.objectName() + QStringLiteral(" title"), window.windowTitle()}};
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    const QString where = control->objectName() + QStringLiteral(" in ") + window.objectName();
    if (const QString text = TextOf(control); !text.isEmpty()) texts.append({where, text});
    if (!control->toolTip().isEmpty())
      texts.append({where + QStringLiteral(" tooltip"), control->toolTip()});
    if (auto* header = qobject_cast<QHeaderView*>(control); header && header->model()) {
      for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        texts.append(
            {where, header->model()->headerData(section, header->orientation()).toString()});
      }
    }
  }
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (!action->text().isEmpty()) {
        texts.append({menu->objectName() + QStringLiteral(" item in ") + window.objectName(),
                      action->text()});
      }
    }
  }
  return texts;
}

// English, then every language the program has.
std::vector<std::string> EveryLanguage() {
  std::vector<std::string> languages{""};
  for (const QString& language : ui::kProgramLanguages) languages.push_back(language.toStdString());
  return languages;
}

class TranslatedWindows : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override {
    ui::RemoveInstalledLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
};

TEST_P(TranslatedWindows, EveryTextFitsItsControl) {
  const QString language = QString::fromStdString(GetParam());
  ASSERT_TRUE(ui::InstallLanguage(language, {QStringLiteral(TARNWICK_QM_DIR)}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QStringList clipped = ClippedInEveryWindow();
  // The banner's motto, drawn into the picture beside the title.
  const qreal motto = QFontMetricsF(ui::BannerMottoFont()).horizontalAdvance(ui::BannerMotto());
  if (motto > ui::BannerMottoRoom()) {
    clipped << QStringLiteral("banner motto \"%1\" needs %2 px, has %3")
                   .arg(ui::BannerMotto())
                   .arg(motto)
                   .arg(ui::BannerMottoRoom());
  }
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

// A text left in English where the language's file has other words for it:
// a text that does not go through the translation, or one looked up under
// another context than lupdate saw.
TEST_P(TranslatedWindows, NoTextIsLeftInEnglish) {
  const QString language = QString::fromStdString(GetParam());
  if (language.isEmpty()) GTEST_SKIP() << "English is the source";
  const QSet<QString> translated = SourcesTranslatedDifferently(language);
  ASSERT_FALSE(translated.isEmpty()) << "no translations read for " << GetParam();
  ASSERT_TRUE(ui::InstallLanguage(language, {QStringLiteral(TARNWICK_QM_DIR)}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QStringList english;
  InEveryWindow([&](QWidget& window) {
    for (const auto& [where, text] : ShownTexts(window)) {
      if (translated.contains(text)) english << where + QStringLiteral(": \"") + text + u'"';
    }
  });
  EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::ValuesIn(EveryLanguage()));

}  // namespace
}  // namespace tarnwick
