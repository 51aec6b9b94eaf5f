// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan --restore, then --undo: the real binary on a real stick laid
// out as a shortcut virus leaves it, the journal in a state folder of the
// test's own. The plan is written and nothing changes until the user says
// yes; then the decoy goes into the quarantine and the folder is unhidden;
// --undo puts every name, byte and attribute value back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;

class RestoreCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
    // A program named like the hidden folder beside it, and a hidden folder of its own.
    tree.File("stick/Photos/a.txt", "mine");
    tree.SetDos("stick/Photos", 0x16);
    tree.File("stick/Photos.exe", "MZ");
    tree.Chmod("stick/Photos.exe", 0755);
    tree.File("stick/System Volume Information/IndexerVolumeGuid", "{guid}");
    tree.SetDos("stick/System Volume Information", 0x16);
  }

  ProgramRun Run(std::vector<std::string> args, const std::string& state = {}) {
    args.insert(args.begin(), TARNWICK_SCAN_EXE);
    testing::RunSettings settings;
    settings.environment = {"LC_ALL=C",
                            "XDG_STATE_HOME=" + (state.empty() ? tree.Path("state") : state)};
    return testing::RunProgram(args, settings);
  }

  // The stick's names, and for each its bytes, mode and attribute value.
  std::vector<std::string> Stick() {
    std::vector<std::string> entries;
    const std::string root = tree.Path("stick");
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
      const std::string relative = item.path().string().substr(tree.Root().size() + 1);
      struct stat st {};
      ::lstat(item.path().c_str(), &st);
      entries.push_back(relative + " " + std::to_string(st.st_mode) + " " +
                        (item.is_regular_file() ? testing::ReadAll(item.path().string()) : "") +
                        " " + tree.DosRaw(relative));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  TempTree tree;
};

TEST_F(RestoreCli, ThePlanIsWrittenAndNothingChangesWithoutYes) {
  const auto before = Stick();
  const ProgramRun plan = Run({"--restore", tree.Path("stick")});
  EXPECT_EQ(plan.status, 0) << plan.err;
  const std::string stick = tree.Path("stick");
  const std::string move =
      stick + "/Photos.exe: move to the quarantine as " + stick + "/Tarnwick Quarantine/";
  EXPECT_EQ(plan.out.substr(0, move.size()), move) << plan.out;
  EXPECT_NE(plan.out.find("/Photos.exe.quarantined: decoy: a program named like the hidden "
                          "folder Photos beside it\n" +
                          stick +
                          "/Photos: unhide: hidden by the virus: hidden; the decoy "
                          "Photos.exe imitates it\n"),
            std::string::npos)
      << plan.out;
  EXPECT_NE(plan.err.find("nothing was changed; --yes carries out this plan"), std::string::npos);
  EXPECT_EQ(Stick(), before);
}

TEST_F(RestoreCli, YesCarriesItOutAndUndoPutsEverythingBack) {
  const auto before = Stick();
  const ProgramRun restore = Run({"-R", "--yes", tree.Path("stick")});
  ASSERT_EQ(restore.status, 0) << restore.err;
  EXPECT_EQ(restore.err, "Restore: 1 moved to the quarantine, 1 unhidden.\n");
  EXPECT_FALSE(tree.Exists("stick/Photos.exe"));
  EXPECT_EQ(tree.DosRaw("stick/Photos"), "0x14");
  EXPECT_EQ(tree.DosRaw("stick/System Volume Information"), "0x16");
  const auto moments = testing::FolderNames(tree.Path("stick/Tarnwick Quarantine"));
  ASSERT_EQ(moments.size(), 1u);
  const std::string moved = "stick/Tarnwick Quarantine/" + moments[0] + "/Photos.exe.quarantined";
  ASSERT_TRUE(tree.Exists(moved));
  struct stat st {};
  ASSERT_EQ(::lstat(tree.Path(moved).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  const ProgramRun undo = Run({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(undo.err, "Undo of the last Restore: 2 restored.\n");
  EXPECT_EQ(Stick(), before);
  EXPECT_FALSE(tree.Exists("stick/Tarnwick Quarantine"));
}

TEST_F(RestoreCli, WithoutAJournalNothingChanges) {
  // The state folder is a file: no journal can be begun there.
  tree.File("not-a-folder", "");
  const auto before = Stick();
  const ProgramRun restore = Run({"-R", "-y", tree.Path("stick")}, tree.Path("not-a-folder"));
  EXPECT_EQ(restore.status, 1);
  EXPECT_NE(restore.err.find("nothing was changed: the journal "), std::string::npos)
      << restore.err;
  EXPECT_EQ(Stick(), before);
}

}  // namespace
}  // namespace tarnwick
