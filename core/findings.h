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

struct Finding {
  std::string path;  // bytes as the system gives them
  Verdict verdict = Verdict::kMeantToBeHidden;
  std::string reason;  // words; names inside are the entries' bytes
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
