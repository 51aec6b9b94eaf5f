// SPDX-License-Identifier: GPL-3.0-or-later
// A finding's reason in English words, from its parts.
#include <string>

#include "findings.h"

namespace tarnwick {
namespace {

std::string SubjectWords(ShortcutKind kind) {
  switch (kind) {
    case ShortcutKind::kShellLink:
      return "a shortcut";
    case ShortcutKind::kInternetShortcut:
      return "an internet shortcut";
    case ShortcutKind::kShellCommandFile:
      return "a shell command file";
    case ShortcutKind::kProgramInformation:
      return "a program information file";
    case ShortcutKind::kProgram:
      break;
  }
  return "a program";
}

}  // namespace

std::string ReasonWords(const ReasonParts& parts) {
  // Missing arguments read as empty: the words never fail.
  const auto arg = [&](std::size_t i) -> std::string {
    return i < parts.args.size() ? parts.args[i] : std::string();
  };
  const std::string subject = SubjectWords(parts.subject);
  switch (parts.kind) {
    case ReasonKind::kMeantToBeHidden:
      return "meant to be hidden: " + arg(0);
    case ReasonKind::kNamedLikeHiddenFolder:
      return subject + " named like the hidden folder " + arg(0) + " beside it";
    case ReasonKind::kNamedLikeHiddenFile:
      return subject + " named like the hidden file " + arg(0) + " beside it";
    case ReasonKind::kNamedLikeVolumeLabel:
      return subject + " named like the volume label " + arg(0);
    case ReasonKind::kFolderIconNotFolder:
      return subject + " with the icon of a folder (" + arg(0) + ", " + arg(1) +
             ") whose target is not a folder";
    case ReasonKind::kDriveIconNotFolder:
      return subject + " with the icon of a drive (" + arg(0) + ", " + arg(1) +
             ") whose target is not a folder";
    case ReasonKind::kImitatedByDecoy:
      return "hidden; the decoy " + arg(0) + " imitates it";
    case ReasonKind::kOpenedByDecoy:
      return "hidden; the decoy " + arg(0) + " opens it";
    case ReasonKind::kRunsThroughInterpreter:
      return "runs " + arg(0) + " with " + arg(1) + " on this volume";
    case ReasonKind::kRuns:
      return "runs " + arg(0) + " on this volume";
    case ReasonKind::kRunByDecoyThrough:
      return "run by the decoy " + arg(0) + " through " + arg(1);
    case ReasonKind::kRunByDecoy:
      return "run by the decoy " + arg(0);
    case ReasonKind::kRunByAutorun:
      return "run by " + arg(0) + " (rated " + arg(1) + ")";
    case ReasonKind::kHiddenScriptAtRoot:
      return "a hidden script at the root of the volume";
    case ReasonKind::kHiddenProgramAtRoot:
      return "a hidden program at the root of the volume";
    case ReasonKind::kScriptInHiddenFolder:
      return "a script in the hidden folder " + arg(0) + " at the root of the volume";
    case ReasonKind::kProgramInHiddenFolder:
      return "a program in the hidden folder " + arg(0) + " at the root of the volume";
    case ReasonKind::kDirectionMark:
      return "a direction mark (" + arg(0) + ") in the name shows its letters in another order";
    case ReasonKind::kSpacesBeforeExtension:
      return "spaces before the extension " + arg(0);
    case ReasonKind::kFullStopsBeforeExtension:
      return "full stops before the extension " + arg(0);
    case ReasonKind::kSpacesAfterFullStop:
      return "spaces after the full stop of the extension";
    case ReasonKind::kDoubleExtension:
      break;
  }
  return "a double extension: " + arg(0);
}

}  // namespace tarnwick
