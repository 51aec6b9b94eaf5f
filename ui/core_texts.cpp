// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/core_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "ui/path_text.h"

namespace tarnwick::ui {

namespace {

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("CoreTexts", text, nullptr, n);
}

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
    // Why an entry is meant to be hidden.
    QT_TRANSLATE_NOOP("CoreTexts", "Windows keeps restore points and the index here"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Recycle Bin of Windows Vista and later"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Recycle Bin of Windows XP"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Recycle Bin of Windows 98"),
    QT_TRANSLATE_NOOP("CoreTexts", "Windows keeps a folder's look here"),
    QT_TRANSLATE_NOOP("CoreTexts", "Windows keeps a folder's picture previews here"),
    QT_TRANSLATE_NOOP("CoreTexts", "a file of the DOS boot"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Windows boot manager"),
    QT_TRANSLATE_NOOP("CoreTexts", "a file of the Windows boot"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Windows page file"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Windows hibernation file"),
    QT_TRANSLATE_NOOP("CoreTexts", "the Windows swap file"),
    QT_TRANSLATE_NOOP("CoreTexts", "Windows keeps the volume's storage settings here"),
    QT_TRANSLATE_NOOP("CoreTexts", "Windows Search names the volume here"),
    QT_TRANSLATE_NOOP("CoreTexts", "the trash of Linux desktops"),
    QT_TRANSLATE_NOOP("CoreTexts", "macOS keeps its file-system event log here"),
    QT_TRANSLATE_NOOP("CoreTexts", "the macOS search index"),
    QT_TRANSLATE_NOOP("CoreTexts", "the macOS trash"),
    QT_TRANSLATE_NOOP("CoreTexts", "macOS keeps temporary files here"),
    QT_TRANSLATE_NOOP("CoreTexts", "macOS keeps a file's extra data here"),
    QT_TRANSLATE_NOOP("CoreTexts", "macOS keeps a folder's look here"),
};

// A finding's reason by its kind, %1, %2... its arguments in order; a kind
// with a subject has it as %1 and its arguments after.
constexpr const char* kReasonPatterns[kReasonKinds] = {
    QT_TRANSLATE_NOOP("CoreTexts", "meant to be hidden: %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 named like the hidden folder %2 beside it"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 named like the hidden file %2 beside it"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 named like the volume label %2"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "%1 with the icon of a folder (%2, %3) whose target is not a folder"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "%1 with the icon of a drive (%2, %3) whose target is not a folder"),
    QT_TRANSLATE_NOOP("CoreTexts", "hidden; the decoy %1 imitates it"),
    QT_TRANSLATE_NOOP("CoreTexts", "hidden; the decoy %1 opens it"),
    QT_TRANSLATE_NOOP("CoreTexts", "runs %1 with %2 on this volume"),
    QT_TRANSLATE_NOOP("CoreTexts", "runs %1 on this volume"),
    QT_TRANSLATE_NOOP("CoreTexts", "run by the decoy %1 through %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "run by the decoy %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "run by %1 (rated %2)"),
    QT_TRANSLATE_NOOP("CoreTexts", "a hidden script at the root of the volume"),
    QT_TRANSLATE_NOOP("CoreTexts", "a hidden program at the root of the volume"),
    QT_TRANSLATE_NOOP("CoreTexts", "a script in the hidden folder %1 at the root of the volume"),
    QT_TRANSLATE_NOOP("CoreTexts", "a program in the hidden folder %1 at the root of the volume"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "a direction mark (%1) in the name shows its letters in another order"),
    QT_TRANSLATE_NOOP("CoreTexts", "spaces before the extension %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "full stops before the extension %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "spaces after the full stop of the extension"),
    QT_TRANSLATE_NOOP("CoreTexts", "a double extension: %1"),
};

// What a decoy is, at the start of its reason ("%1 named like ...").
QString SubjectText(ShortcutKind kind) {
  switch (kind) {
    case ShortcutKind::kShellLink:
      return QCoreApplication::translate("CoreTexts", "a shortcut", "what a decoy is");
    case ShortcutKind::kInternetShortcut:
      return QCoreApplication::translate("CoreTexts", "an internet shortcut", "what a decoy is");
    case ShortcutKind::kShellCommandFile:
      return QCoreApplication::translate("CoreTexts", "a shell command file", "what a decoy is");
    case ShortcutKind::kProgramInformation:
      return QCoreApplication::translate("CoreTexts", "a program information file",
                                         "what a decoy is");
    case ShortcutKind::kProgram:
      break;
  }
  return QCoreApplication::translate("CoreTexts", "a program", "what a decoy is");
}

bool HasSubject(ReasonKind kind) {
  return kind == ReasonKind::kNamedLikeHiddenFolder || kind == ReasonKind::kNamedLikeHiddenFile ||
         kind == ReasonKind::kNamedLikeVolumeLabel || kind == ReasonKind::kFolderIconNotFolder ||
         kind == ReasonKind::kDriveIconNotFolder;
}

bool IsFixedText(const std::string& text) {
  return std::find_if(std::begin(kFixedTexts), std::end(kFixedTexts),
                      [&](const char* fixed) { return text == fixed; }) != std::end(kFixedTexts);
}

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
      .arg(LeftToRightInRightToLeft(DisplayPath(drive.label)),
           LeftToRightInRightToLeft(DisplayPath(drive.root)), found);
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
      .arg(LeftToRightInRightToLeft(DisplayPath(VolumeName(drive))), Joined(parts));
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
      std::string_view said = reason.starts_with(head + ": ") ? reason.substr(colon + 2) : reason;
      const QString shown =
          IsFixedText(std::string(said)) ? Tr(std::string(said).c_str()) : DisplayPath(said);
      return QCoreApplication::translate("CoreTexts", "%1: %2").arg(Tr(head.c_str()), shown);
    }
  }
  return DisplayPath(text);
}

QString FindingReasonText(const Finding& finding) {
  const ReasonParts& parts = finding.reasonParts;
  const auto kind = static_cast<int>(parts.kind);
  if (kind >= kReasonKinds || ReasonWords(parts) != finding.reason) {
    return ShownText(DisplayPath(finding.reason));
  }
  // Names, paths and the other words of the volume read left to right in any
  // language; a rating or a why is one of core's fixed texts.
  QStringList args;
  if (HasSubject(parts.kind)) args << SubjectText(parts.subject);
  for (const std::string& arg : parts.args) {
    if (parts.kind == ReasonKind::kMeantToBeHidden && IsFixedText(arg)) {
      args << Tr(arg.c_str());
    } else if (parts.kind == ReasonKind::kRunByAutorun && &arg == &parts.args.back()) {
      args << CoreText(arg);
    } else {
      args << LeftToRightInRightToLeft(DisplayPath(arg));
    }
  }
  // Filled in one pass: a name holding "%1" stays as it is.
  const QString pattern = Tr(kReasonPatterns[kind]);
  switch (args.size()) {
    case 0:
      return pattern;
    case 1:
      return pattern.arg(args[0]);
    case 2:
      return pattern.arg(args[0], args[1]);
    default:
      return pattern.arg(args[0], args[1], args[2]);
  }
}

QString RestoreReasonText(std::string_view why, const Finding& finding) {
  const std::string verdict(VerdictWords(finding.verdict));
  if (why == finding.reason) return FindingReasonText(finding);
  if (why == verdict + ": " + finding.reason) {
    return QCoreApplication::translate("CoreTexts", "%1: %2")
        .arg(Tr(verdict.c_str()), FindingReasonText(finding));
  }
  return RestoreReasonText(why);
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
