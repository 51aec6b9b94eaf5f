// SPDX-License-Identifier: GPL-3.0-or-later
// Restore over real sticks laid out as the shortcut-virus families lay them
// out, then its undo: the decoys and payloads go into the hidden quarantine
// under names nothing runs, what the virus hid is unhidden, what is hidden on
// purpose stays, and the undo gives back every name, byte, attribute value and
// mode. On the temp folder (user.DOSATTRIB) and on an NTFS volume (ntfs-3g);
// FAT, exFAT, ntfs3 and SMB are the test guest's.
#include <gtest/gtest.h>

#include <string>

#include "support/ntfs_volume.h"
#include "support/stick_families.h"
#include "support/stick_restore_check.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::StickFamily;
using testing::TempTree;

class StickRestore : public ::testing::TestWithParam<StickFamily> {};

TEST_P(StickRestore, PutsAwayWhatRunsUnhidesWhatWasHiddenAndUndoesItAll) {
  TempTree state;
  TempTree stick;
  if (!testing::UserXattrsWork(stick.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  testing::RestoreAndUndo(GetParam(), stick.Root(), state.Path("tarnwick/last-unhide.journal"),
                          true);
}

INSTANTIATE_TEST_SUITE_P(Families, StickRestore, ::testing::ValuesIn(testing::StickFamilies()),
                         [](const ::testing::TestParamInfo<StickFamily>& param) {
                           return param.param.name;
                         });

TEST(StickRestoreOnNtfs, EveryFamilyIsRestoredAndUndone) {
  testing::NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  TempTree state;
  if (!testing::UserXattrsWork(state.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  for (const StickFamily& family : testing::StickFamilies()) {
    SCOPED_TRACE(family.name);
    TempTree stick(volume.MountPoint());
    // ntfs-3g without "permissions" shows every file as 0777.
    testing::RestoreAndUndo(family, stick.Root(), state.Path("tarnwick/last-unhide.journal"),
                            false);
  }
}

}  // namespace
}  // namespace tarnwick
