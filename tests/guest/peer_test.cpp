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
#include <cstdlib>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "core/entry_actions.h"
#include "core/scan.h"
#include "guest/guest_volume.h"
#include "platform/posix/cifs_attributes.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "platform/posix/unique_fd.h"
#include "support/forwarding_file_system.h"
#include "support/recording_hooks.h"

namespace tarnwick {
namespace {

using testing::GuestVolume;
using testing::RunTool;

// These are bit flags: tests join them with | into one word and mask with RO | H | S where archive
// or other bits may differ without mattering.
constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, A = kAttrArchive;

// Runs a whole recursive scan and returns the listed paths relative to `root`. `root` must come
// without a trailing '/', as MountPoint() gives it, so that each path keeps its leading '/'.
// Sorting makes the result independent of the order in which a driver lists a folder.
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
  // The letters stand before the "::/" of the echoed path, so that marker is where the letter
  // column ends.
  const auto at = run.output.find("::/");
  // The error text can match no expected letters, so a failed run shows up in the caller's
  // comparison together with the tool's output.
  if (run.status != 0 || at == std::string::npos) return "error: " + run.output;
  std::string letters;
  for (const char c : run.output.substr(0, at)) {
    if (c != ' ') letters += c;
  }
  // Expected strings must therefore be in alphabetical order: "A  SH" comes back as "AHS".
  std::sort(letters.begin(), letters.end());
  return letters;
}

TEST(MtoolsPeer, WhatMattribHidesIsListedAndWhatWeUnhideMattribShowsVisible) {
  GuestVolume volume(testing::kVfat);
  if (volume.Unavailable()) GTEST_SKIP() << volume.Problem();
  ASSERT_TRUE(volume.Mounted()) << volume.Problem();
  // mtools changes the image behind the kernel's back, so the driver must not hold it mounted
  // meanwhile.
  ASSERT_TRUE(volume.Unmount());
  const std::string& image = volume.Image();
  ASSERT_TRUE(testing::MakeFile("/tmp/peer.txt"));
  // The folder has to exist before DIR/INNER.TXT is copied into it.
  ASSERT_EQ(RunTool({"mmd", "-i", image, "::/DIR"}).status, 0);
  for (const char* name : {"PLAIN.TXT", "HIDDEN.TXT", "HS.EXE", "DIR/INNER.TXT"}) {
    ASSERT_EQ(RunTool({"mcopy", "-i", image, "/tmp/peer.txt", std::string("::/") + name}).status,
              0);
  }
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "::/HIDDEN.TXT"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "+s", "::/HS.EXE"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "::/DIR"}).status, 0);
  ASSERT_EQ(RunTool({"mattrib", "-i", image, "+h", "+r", "::/DIR/INNER.TXT"}).status, 0);
  ASSERT_TRUE(volume.Mount()) << volume.Problem();

  posix::PosixFileSystem fs;
  // PLAIN.TXT carries no hidden bit and so must be missing here. INNER.TXT shows that the scan
  // goes down into a hidden folder.
  EXPECT_THAT(ScanPaths(fs, volume.MountPoint()),
              ::testing::ElementsAre("/DIR", "/DIR/INNER.TXT", "/HIDDEN.TXT", "/HS.EXE"));
  for (const char* name : {"HIDDEN.TXT", "HS.EXE", "DIR/INNER.TXT"}) {
    EXPECT_TRUE(UnhideEntry(fs, volume.Path(name))) << name;
  }
  // Unmounting writes the driver's changes out to the image, which mattrib reads directly.
  ASSERT_TRUE(volume.Unmount());
  EXPECT_EQ(MattribLetters(image, "HIDDEN.TXT"), "A");
  EXPECT_EQ(MattribLetters(image, "HS.EXE"), "AS");
  // Archive and read-only remain from A, H and R: only the hidden bit may go.
  EXPECT_EQ(MattribLetters(image, "DIR/INNER.TXT"), "AR");
  EXPECT_EQ(MattribLetters(image, "PLAIN.TXT"), "A");
}

// Samba's own reading of the words it keeps for `serverPaths`.
std::vector<Attributes> SambaWords(const std::vector<std::string>& serverPaths) {
  // All paths go into one run, since starting a program in the guest is slow. The script has to
  // answer with one hexadecimal word per line, in the order of the paths.
  std::vector<std::string> argv = {"/usr/bin/python3", TARNWICK_SAMBA_DOSATTRIB, "read"};
  argv.insert(argv.end(), serverPaths.begin(), serverPaths.end());
  const auto run = RunTool(argv);
  EXPECT_EQ(run.status, 0) << run.output;
  std::vector<Attributes> words;
  std::istringstream lines(run.output);
  std::string line;
  while (std::getline(lines, line)) {
    words.push_back(static_cast<Attributes>(std::strtoul(line.c_str(), nullptr, 16)));
  }
  // The caller gets one word per path even when the output has too few or too many lines, so
  // indexing stays in range. A wrong count spoils every word, because lines could no longer be
  // matched to paths.
  if (words.size() != serverPaths.size()) words.assign(serverPaths.size(), kInvalidAttributes);
  return words;
}

Attributes SambaWord(const std::string& serverPath) { return SambaWords({serverPath})[0]; }

// Stores each word as Samba does, as if a Windows client had set it.
void SetSambaWords(const std::vector<std::pair<std::string, Attributes>>& words) {
  // Arguments alternate path and word. The words go out in decimal, while the read side returns
  // hexadecimal.
  std::vector<std::string> argv = {"/usr/bin/python3", TARNWICK_SAMBA_DOSATTRIB, "write"};
  for (const auto& [path, word] : words) {
    argv.push_back(path);
    argv.push_back(std::to_string(word));
  }
  const auto run = RunTool(argv);
  ASSERT_EQ(run.status, 0) << run.output;
}

// Each test gets a fixture of its own, and with it a newly mounted share, so file names can be
// reused between tests.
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
  // Each word set on a file and a folder of its own, set twice (there and
  // back), then read by Samba in one go.
  const std::vector<Attributes> wanted = {H, H | S, RO, H | RO, S, 0};
  std::vector<std::string> serverPaths;
  std::vector<Attributes> expected;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const std::string file = "file" + std::to_string(i), folder = "folder" + std::to_string(i);
    ASSERT_TRUE(testing::MakeFile(share_.Path(file)));
    ASSERT_TRUE(fs_.ForceDirectories(share_.Path(folder)));
    // The next word in the list goes first, then the wanted one, so the final write always changes
    // something. For i = 0 that is H | S, then H; for i = 5 the index wraps to H, then 0.
    for (const Attributes first : {wanted[(i + 1) % wanted.size()], wanted[i]}) {
      ASSERT_TRUE(testing::WriteAttributesAt(fs_, share_.Path(file), first)) << first;
      ASSERT_TRUE(testing::WriteAttributesAt(fs_, share_.Path(folder), first | kAttrDirectory))
          << first;
    }
    // File before folder, the same order as in `expected`: the two lists are compared by position.
    serverPaths.push_back(share_.ServerPath(file));
    serverPaths.push_back(share_.ServerPath(folder));
    expected.push_back(wanted[i]);
    expected.push_back(wanted[i] | kAttrDirectory);
  }
  std::vector<Attributes> stored = SambaWords(serverPaths);
  // Drops bits the test did not set, such as archive, before comparing.
  for (Attributes& word : stored) word &= RO | H | S | kAttrDirectory;
  EXPECT_EQ(stored, expected);
}

TEST_F(SambaPeer, WhatSambaHidesIsListedAndUnhiddenWithItsOtherBitsKept) {
  for (const char* name : {"plain.txt", "hidden.txt", "hs.sys"}) {
    ASSERT_TRUE(testing::MakeFile(share_.ServerPath(name)));
  }
  // Samba keeps read-only, hidden, system, directory and archive of its own
  // accord; archive stands for the bits this program leaves alone.
  SetSambaWords({{share_.ServerPath("plain.txt"), A},
                 {share_.ServerPath("hidden.txt"), H | A},
                 {share_.ServerPath("hs.sys"), H | S}});
  // Archive alone does not get plain.txt listed.
  EXPECT_THAT(ScanPaths(fs_, share_.MountPoint()),
              ::testing::ElementsAre("/hidden.txt", "/hs.sys"));
  EXPECT_TRUE(UnhideEntry(fs_, share_.Path("hidden.txt")));
  EXPECT_TRUE(UnhideEntry(fs_, share_.Path("hs.sys")));
  // Compared without a mask, so the whole stored word counts: H | A must become A, and H | S must
  // become S.
  EXPECT_THAT(SambaWords({share_.ServerPath("hidden.txt"), share_.ServerPath("hs.sys")}),
              ::testing::ElementsAre(A, S));
  // hs.sys still has its system bit, which alone does not make it a result.
  EXPECT_THAT(ScanPaths(fs_, share_.MountPoint()), ::testing::IsEmpty());
}

TEST_F(SambaPeer, ClearingTheLastBitLeavesTheFilePlain) {
  // The server reads a word of 0 as "no change": the last bit must still go.
  ASSERT_TRUE(testing::MakeFile(share_.ServerPath("only-hidden.txt")));
  SetSambaWords({{share_.ServerPath("only-hidden.txt"), H}});
  ASSERT_TRUE(UnhideEntry(fs_, share_.Path("only-hidden.txt")));
  // Checked on both sides: first as the client reads it through the mount, then as Samba stored
  // it.
  EXPECT_EQ(fs_.ReadAttributes(share_.Path("only-hidden.txt")) & (RO | H | S), 0u);
  EXPECT_EQ(SambaWord(share_.ServerPath("only-hidden.txt")) & (RO | H | S), 0u);
}

TEST_F(SambaPeer, CreationTimeIsTheServers) {
  ASSERT_TRUE(testing::MakeFile(share_.Path("made.txt")));
  const posix::UniqueFd dir(
      ::open(share_.MountPoint().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Asks the cifs client directly, by open folder and name, to get a value independent of
  // FindEntry.
  const auto server = posix::ReadCifsCreationTime(dir.Get(), "made.txt");
  ASSERT_TRUE(server);
  const auto details = fs_.FindEntry(share_.Path("made.txt"));
  ASSERT_TRUE(details);
  EXPECT_EQ(details->creationTime, *server);
}

TEST_F(SambaPeer, DeleteRemovesHiddenReadOnlyFilesAndFolders) {
  ASSERT_TRUE(fs_.ForceDirectories(share_.ServerPath("dir/sub")));
  ASSERT_TRUE(testing::MakeFile(share_.ServerPath("dir/sub/f")));
  ASSERT_TRUE(testing::MakeFile(share_.ServerPath("ro.txt")));
  // dir/sub gets no word of its own, so deleting "dir" has to pass through a plain folder to reach
  // a hidden system file.
  SetSambaWords({{share_.ServerPath("ro.txt"), H | RO | A},
                 {share_.ServerPath("dir"), H | kAttrDirectory},
                 {share_.ServerPath("dir/sub/f"), H | S}});
  for (const char* name : {"ro.txt", "dir"}) {
    EXPECT_TRUE(DeleteEntry(fs_, share_.Path(name))) << name;
    // Looks in the server's own folder, so the entry must be gone there and not just from the
    // client's view.
    EXPECT_EQ(::access(share_.ServerPath(name).c_str(), F_OK), -1) << name;
  }
}

}  // namespace
}  // namespace tarnwick
