// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a shortcut virus leaves on a volume, as findings: each entry with a
// verdict and the reason for it in words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attributes.h"
#include "result_row.h"
#include "shortcut_file.h"

namespace tarnwick {

// In order of weight: an entry that several rules catch gets the first.
enum class Verdict : std::uint8_t {
  kDecoy = 0,            // looks like the user's folder or file and runs something
  kPayload = 1,          // what a decoy or autorun.inf runs; a hidden script or program at the root
  kMisleadingName = 2,   // a name made to hide what the file is
  kHiddenByVirus = 3,    // the user's entry that a decoy imitates or opens
  kMeantToBeHidden = 4,  // hidden by the system on purpose: leave it hidden
};

// What a shortcut says, spelt out for the review and for restoring.
struct ShortcutDetails {
  ShortcutKind kind = ShortcutKind::kShellLink;
  std::string target;
  std::string arguments;
  std::string workingDirectory;
  std::string iconLocation;
  std::int32_t iconIndex = 0;
  bool readWhole = true;
};

// What a reason says, apart from its words, so that a window can say it in
// another language. The comment gives each kind's arguments in order.
enum class ReasonKind : std::uint8_t {
  kMeantToBeHidden = 0,       // why ("Windows keeps a folder's look here")
  kNamedLikeHiddenFolder,     // the folder's name; the subject says what is named so
  kNamedLikeHiddenFile,       // the file's name; with a subject
  kNamedLikeVolumeLabel,      // the label; with a subject
  kFolderIconNotFolder,       // the icon's library, its index; with a subject
  kDriveIconNotFolder,        // the icon's library, its index; with a subject
  kImitatedByDecoy,           // the decoy's name
  kOpenedByDecoy,             // the decoy's name
  kRunsThroughInterpreter,    // the interpreter, the file's path from the root
  kRuns,                      // the file's path from the root
  kRunByDecoyThrough,         // the decoy's name, the interpreter
  kRunByDecoy,                // the decoy's name
  kRunByAutorun,              // the autorun.inf's name, its rating ("SUSPICIOUS")
  kHiddenScriptAtRoot,        // none
  kHiddenProgramAtRoot,       // none
  kScriptInHiddenFolder,      // the folder's name
  kProgramInHiddenFolder,     // the folder's name
  kDirectionMark,             // the mark ("U+202E")
  kSpacesBeforeExtension,     // the extension (".exe")
  kFullStopsBeforeExtension,  // the extension
  kSpacesAfterFullStop,       // none
  kDoubleExtension,           // both extensions (".pdf.exe")
};
inline constexpr int kReasonKinds = static_cast<int>(ReasonKind::kDoubleExtension) + 1;

struct ReasonParts {
  ReasonKind kind = ReasonKind::kMeantToBeHidden;
  // What is named like an entry or shows an icon: "a shortcut", "a program".
  ShortcutKind subject = ShortcutKind::kShellLink;
  std::vector<std::string> args;  // names are the entries' bytes
};

// The reason in English words: "runs cmd.exe with \sysvolume\x.vbs on this volume".
std::string ReasonWords(const ReasonParts& parts);

struct Finding {
  std::string path;  // bytes as the system gives them
  Verdict verdict = Verdict::kMeantToBeHidden;
  std::string reason;       // words; names inside are the entries' bytes
  ReasonParts reasonParts;  // what `reason` says, told apart
  Attributes attributes = 0;
  bool isDirectory = false;
  FileIdentity identity;
  std::optional<ShortcutDetails> shortcut;  // for shortcuts and programs read as such
};

// The findings of one volume (or one folder walked as a volume's root).
struct VolumeFindings {
  std::string root;               // the folder looked at, no trailing delimiter
  std::string label;              // the volume label; empty when none or unknown
  std::vector<Finding> findings;  // by verdict, then by path

  int Count(Verdict verdict) const;
  // True when decoys or payloads were found: the volume is infected.
  bool Infected() const { return Count(Verdict::kDecoy) + Count(Verdict::kPayload) > 0; }
};

// "decoy", "payload", "misleading name", "hidden by the virus", "meant to be hidden".
std::string_view VerdictWords(Verdict verdict);

// The one-line summary for a volume: "3 decoy shortcuts and 1 payload on
// /media/USBSTICK"; empty when it holds no decoy and no payload. `where` is
// the volume as shown to the user.
std::string InfectionSummary(const VolumeFindings& volume, std::string_view where);

}  // namespace tarnwick
