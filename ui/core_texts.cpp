// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/core_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "ui/path_text.h"

namespace tarnwick::ui {

namespace {

// Core's fixed texts, word for word as core gives them.
constexpr const char* kFixedTexts[] = {
    // What Unhide and Delete report.
    QT_TRANSLATE_NOOP("CoreTexts", "All selected files unhidden."),
    QT_TRANSLATE_NOOP("CoreTexts", "Not all selected files could be unhidden!"),
    QT_TRANSLATE_NOOP("CoreTexts", "All selected files and directories deleted."),
    QT_TRANSLATE_NOOP("CoreTexts", "Not all selected files and directories could be deleted!"),
    // The verdicts of the findings.
    QT_TRANSLATE_NOOP("CoreTexts", "decoy"),
    QT_TRANSLATE_NOOP("CoreTexts", "payload"),
    QT_TRANSLATE_NOOP("CoreTexts", "misleading name"),
    QT_TRANSLATE_NOOP("CoreTexts", "hidden by the virus"),
    QT_TRANSLATE_NOOP("CoreTexts", "meant to be hidden"),
    // The ratings of an autorun.inf.
    QT_TRANSLATE_NOOP("CoreTexts", "NORMAL"),
    QT_TRANSLATE_NOOP("CoreTexts", "HIDDEN"),
    QT_TRANSLATE_NOOP("CoreTexts", "SUSPICIOUS"),
    QT_TRANSLATE_NOOP("CoreTexts", "DANGEROUS?"),
    // The Security Center's values.
    QT_TRANSLATE_NOOP("CoreTexts", "GOOD"),
    QT_TRANSLATE_NOOP("CoreTexts", "POOR"),
    QT_TRANSLATE_NOOP("CoreTexts", "SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED"),
    QT_TRANSLATE_NOOP("CoreTexts", "FILEWALL IS NOT MONITORED"),
    QT_TRANSLATE_NOOP("CoreTexts", "POOR PROTECTION"),
    QT_TRANSLATE_NOOP("CoreTexts", "ENABLED"),
    QT_TRANSLATE_NOOP("CoreTexts", "DISABLED"),
    QT_TRANSLATE_NOOP("CoreTexts", "NOT MONITORED"),
    QT_TRANSLATE_NOOP("CoreTexts", "RUNNING"),
    QT_TRANSLATE_NOOP("CoreTexts", "NOT PROTECTED BY SECURITY CENTER"),
    // What the undo did with each entry.
    QT_TRANSLATE_NOOP("CoreTexts", "restored"),
    QT_TRANSLATE_NOOP("CoreTexts", "already as before"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped (gone, or another entry under its name)"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped (changed since the unhide)"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped (not recorded: the unhide was cut short)"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped (its attributes could not be read or written)"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "skipped (recorded by an earlier version, without what tells it from a new "
                      "entry given its inode)"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped (another entry holds its name now)"),
    QT_TRANSLATE_NOOP("CoreTexts", "skipped"),
    QT_TRANSLATE_NOOP("CoreTexts", "There is no Unhide to undo."),
    // What a Restore's plan does with each entry, and why.
    QT_TRANSLATE_NOOP("CoreTexts", "move to the quarantine"),
    QT_TRANSLATE_NOOP("CoreTexts", "unhide"),
    QT_TRANSLATE_NOOP("CoreTexts", "leave as it is"),
    QT_TRANSLATE_NOOP("CoreTexts", "hidden"),
    // Why a Restore's line was not carried out.
    QT_TRANSLATE_NOOP("CoreTexts",
                      "its identity could not be read when it was listed, so it cannot be told "
                      "from what its path names now"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "gone, not the entry that was listed, or its attributes cannot be read"),
    QT_TRANSLATE_NOOP("CoreTexts", "its attributes could not be written"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "its state could not be recorded in the journal, so this change could not be "
                      "undone"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "gone, not the entry that was listed, or it could not be deleted"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "its state could not be recorded, so its move could not be undone"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "the journal could not be written, so this change could not be undone"),
    QT_TRANSLATE_NOOP("CoreTexts", "moved, but its permission to run could not be taken away"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "the quarantine folder could not be made: an entry of its name is there"),
    QT_TRANSLATE_NOOP("CoreTexts", "the quarantine folder could not be made: every name is taken"),
};

// Core's texts made of a fixed head, ": " and the system's words (or a
// finding's reason), each head with its translated pattern.
struct ComposedText {
  const char* head;
  const char* pattern;
};
constexpr ComposedText kComposedTexts[] = {
    {"it could not be moved", QT_TRANSLATE_NOOP("CoreTexts", "it could not be moved: %1")},
    {"the volume's root could not be opened",
     QT_TRANSLATE_NOOP("CoreTexts", "the volume's root could not be opened: %1")},
    {"the quarantine folder could not be made",
     QT_TRANSLATE_NOOP("CoreTexts", "the quarantine folder could not be made: %1")},
};

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("CoreTexts", text, nullptr, n);
}

QString AutorunWords(const RootCheck& findings) {
  if (findings.autorunPath.empty()) return {};
  if (!findings.autorunRating)
    return QCoreApplication::translate("CoreTexts", "an autorun.inf that cannot be read");
  switch (*findings.autorunRating) {
    case AutorunRating::kNormal:
      return QCoreApplication::translate("CoreTexts", "an autorun.inf that names no script");
    case AutorunRating::kHidden:
      return QCoreApplication::translate("CoreTexts", "a hidden autorun.inf");
    case AutorunRating::kSuspicious:
      return QCoreApplication::translate("CoreTexts", "an autorun.inf that names a script");
    case AutorunRating::kDangerous:
      return QCoreApplication::translate("CoreTexts", "a hidden autorun.inf that names a script");
  }
  return {};
}

QString DecoyWords(const RootCheck& findings) {
  if (findings.decoyShortcuts <= 0) return {};
  return QCoreApplication::translate("CoreTexts", "%n decoy shortcut(s)", nullptr,
                                     findings.decoyShortcuts);
}

QString Joined(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.isEmpty()) kept << part;
  }
  return kept.join(QCoreApplication::translate("CoreTexts", ", ", "between the parts of a list"));
}

}  // namespace

QString CoreText(std::string_view english) {
  const std::string text(english);
  return Tr(text.c_str());
}

const char* const* CoreTextList(std::size_t& count) {
  count = std::size(kFixedTexts);
  return kFixedTexts;
}

QString InfectionSummaryText(const VolumeFindings& volume, const QString& where) {
  const int decoys = volume.Count(Verdict::kDecoy);
  const int payloads = volume.Count(Verdict::kPayload);
  if (decoys > 0 && payloads > 0) {
    return QCoreApplication::translate("CoreTexts", "%1 and %2 on %3")
        .arg(QCoreApplication::translate("CoreTexts", "%n decoy shortcut(s)", nullptr, decoys),
             QCoreApplication::translate("CoreTexts", "%n payload(s)", nullptr, payloads), where);
  }
  if (decoys > 0) {
    return QCoreApplication::translate("CoreTexts", "%n decoy shortcut(s) on %1", nullptr, decoys)
        .arg(where);
  }
  if (payloads > 0) {
    return QCoreApplication::translate("CoreTexts", "%n payload(s) on %1", nullptr, payloads)
        .arg(where);
  }
  return {};
}

QString ArrivalNoticeLine(const Drive& drive, const RootCheck& findings) {
  QString found = Joined({AutorunWords(findings), DecoyWords(findings)});
  if (found.isEmpty())
    found = QCoreApplication::translate("CoreTexts", "nothing found at its root");
  return QCoreApplication::translate("CoreTexts", "%1 (%2) arrived: %3")
      .arg(DisplayPath(drive.label), DisplayPath(drive.root), found);
}

QString ArrivalNotificationLine(const Drive& drive, const RootCheck& findings) {
  QStringList parts;
  if (findings.hiddenEntries) {
    const auto count = static_cast<int>(*findings.hiddenEntries);
    parts << QCoreApplication::translate("CoreTexts", "%n hidden entry(s)", nullptr, count);
  }
  parts << DecoyWords(findings);
  if (AutorunIsUnsafe(findings)) parts << AutorunWords(findings);
  return QCoreApplication::translate("CoreTexts", "%1: %2")
      .arg(DisplayPath(VolumeName(drive)), Joined(parts));
}

std::string FilledBytes(const QString& pattern, std::initializer_list<std::string_view> args) {
  const std::string text = pattern.toStdString();
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t number =
        i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
    if (text[i] == '%' && number < args.size()) {
      filled += *(args.begin() + number);
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

QString RestoreSummaryLine(const RecordedRestore& done) {
  const QString moved =
      QCoreApplication::translate("CoreTexts", "%n moved to the quarantine", nullptr, done.moved);
  const QString unhidden =
      QCoreApplication::translate("CoreTexts", "%n unhidden", nullptr, done.unhidden);
  if (done.failed == 0) {
    return QCoreApplication::translate("CoreTexts", "Restore: %1, %2.").arg(moved, unhidden);
  }
  return QCoreApplication::translate("CoreTexts", "Restore: %1, %2, %n failed!", nullptr,
                                     done.failed)
      .arg(moved, unhidden);
}

QString RestoreReasonText(std::string_view why) {
  const std::string text(why);
  std::size_t count = 0;
  const char* const* list = CoreTextList(count);
  if (std::find_if(list, list + count, [&](const char* fixed) { return text == fixed; }) !=
      list + count) {
    return Tr(text.c_str());
  }
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return DisplayPath(text);
  const std::string head = text.substr(0, colon);
  const QString rest = DisplayPath(text.substr(colon + 2));
  for (const ComposedText& composed : kComposedTexts) {
    if (head == composed.head) return Tr(composed.pattern).arg(rest);
  }
  // A verdict and the finding's reason; a reason that names its verdict
  // itself ("meant to be hidden: ...") is shown after it once.
  for (int v = 0; v <= static_cast<int>(Verdict::kMeantToBeHidden); ++v) {
    if (head == VerdictWords(static_cast<Verdict>(v))) {
      const std::string_view reason = std::string_view(text).substr(colon + 2);
      const QString shown =
          reason.starts_with(head + ": ") ? DisplayPath(reason.substr(colon + 2)) : rest;
      return QCoreApplication::translate("CoreTexts", "%1: %2").arg(Tr(head.c_str()), shown);
    }
  }
  return DisplayPath(text);
}

QString UndoSummaryLine(const std::vector<UndoResult>& results, bool restore) {
  const auto [restored, unchanged, skipped] = CountUndoResults(results);
  // Counted as the lines that follow name them.
  QString counts = QCoreApplication::translate("CoreTexts", "%n restored", nullptr, restored);
  if (unchanged > 0) {
    counts =
        QCoreApplication::translate("CoreTexts", "%1, %n already as before", nullptr, unchanged)
            .arg(counts);
  }
  if (restore) {
    if (skipped == 0) {
      return QCoreApplication::translate("CoreTexts", "Undo of the last Restore: %1.").arg(counts);
    }
    return QCoreApplication::translate("CoreTexts", "Undo of the last Restore: %1, %n skipped!",
                                       nullptr, skipped)
        .arg(counts);
  }
  if (skipped == 0) {
    return QCoreApplication::translate("CoreTexts", "Undo of the last Unhide: %1.").arg(counts);
  }
  return QCoreApplication::translate("CoreTexts", "Undo of the last Unhide: %1, %n skipped!",
                                     nullptr, skipped)
      .arg(counts);
}

}  // namespace tarnwick::ui
