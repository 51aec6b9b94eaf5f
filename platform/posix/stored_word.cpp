// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_word.h"

#include <cerrno>

namespace tarnwick::posix {

StoredStatus StatusOfReadError(int error, bool fatIoctl) {
  switch (error) {
    case ENODATA:     // nothing stored under that name
    case EOPNOTSUPP:  // the file system keeps no such attribute (ENOTSUP is the same number)
    case ENOTTY:      // the file system has no attribute ioctls
      return StoredStatus::kAbsent;
    case EINVAL:  // the FAT root directory has no attributes
      return fatIoctl ? StoredStatus::kAbsent : StoredStatus::kFailed;
    case ENOENT:
    case ENOTDIR:
      return StoredStatus::kGone;
    default:
      return StoredStatus::kFailed;
  }
}

}  // namespace tarnwick::posix
