// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows attribute word as a volume stores it, or why none was read.

#include <cstdint>

namespace tarnwick::posix {

// An entry's stored word, or why there is none: "absent" (nothing stored, or
// the volume keeps nothing: ENODATA, ENOTSUP, ENOTTY, EINVAL at a FAT root),
// "gone" (ENOENT, ENOTDIR) and "failed" (any other error) are told apart.
enum class StoredStatus { kFound, kAbsent, kGone, kFailed };
struct StoredWord {
  StoredStatus status = StoredStatus::kAbsent;
  std::uint32_t word = 0;
  int error = 0;  // errno when kFailed
};

// The outcome a failed attribute read with `error` means; `fatIoctl` for the
// FAT ioctls, whose root directory answers EINVAL.
StoredStatus StatusOfReadError(int error, bool fatIoctl);

}  // namespace tarnwick::posix
