// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs as peers, inside the test guest: mtools writes and reads the
// attributes of a FAT image without the kernel, and Samba keeps the
// attributes of its share in the shared folder's own user.DOSATTRIB, decoded
// here by Samba's Python bindings. What one side sets, the other must see.
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "guest/guest_volume.h"
#include "platform/posix/cifs_attributes.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "platform/posix/unique_fd.h"
#include "support/recording_hooks.h"

namespace tarnwick {
namespace {

using testing::GuestVolume;
using testing::RunTool;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, A = kAttrArchive;

std::vector<std::string> ScanPaths(FileSystem& fs, const std::string& root) {
  testing::RecordingHooks hooks;
  posix::PosixTimeServices time;
  Scanner scanner(fs, time, hooks);
  scanner.Start();
  scanner.RecursiveScan(root);
  std::vector<std::string> paths;
  for (const ResultRow& row : hooks.rows) paths.push_back(row.path.substr(root.size()));
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The attribute letters mattrib prints for one file of an image ("A  SH" and the like).
std::string MattribLetters(const std::string& image, const std::string& file) {
  const auto run = RunTool({"mattrib", "-i", image, "::/" + file});
  const auto at = run.output.find("::/");
  if (run.status != 0 || at == std::string::npos) return "error: " + run.output;
  std::string letters;
  for (const char c : run.output.substr(0, at)) {
    if (c != ' ') letters += c;
  }
  std::sort(letters.begin(), letters.end());
  return letters;
}

TEST(MtoolsPeer, WhatMattribHidesIsListedAndWhatWeUnhideMattribShowsVisible) {
  GuestVolume volume(testing::kVfat);
  if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
  ASSERT_TRUE(volume.Mounted()) << volume.Problem();
  ASSERT_TRUE(volume.Unmount());
  const std::string& image = volume.Image();
  ASSERT_EQ(RunTool({"sh", "-c", "printf x > /tmp/peer.txt"}).status, 0);
  ASSERT_EQ(RunTool({"mmd", "-i", image, "::/DIR"}).status, 0);
  for (const char* name : {"PLAIN.TXT", "HIDDEN.TXT", "HS.EXE", "DIR/INNER.TXT"}) {
    ASSERT_EQ(RunTool({"mcopy", "-i", image, "/tmp/peer.txt", std::string("::/") + name}).status, 0);
  }
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "::/HIDDEN.TXT"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "+s", "::/HS.EXE"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "::/DIR"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "+r", "::/DIR/INNER.TXT"}).status, 0);
  ASSERT_TRUE(volume.Mount()) << volume.Problem();

  posix::PosixFileSystem fs;
  EXPECT_THAT(ScanPaths(fs, volume.MountPoint()),
              ::testing::ElementsAre("/DIR", "/DIR/INNER.TXT", "/HIDDEN.TXT", "/HS.EXE"));
  for (const char* name : {"HIDDEN.TXT", "HS.EXE", "DIR/INNER.TXT"}) {
    EXPECT_TRUE(UnhideEntry(fs, volume.Path(name))) << name;
  }
  ASSERT_TRUE(volume.Unmount());
  EXPECT_EQ(MattribLetters(image, "HIDDEN.TXT"), "A");
  EXPECT_EQ(MattribLetters(image, "HS.EXE"), "AS");
  EXPECT_EQ(MattribLetters(image, "DIR/INNER.TXT"), "AR");
  EXPECT_EQ(MattribLetters(image, "PLAIN.TXT"), "A");
}

// Samba's own reading of the word it keeps for `serverPath`.
Attributes SambaWord(const std::string& serverPath) {
  const auto run = RunTool({"/usr/bin/python3", TARNWICK_SAMBA_DOSATTRIB, "read", serverPath});
  EXPECT_EQ(run.status, 0) << run.output;
  if (run.status != 0) return kInvalidAttributes;
  return static_cast<Attributes>(std::stoul(run.output, nullptr, 16));
}

void SetSambaWord(const std::string& serverPath, Attributes word) {
  const auto run = RunTool({"/usr/bin/python3", TARNWICK_SAMBA_DOSATTRIB, "write", serverPath,
                        std::to_string(word)});
  ASSERT_EQ(run.status, 0) << run.output;
}

class SambaPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (share_.Unavailable()) GTEST_SKIP() << share_.Problem();
    ASSERT_TRUE(share_.Mounted()) << share_.Problem();
  }
  GuestVolume share_{testing::kCifs};
  posix::PosixFileSystem fs_;
};

TEST_F(SambaPeer, WhatWeSetThroughTheMountIsWhatSambaStores) {
  ASSERT_EQ(RunTool({"touch", share_.Path("file.txt")}).status, 0);
  ASSERT_TRUE(fs_.ForceDirectories(share_.Path("folder")));
  for (const Attributes want : {H, H | S, RO, H | RO, S, Attributes{0}}) {
    ASSERT_TRUE(fs_.WriteAttributes(share_.Path("file.txt"), want)) << want;
    EXPECT_EQ(SambaWord(share_.ServerPath("file.txt")) & (RO | H | S), want) << want;
    ASSERT_TRUE(fs_.WriteAttributes(share_.Path("folder"), want | kAttrDirectory)) << want;
    EXPECT_EQ(SambaWord(share_.ServerPath("folder")) & (RO | H | S | kAttrDirectory),
              want | kAttrDirectory)
        << want;
  }
}

TEST_F(SambaPeer, WhatSambaHidesIsListedAndUnhiddenWithItsOtherBitsKept) {
  for (const char* name : {"plain.txt", "hidden.txt", "hs.sys"}) {
    ASSERT_EQ(RunTool({"touch", share_.ServerPath(name)}).status, 0);
  }
  SetSambaWord(share_.ServerPath("plain.txt"), A);
  // Samba keeps read-only, hidden, system, directory and archive of its own
  // accord; archive stands for the bits this program leaves alone.
  SetSambaWord(share_.ServerPath("hidden.txt"), H | A);
  SetSambaWord(share_.ServerPath("hs.sys"), H | S);
  EXPECT_THAT(ScanPaths(fs_, share_.MountPoint()), ::testing::ElementsAre("/hidden.txt", "/hs.sys"));
  EXPECT_TRUE(UnhideEntry(fs_, share_.Path("hidden.txt")));
  EXPECT_EQ(SambaWord(share_.ServerPath("hidden.txt")), A);
  EXPECT_TRUE(UnhideEntry(fs_, share_.Path("hs.sys")));
  EXPECT_EQ(SambaWord(share_.ServerPath("hs.sys")), S);
  EXPECT_THAT(ScanPaths(fs_, share_.MountPoint()), ::testing::IsEmpty());
}

TEST_F(SambaPeer, ClearingTheLastBitLeavesTheFilePlain) {
  // The server reads a word of 0 as "no change": the last bit must still go.
  ASSERT_EQ(RunTool({"touch", share_.ServerPath("only-hidden.txt")}).status, 0);
  SetSambaWord(share_.ServerPath("only-hidden.txt"), H);
  ASSERT_TRUE(UnhideEntry(fs_, share_.Path("only-hidden.txt")));
  EXPECT_EQ(fs_.ReadAttributes(share_.Path("only-hidden.txt")) & (RO | H | S), 0u);
  EXPECT_EQ(SambaWord(share_.ServerPath("only-hidden.txt")) & (RO | H | S), 0u);
}

TEST_F(SambaPeer, CreationTimeIsTheServers) {
  ASSERT_EQ(RunTool({"touch", share_.Path("made.txt")}).status, 0);
  const posix::UniqueFd dir(::open(share_.MountPoint().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const auto server = posix::ReadCifsCreationTime(dir.Get(), "made.txt");
  ASSERT_TRUE(server);
  const auto details = fs_.FindEntry(share_.Path("made.txt"));
  ASSERT_TRUE(details);
  EXPECT_EQ(details->creationTime, *server);
}

TEST_F(SambaPeer, DeleteRemovesHiddenReadOnlyFilesAndFolders) {
  ASSERT_EQ(RunTool({"sh", "-c", "mkdir -p \"$0/dir/sub\" && touch \"$0/dir/sub/f\" \"$0/ro.txt\"",
                 share_.ServerPath("")}).status, 0);
  SetSambaWord(share_.ServerPath("ro.txt"), H | RO | A);
  SetSambaWord(share_.ServerPath("dir"), H | kAttrDirectory);
  SetSambaWord(share_.ServerPath("dir/sub/f"), H | S);
  for (const char* name : {"ro.txt", "dir"}) {
    EXPECT_TRUE(DeleteEntry(fs_, share_.Path(name))) << name;
    EXPECT_EQ(::access(share_.ServerPath(name).c_str(), F_OK), -1) << name;
  }
}

}  // namespace
}  // namespace tarnwick
