// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// <windows.h> for the Win32 backend and its tests, without the macros that
// would rename members of the engine's interfaces: with the ANSI API chosen,
// <windows.h> defines DeleteFile as DeleteFileA and RemoveDirectory as
// RemoveDirectoryA, which would rename FileSystem::DeleteFile and
// FileSystem::RemoveDirectory in every file that sees both.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef DeleteFile
#undef RemoveDirectory
