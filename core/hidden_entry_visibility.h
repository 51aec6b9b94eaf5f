// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a volume's listings show the entries that carry the hidden
// attribute: a driver can be told to leave them out, and then no scan sees them.

#include <cstdint>

namespace tarnwick {

enum class HiddenEntryVisibility : std::uint8_t {
  kListed,        // listings show them
  kLeftOut,       // mounted so that they are left out (ntfs-3g hide_hid_files, ntfs3 nohidden)
  kMaybeLeftOut,  // how the volume was mounted cannot be read: they may be left out
};

}  // namespace tarnwick
