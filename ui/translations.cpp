// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The compiled-in English plural forms live in a static library: their
// initialiser must be pulled in by name.
static void LoadEnglishPlurals() { Q_INIT_RESOURCE(english_plurals); }

namespace tarnwick::ui {

namespace {

// Kept in every .ts file: Qt turns the layout right-to-left when the
// installed translation says "RTL" here.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The message boxes' buttons, translated here too: Qt has no translation of
// its own for some of the program's languages (Hindi, Indonesian, Vietnamese).
[[maybe_unused]] constexpr const char* kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")};

// "zh-Hans-CN" -> {"zh", "Hans", "CN"}; '_' is taken as '-'.
QStringList Parts(const QString& uiLanguage) {
  QString name = uiLanguage;
  name.replace(u'_', u'-');
  name = name.section(u'.', 0, 0).section(u'@', 0, 0);  // "es_ES.UTF-8", "sr@latin"
  return name.split(u'-', Qt::SkipEmptyParts);
}

QString Match(const QStringList& parts, const QStringList& available) {
  if (parts.isEmpty()) return {};
  const QString language = parts.front().toLower();
  QString region;
  QString script;
  for (const QString& part : parts.mid(1)) {
    if (part.size() == 4) {
      script = part.toLower();
    } else {
      region = part.toUpper();
    }
  }
  if (language == QLatin1String("zh")) {
    // Simplified Chinese is for the mainland, Singapore and the Hans script alone.
    const bool simplified =
        script == QLatin1String("hans") ||
        (script.isEmpty() &&
         (region.isEmpty() || region == QLatin1String("CN") || region == QLatin1String("SG")));
    return simplified && available.contains(QLatin1String("zh_CN")) ? QStringLiteral("zh_CN")
                                                                    : QString();
  }
  if (!region.isEmpty() && available.contains(language + u'_' + region))
    return language + u'_' + region;
  if (available.contains(language)) return language;
  if (language == QLatin1String("pt") && available.contains(QLatin1String("pt_BR")))
    return QStringLiteral("pt_BR");
  return {};
}

QTranslator* NewTranslator() { return new QTranslator(QCoreApplication::instance()); }

// What InstallLanguage installed, so that it can be taken out again.
QList<QTranslator*>& InstalledLanguage() {
  static QList<QTranslator*> installed;
  return installed;
}

void Install(QTranslator* translator) {
  QCoreApplication::installTranslator(translator);
  InstalledLanguage() << translator;
}

}  // namespace

QString ChosenLanguage(const QStringList& uiLanguages, const QStringList& available) {
  for (const QString& uiLanguage : uiLanguages) {
    const QStringList parts = Parts(uiLanguage);
    if (parts.isEmpty()) continue;
    const QString language = parts.front().toLower();
    if (language == QLatin1String("en") || language == QLatin1String("c")) return {};
    const QString match = Match(parts, available);
    if (!match.isEmpty()) return match;
  }
  return {};
}

QStringList TranslationFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + QStringLiteral("/translations"),
          QDir::cleanPath(program + QStringLiteral("/../share/tarnwick/translations"))};
}

void InstallEnglishPlurals() {
  LoadEnglishPlurals();
  QTranslator* english = NewTranslator();
  if (english->load(QStringLiteral(":/translations/tarnwick_en.qm"))) {
    QCoreApplication::installTranslator(english);
  } else {
    delete english;
  }
}

bool InstallLanguage(const QString& language, const QStringList& folders) {
  if (language.isEmpty()) return true;
  // Qt's own texts first, so that the program's take precedence where both have one.
  // Qt's folder on Linux; the Windows program carries them beside its own.
  QTranslator* qt = NewTranslator();
  bool qtLoaded = false;
  for (const QString& folder :
       QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)} + folders) {
    qtLoaded = qt->load(QStringLiteral("qtbase_") + language, folder);
    if (qtLoaded) break;
  }
  if (qtLoaded) {
    Install(qt);
  } else {
    delete qt;
  }
  for (const QString& folder : folders) {
    const QString file = folder + QStringLiteral("/tarnwick_") + language + QStringLiteral(".qm");
    if (!QFileInfo::exists(file)) continue;
    QTranslator* own = NewTranslator();
    if (own->load(file)) {
      Install(own);
      return true;
    }
    delete own;
  }
  return false;
}

void RemoveInstalledLanguage() {
  for (QTranslator* translator : InstalledLanguage()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  InstalledLanguage().clear();
}

void InstallUserLanguage() {
  InstallEnglishPlurals();
  const QString language = ChosenLanguage(QLocale::system().uiLanguages(), kProgramLanguages);
  InstallLanguage(language, TranslationFolders());
}

}  // namespace tarnwick::ui
