// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended attributes of an entry named relative to an open directory, links not followed.

#include <sys/types.h>

namespace tarnwick::posix {

// Like lgetxattr on dirfd/name: the value's length, or -1 with errno set.
ssize_t GetXattrAt(int dirfd, const char* name, const char* attribute, void* value, size_t size);

// Like lsetxattr on dirfd/name: 0, or -1 with errno set.
int SetXattrAt(int dirfd, const char* name, const char* attribute, const void* value, size_t size);

// Like lremovexattr on dirfd/name: 0, or -1 with errno set.
int RemoveXattrAt(int dirfd, const char* name, const char* attribute);

}  // namespace tarnwick::posix
