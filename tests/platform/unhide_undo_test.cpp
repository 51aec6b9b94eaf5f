// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of an Unhide on real trees: the journal written to a real state
// folder, every stored value put back byte for byte (Samba's and Wine's
// user.DOSATTRIB forms, the NTFS word on an ntfs-3g volume, read-only in the
// permissions), entries changed since left alone, and the journal written
// ahead of every change.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/recorded_unhide.h"
#include "core/unhide_journal.h"
#include "core/unhide_undo.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/stored_state.h"
#include "platform/unhide_journal_file.h"
#include "support/dos_attrib_cases.h"
#include "support/forwarding_file_system.h"
#include "support/ntfs_volume.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::NtfsVolume;
using testing::SambaValue;
using testing::TempTree;

// The value behind this name is four bytes with the most significant first, so a word of 0x2022 is
// stored as 00 00 20 22 whatever the byte order of the machine.
constexpr const char* kNtfsAttrib = "system.ntfs_attrib_be";

// Uses lstat, so a symbolic link is identified as itself and not as the file it points to. The
// expectation does not stop the test: after a failed lstat the device and inode stay 0, and the
// path is in the failure message.
FileIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return {st.st_dev, st.st_ino, true};
}

// The mask drops the file type and keeps the nine permission bits plus set-user-ID, set-group-ID
// and sticky. A regular file with st_mode 0100644 gives 0644, which compares directly with the
// octal literals in the tests.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The raw bytes of an xattr; "<none>" when there is none.
std::string Xattr(const std::string& path, const char* name) {
  std::array<char, 512> value{};
  const ssize_t n = ::lgetxattr(path.c_str(), name, value.data(), value.size());
  return n < 0 ? std::string("<none>") : std::string(value.data(), static_cast<std::size_t>(n));
}

// Each test gets a new instance, and with it a tree and a journal path of its own. The usual
// sequence is to lay out files, call UnhideAll, perhaps change something on disk, then call Undo
// and compare the raw bytes and modes.
class UnhideUndo : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so no test goes on to set
  // user.DOSATTRIB on a file system that cannot store it.
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // Unhides `paths` as one selection, recording in a fresh journal, and reads the journal back.
  UnhideJournal UnhideAll(const std::vector<std::string>& paths,
                          std::vector<bool>* unhidden = nullptr) {
    std::vector<UnhideTarget> targets;
    // The identity is read here, at the moment of selection. A file replaced before UnhideAll is
    // called is therefore selected as the new file, not the old one.
    for (const std::string& path : paths) targets.push_back({path, IdentityOf(path)});
    std::string error;
    const auto writer = platform::BeginUnhideJournal(journalPath, error);
    // The fatal ASSERT macros need a function that returns void, so the helpers that return a
    // value use EXPECT and carry on after a failure.
    EXPECT_TRUE(writer) << error;
    const RecordedUnhide done = UnhideRecorded(fs, targets, writer.get());
    EXPECT_TRUE(done.journalKept);
    // The flags run parallel to `paths`: element i tells whether paths[i] was unhidden. Callers
    // that do not care leave the pointer null.
    if (unhidden) *unhidden = done.unhidden;
    return ReadJournal();
  }

  // Reads the journal from disk instead of keeping what the writer was given, so each test that
  // uses it also covers the file format. If parsing fails, an empty journal is returned and the
  // callers' checks on the number of entries fail, where dereferencing an empty optional would be
  // undefined.
  UnhideJournal ReadJournal() {
    const platform::JournalFileText file = platform::ReadUnhideJournal(journalPath);
    EXPECT_EQ(file.status, platform::JournalFileText::Status::kRead) << file.error;
    const JournalParse parsed = ParseJournal(file.text);
    EXPECT_TRUE(parsed.journal) << parsed.error;
    return parsed.journal.value_or(UnhideJournal{});
  }

  // The outcome of each path.
  std::map<std::string, UndoOutcome> Undo(const UnhideJournal& journal) {
    // Keyed by path so that tests need not rely on the order of the results. A path without a
    // result makes the later `at` throw, which fails the test; two results for one path would
    // leave just the last.
    std::map<std::string, UndoOutcome> outcomes;
    for (const UndoResult& r : UndoUnhide(fs, journal)) outcomes[r.path] = r.outcome;
    return outcomes;
  }

  // Must stay declared before journalPath, whose initializer calls tree.Path: members are
  // initialized in the order of their declaration.
  TempTree tree;
  std::string journalPath = tree.Path("state/tarnwick/last-unhide.journal");
  posix::PosixFileSystem fs;
};

// Puts each stored form through unhide, journal file and undo. Comparing raw bytes instead of
// decoded attributes catches an undo that restores the right bits in another spelling, such as
// "0x26" for "0x00000026".
TEST_F(UnhideUndo, UndoPutsBackEveryDosAttribValueByteForByte) {
  using std::string;
  // The words combine the usual DOS bits: 0x1 read-only, 0x2 hidden, 0x4 system, 0x10 directory,
  // 0x20 archive. So 0x22 is a hidden archive file, 0x26 adds system, and 0x12 is a hidden
  // directory. The value with a NUL needs its explicit length of 4, since a plain literal would
  // end at the NUL.
  const struct Case {
    const char* name;
    string value;
    unsigned mode;
    bool directory;
  } cases[] = {
      {"wine text", "0x22", 0644, false},
      {"wine text, leading zeros", "0x00000026", 0640, false},
      {"old samba text with NUL", string("0x2\0", 4), 0644, false},
      {"samba version 3, text and word", SambaValue(3, "0x22", 0x22), 0644, false},
      {"samba version 4, creation time kept", SambaValue(4, "", 0x26, 0x1, "\x01\x02\x03"), 0600,
       false},
      {"hidden read-only: read-only in the mode", "0x23", 0444, false},
      {"hidden directory", "0x12", 0755, true},
      {"hidden read-only directory", "0x12", 0555, true},
  };
  std::vector<string> paths;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const string name = "e" + std::to_string(i);
    if (cases[i].directory) {
      tree.Dir(name);
    } else {
      tree.File(name, "data");
    }
    tree.SetDosRaw(name, cases[i].value);
    // The mode is set last because writing a user xattr needs write permission on the file. With
    // 0444 or 0555 in place first, SetDosRaw would be refused for an ordinary user.
    tree.Chmod(name, cases[i].mode);
    paths.push_back(tree.Path(name));
  }
  std::vector<bool> unhidden;
  const UnhideJournal journal = UnhideAll(paths, &unhidden);
  // Fatal, because the loop below indexes journal.entries by case number.
  ASSERT_EQ(journal.entries.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_TRUE(unhidden[i]);
    // Without this check an unhide that did nothing would pass, as the bytes compared after the
    // undo would never have changed.
    EXPECT_NE(tree.DosRaw("e" + std::to_string(i)), cases[i].value) << "not unhidden";
    // Entry i belongs to path i: the journal keeps the order of the selection.
    EXPECT_EQ(journal.entries[i].path, paths[i]);
    EXPECT_EQ(journal.entries[i].identity, IdentityOf(paths[i]));
  }
  const auto outcomes = Undo(journal);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcomes.at(paths[i]), UndoOutcome::kRestored);
    EXPECT_EQ(tree.DosRaw("e" + std::to_string(i)), cases[i].value);
    EXPECT_EQ(ModeOf(paths[i]), cases[i].mode);
  }
}

// Checks the journal's content itself, not just that an undo works from it. Entries with nothing
// to unhide are covered too: the file without a value and the one with unreadable text still get
// an entry each, which is why the number of entries must equal the number of cases.
TEST_F(UnhideUndo, TheJournalRecordsEachStateExactlyAsStored) {
  using std::string;
  // value nullopt: none stored. unhides: the hidden bit is stored and taken away.
  const struct Case {
    const char* name;
    std::optional<string> value;
    unsigned mode;
    bool directory;
    bool unhides;
  } cases[] = {
      {"wine text", "0x22", 0644, false, true},
      {"samba version 4, creation time kept", SambaValue(4, "", 0x26, 0x1, "\x01\x02\x03"), 0600,
       false, true},
      {"hidden read-only directory", "0x12", 0555, true, true},
      {"no value", std::nullopt, 0640, false, false},
      {"a value that cannot be read as attributes", "hidden", 0644, false, false},
  };
  std::vector<string> paths;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const string name = "s" + std::to_string(i);
    if (cases[i].directory) {
      tree.Dir(name);
    } else {
      tree.File(name, "data");
    }
    if (cases[i].value) tree.SetDosRaw(name, *cases[i].value);
    tree.Chmod(name, cases[i].mode);
    paths.push_back(tree.Path(name));
  }
  const UnhideJournal journal = UnhideAll(paths);
  ASSERT_EQ(journal.entries.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto state = [&](const std::optional<string>& value) {
      // Encodes the expected state with the case's own mode for both `before` and `after`. The
      // unhide must leave the mode as it was, so the two expected records can differ in the value
      // alone.
      return posix::EncodeStoredState(
          {posix::StoreKind::kDosAttribXattr, static_cast<mode_t>(cases[i].mode), value});
    };
    // The value after the unhide is read from the disk and not spelled out in the table. The test
    // thus demands that the journal matches what is stored, whatever form the unhide chose to
    // write.
    const string now = Xattr(paths[i], "user.DOSATTRIB");
    const std::optional<string> valueNow = now == "<none>" ? std::nullopt : std::optional(now);
    EXPECT_EQ(journal.entries[i].before, state(cases[i].value));
    EXPECT_EQ(journal.entries[i].after, state(valueNow));
    EXPECT_EQ(ModeOf(paths[i]), cases[i].mode);
    // For the file without a value both sides are nullopt, so this also proves that no xattr was
    // created on it. The text "hidden" must likewise stay as it was.
    EXPECT_EQ(valueNow != cases[i].value, cases[i].unhides);
  }
}

// Someone else's change of an entry in the moment before and after each of the unhide's writes.
class OthersAroundEachWrite : public testing::ForwardingFileSystem {
 public:
  using Change = std::function<void(const std::string& path)>;
  // Keeps a reference to `inner`, and each opened entry keeps one to this object, so both must
  // outlive the entries.
  OthersAroundEachWrite(FileSystem& inner, Change before, Change after)
      : ForwardingFileSystem(inner), before_(std::move(before)), after_(std::move(after)) {}
  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override {
    auto entry = Inner().OpenForAction(path, expected);
    // A refused open is passed on as null. Wrapping it would hand the caller an entry with nothing
    // behind it.
    if (!entry) return nullptr;
    return std::make_unique<Entry>(std::move(entry), path, *this);
  }

 private:
  class Entry : public testing::ForwardingActionEntry {
   public:
    Entry(std::unique_ptr<ActionEntry> inner, std::string path, const OthersAroundEachWrite& fs)
        : ForwardingActionEntry(std::move(inner)), path_(std::move(path)), fs_(fs) {}
    bool WriteAttributes(Attributes attrs) override {
      // Runs when the entry is already open, so the change falls between the opening of the entry
      // and the write. The inner result is held until after_ has run and returned unaltered, so
      // the caller cannot notice the interference from the return value.
      fs_.before_(path_);
      const bool written = Inner().WriteAttributes(attrs);
      fs_.after_(path_);
      return written;
    }

   private:
    std::string path_;
    const OthersAroundEachWrite& fs_;
  };
  Change before_;
  Change after_;
};

// In the first case the mode becomes 0600 before the write, and the write must clear the hidden
// bit, 0x22 to 0x20, without bringing back 0644. In the second the value becomes 0x24 after the
// write and must stay so. Either way the entry differs from the recorded state and the undo must
// refuse it.
TEST_F(UnhideUndo, AChangeBySomeoneElseAroundTheWriteIsLeftAsMadeAndNotUndone) {
  const auto nothing = [](const std::string&) {};
  const struct Case {
    const char* name;
    OthersAroundEachWrite::Change before, after;
    std::string value;  // user.DOSATTRIB after the unhide and after the undo
    unsigned mode;      // the same for the mode
  } cases[] = {
      {"the mode, between the find and the write",
       [](const std::string& p) { EXPECT_EQ(::chmod(p.c_str(), 0600), 0); }, nothing, "0x20", 0600},
      {"the value, just after the write", nothing,
       [](const std::string& p) {
         // The length 4 stores the text without a terminating NUL, and flag 0 lets the call
         // replace the value that is already there.
         EXPECT_EQ(::lsetxattr(p.c_str(), "user.DOSATTRIB", "0x24", 4, 0), 0);
       },
       "0x24", 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("f", "data");
    tree.SetDosRaw("f", "0x22");
    tree.Chmod("f", 0644);
    const std::string path = tree.Path("f");
    std::string error;
    const auto writer = platform::BeginUnhideJournal(journalPath, error);
    ASSERT_TRUE(writer) << error;
    // Just the unhide goes through the wrapper. Undo works on the plain `fs`, so the changes are
    // not made a second time while it runs.
    OthersAroundEachWrite racing(fs, c.before, c.after);
    const RecordedUnhide done = UnhideRecorded(racing, {{path, IdentityOf(path)}}, writer.get());
    ASSERT_TRUE(done.unhidden[0]);
    EXPECT_EQ(tree.DosRaw("f"), c.value);
    EXPECT_EQ(ModeOf(path), c.mode) << "the other change was undone by the unhide";
    // The entry is no longer as the unhide left it: the undo leaves both changes.
    EXPECT_EQ(Undo(ReadJournal()).at(path), UndoOutcome::kChanged);
    EXPECT_EQ(tree.DosRaw("f"), c.value);
    EXPECT_EQ(ModeOf(path), c.mode);
    // The next case uses the same name and must start with a new file, free of this case's mode
    // and value.
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

// One journal holds entries from two volumes and two kinds of store: user.DOSATTRIB in the temp
// folder and the NTFS word on the mounted volume. The undo has to pick the right store for each
// entry.
TEST_F(UnhideUndo, UndoOfAMixedSelectionAcrossVolumes) {
  NtfsVolume volume;
  if (!volume.Mounted()) GTEST_SKIP() << volume.SkipReason();
  // On NTFS the word is the volume's own: hidden, archive, not content indexed; and a hidden
  // system directory.
  const std::string ntfsFile = volume.Path("file.txt");
  const std::string ntfsDir = volume.Path("folder");
  tree.File("samba.txt", "data");
  tree.File("wine.txt", "data");
  ASSERT_EQ(::mkdir(ntfsDir.c_str(), 0755), 0);
  {
    const int fd = ::creat(ntfsFile.c_str(), 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    ::close(fd);
  }
  // Read as a word this is 0x2022: 0x2000 not content indexed, 0x20 archive, 0x2 hidden. The
  // folder's 0x16 is 0x10 directory, 0x4 system and 0x2 hidden. Both begin with NUL bytes, so the
  // length has to be given.
  const std::string fileWord("\x00\x00\x20\x22", 4);
  const std::string dirWord("\x00\x00\x00\x16", 4);
  ASSERT_EQ(::lsetxattr(ntfsFile.c_str(), kNtfsAttrib, fileWord.data(), 4, 0), 0);
  ASSERT_EQ(::lsetxattr(ntfsDir.c_str(), kNtfsAttrib, dirWord.data(), 4, 0), 0);
  const std::string samba = SambaValue(4, "", 0x22, 0x1, "\x05\x06\x07\x08");
  tree.SetDosRaw("samba.txt", samba);
  tree.SetDosRaw("wine.txt", "0x2");

  // The two volumes alternate in the selection, so consecutive entries never share a volume.
  const std::vector<std::string> paths = {tree.Path("samba.txt"), ntfsFile, tree.Path("wine.txt"),
                                          ntfsDir};
  const UnhideJournal journal = UnhideAll(paths);
  ASSERT_EQ(journal.entries.size(), 4u);
  // Just the bit 0x2 is gone: 0x2022 became 0x2020, and below 0x16 became 0x14. The other bits of
  // the word must survive the unhide.
  EXPECT_EQ(Xattr(ntfsFile, kNtfsAttrib), std::string("\x00\x00\x20\x20", 4));
  EXPECT_EQ(Xattr(ntfsDir, kNtfsAttrib), std::string("\x00\x00\x00\x14", 4));
  // With its one bit cleared the value is written as zero and not removed, so the xattr still
  // exists for the undo to compare.
  EXPECT_EQ(tree.DosRaw("wine.txt"), "0x0");

  for (const auto& [path, outcome] : Undo(journal)) {
    EXPECT_EQ(outcome, UndoOutcome::kRestored) << path;
  }
  EXPECT_EQ(Xattr(ntfsFile, kNtfsAttrib), fileWord);
  EXPECT_EQ(Xattr(ntfsDir, kNtfsAttrib), dirWord);
  EXPECT_EQ(tree.DosRaw("samba.txt"), samba);
  EXPECT_EQ(tree.DosRaw("wine.txt"), "0x2");
}

TEST_F(UnhideUndo, EntriesChangedSinceTheUnhideAreSkipped) {
  // Each `change` runs between the unhide and the undo. Apart from the first, each makes the entry
  // differ from what the journal recorded, and the undo must then leave it alone. kGone stands for
  // a path that no longer leads to the recorded entry, kChanged for the same entry in another
  // state.
  const struct Case {
    const char* name;
    std::function<void(TempTree&, const std::string& name)> change;  // after the unhide
    UndoOutcome outcome;
    std::string valueAfter;  // the user.DOSATTRIB bytes after the undo (a link's own)
  } cases[] = {
      {"untouched", [](TempTree&, const std::string&) {}, UndoOutcome::kRestored, "0x22"},
      {"replaced by another file",
       [](TempTree& t, const std::string& n) {
         t.File("other", "new");
         // The newcomer gets the very value the unhide left behind, so the value alone would let
         // it pass as the old file.
         t.SetDosRaw("other", "0x20");
         ASSERT_EQ(::rename(t.Path("other").c_str(), t.Path(n).c_str()), 0);
       },
       UndoOutcome::kGone, "0x20"},
      {"a link swapped in",
       [](TempTree& t, const std::string& n) {
         ASSERT_EQ(::unlink(t.Path(n).c_str()), 0);
         t.Link(n, t.Path("target"));
       },
       UndoOutcome::kGone, ""},
      {"removed", [](TempTree& t, const std::string& n) { ::unlink(t.Path(n).c_str()); },
       UndoOutcome::kGone, "<gone>"},
      {"attribute changed", [](TempTree& t, const std::string& n) { t.SetDosRaw(n, "0x24"); },
       UndoOutcome::kChanged, "0x24"},
      {"value rewritten in another form",
       [](TempTree& t, const std::string& n) { t.SetDosRaw(n, "0x00000020"); },
       UndoOutcome::kChanged, "0x00000020"},
      {"permissions changed", [](TempTree& t, const std::string& n) { t.Chmod(n, 0444); },
       UndoOutcome::kChanged, "0x20"},
  };
  tree.File("target", "the link's target");
  // The link's target carries the state that an unhidden file has. An undo that followed the link
  // would find a plausible entry there and could hide it, which the check on "target" further down
  // would show.
  tree.SetDosRaw("target", "0x20");
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = "e" + std::to_string(i);
    tree.File(name, "data");
    tree.SetDosRaw(name, "0x22");
    paths.push_back(tree.Path(name));
  }
  // One that was not hidden any more: the unhide wrote it back unchanged.
  tree.File("plain", "data");
  tree.SetDosRaw("plain", "0x20");
  paths.push_back(tree.Path("plain"));

  const UnhideJournal journal = UnhideAll(paths);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Confirms the common starting point before the change, so a wrong outcome later cannot come
    // from an unhide that failed.
    ASSERT_EQ(tree.DosRaw("e" + std::to_string(i)), "0x20");
    cases[i].change(tree, "e" + std::to_string(i));
  }
  const auto results = UndoUnhide(fs, journal);
  std::map<std::string, UndoOutcome> outcomes;
  for (const UndoResult& r : results) outcomes[r.path] = r.outcome;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string name = "e" + std::to_string(i);
    EXPECT_EQ(outcomes.at(paths[i]), cases[i].outcome);
    EXPECT_EQ(tree.Exists(name) ? tree.DosRaw(name) : "<gone>", cases[i].valueAfter);
  }
  EXPECT_EQ(outcomes.at(tree.Path("plain")), UndoOutcome::kUnchanged);
  EXPECT_EQ(tree.DosRaw("target"), "0x20") << "the link was followed";
  // The counts follow from the table: "untouched" is the one restored, "plain" the one already as
  // before, and the six skipped are three kGone and three kChanged.
  EXPECT_EQ(UndoReportText(results),
            "Undo of the last Unhide: 1 restored, 1 already as before, 6 skipped!");
}

TEST_F(UnhideUndo, ANewFileThatTookAnUnhiddenFilesInodeIsSkipped) {
  tree.File("e", "data");
  tree.SetDosRaw("e", "0x22");
  const UnhideJournal journal = UnhideAll({tree.Path("e")});
  ASSERT_EQ(journal.entries.size(), 1u);
  const FileIdentity unhidden = IdentityOf(tree.Path("e"));
  ASSERT_EQ(::unlink(tree.Path("e").c_str()), 0);
  // A new file, in the state the unhide left, that the volume gave the freed inode.
  std::string reused;
  // Creates files until one receives the freed inode, giving up after 1000. Device and inode are
  // all that IdentityOf compares here, so a match means the new file looks like the old one by
  // identity.
  for (int i = 0; i < 1000 && reused.empty(); ++i) {
    const std::string name = "n" + std::to_string(i);
    tree.File(name, "new");
    if (IdentityOf(tree.Path(name)) == unhidden) reused = name;
  }
  if (reused.empty()) GTEST_SKIP() << "this volume gives no freed inode number back";
  ASSERT_EQ(::rename(tree.Path(reused).c_str(), tree.Path("e").c_str()), 0);
  // Now path, device, inode and value all agree with the journal. What is left to tell the two
  // files apart is the entry's stamp.
  tree.SetDosRaw("e", "0x20");
  // Makes sure the collision really exists; otherwise kGone could result from a plain difference
  // in identity.
  ASSERT_EQ(IdentityOf(tree.Path("e")), journal.entries[0].identity);
  const auto outcomes = Undo(journal);
  EXPECT_EQ(outcomes.at(tree.Path("e")), UndoOutcome::kGone);
  EXPECT_EQ(tree.DosRaw("e"), "0x20") << "the new file was hidden";
}

TEST_F(UnhideUndo, AnEntryRecordedWithoutItsStampIsLeftAsItIs) {
  // As a journal of an earlier version records it: device and inode alone
  // cannot tell the entry from a new one given its inode.
  tree.File("e", "data");
  tree.SetDosRaw("e", "0x22");
  UnhideJournal journal = UnhideAll({tree.Path("e")});
  ASSERT_EQ(journal.entries.size(), 1u);
  // Shows that a new journal does carry a stamp, so the reset below really takes something away.
  ASSERT_TRUE(journal.entries[0].stamp);
  journal.entries[0].stamp.reset();
  const auto results = UndoUnhide(fs, journal);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, UndoOutcome::kUnproven);
  EXPECT_EQ(UndoOutcomeText(results[0].outcome),
            "skipped (recorded by an earlier version, without what tells it from a new entry "
            "given its inode)");
  // Nothing else about the file changed, yet it stays unhidden: without proof of identity the undo
  // prefers to do nothing.
  EXPECT_EQ(tree.DosRaw("e"), "0x20");
}

TEST_F(UnhideUndo, UndoPutsBackOnlyTheOwnersWriteBit) {
  // A journal that says the file had set-user-ID and set-group-ID bits: only
  // the owner's write bit is ever put back.
  tree.File("tool", "data");
  tree.SetDosRaw("tool", "0x22");
  tree.Chmod("tool", 0755);
  UnhideJournal journal = UnhideAll({tree.Path("tool")});
  ASSERT_EQ(journal.entries.size(), 1u);
  // Only `before` is replaced. `after` still describes the file on disk, so the undo accepts the
  // entry and goes on to apply the altered mode.
  journal.entries[0].before =
      posix::EncodeStoredState({posix::StoreKind::kDosAttribXattr, 06555, std::string("0x22")});
  EXPECT_EQ(Undo(journal).at(tree.Path("tool")), UndoOutcome::kRestored);
  EXPECT_EQ(tree.DosRaw("tool"), "0x22");
  // From 0755 the undo takes away 0200, the owner's write bit, which gives 0555. The 06000 in the
  // record is ignored; applying the recorded mode as a whole would have given 06555.
  EXPECT_EQ(ModeOf(tree.Path("tool")), 0555u);
}

// A journal directs changes to files, so one that another user could have written must not be
// followed. Each case spoils one condition on an otherwise good journal and expects the matching
// message.
TEST_F(UnhideUndo, AJournalThatOthersCouldHaveWrittenIsRefused) {
  const bool root = ::geteuid() == 0;
  const std::string folder = tree.Path("state/tarnwick");
  const struct Case {
    const char* name;
    // Giving a file to another user takes root, so these cases are passed over with `continue` for
    // ordinary users while the rest still run.
    bool needsRoot;
    std::function<void()> change;
    const char* error;
  } cases[] = {
      {"the journal belongs to another user", true,
       [&] { ASSERT_EQ(::chown(journalPath.c_str(), 65534, 65534), 0); },
       "it belongs to another user"},
      {"others may write to the journal", false,
       [&] { ASSERT_EQ(::chmod(journalPath.c_str(), 0622), 0); }, "others may write to it"},
      {"its folder belongs to another user", true,
       [&] { ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0); },
       "its folder belongs to another user"},
      {"others may write to its folder", false,
       [&] { ASSERT_EQ(::chmod(folder.c_str(), 0777), 0); }, "others may write to its folder"},
      {"the journal is a link", false,
       [&] {
         ASSERT_EQ(::rename(journalPath.c_str(), tree.Path("elsewhere.journal").c_str()), 0);
         // The link leads to a perfectly good journal, so the refusal is due to the link itself.
         // The message is the system's text for ELOOP.
         ASSERT_EQ(::symlink(tree.Path("elsewhere.journal").c_str(), journalPath.c_str()), 0);
       },
       "Too many levels of symbolic links"},
  };
  tree.File("a", "data");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !root) continue;
    tree.SetDosRaw("a", "0x22");
    // Also reads the journal back successfully, which shows that it was acceptable until the
    // change below.
    UnhideAll({tree.Path("a")});
    c.change();
    const platform::JournalFileText file = platform::ReadUnhideJournal(journalPath);
    EXPECT_EQ(file.status, platform::JournalFileText::Status::kFailed);
    EXPECT_EQ(file.error, c.error);
    // The next case needs a state folder with the right owner and mode again. A folder left at
    // 0777 or owned by another user would stop its journal from being begun.
    testing::RemoveTree(tree.Path("state"));
    ::unlink(tree.Path("elsewhere.journal").c_str());
  }
}

TEST_F(UnhideUndo, WeirdNamesSurviveTheJournalFile) {
  // Names are bytes, not text: two of these are not valid UTF-8. The newline and the tab could be
  // taken for separators in the file, the leading space could be trimmed, and "%41" or the
  // backslash could be mistaken for an escape and come back changed.
  const std::vector<std::string> names = {"new\nline", "caf\xe9-latin1", "\xff\xfe", " lead",
                                          "tab\there", "100%",           "%41",      "back\\slash"};
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    // The folder name has a newline as well, so the whole path must survive and not just its last
    // part.
    tree.File("dir\n2/" + name, "data");
    tree.SetDosRaw("dir\n2/" + name, "0x22");
    paths.push_back(tree.Path("dir\n2/" + name));
  }
  const UnhideJournal journal = UnhideAll(paths);
  ASSERT_EQ(journal.entries.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(journal.entries[i].path, paths[i]);
  for (const auto& [path, outcome] : Undo(journal)) {
    EXPECT_EQ(outcome, UndoOutcome::kRestored) << path;
  }
  for (const std::string& name : names) EXPECT_EQ(tree.DosRaw("dir\n2/" + name), "0x22") << name;
}

TEST_F(UnhideUndo, AnUnhideCutShortIsUndoneAsFarAsItWasRecorded) {
  for (const char* name : {"a", "b"}) {
    tree.File(name, "data");
    tree.SetDosRaw(name, "0x22");
  }
  const UnhideJournal whole = UnhideAll({tree.Path("a"), tree.Path("b")});
  // A crash while the last after record was written: it ends without its line end.
  const std::string text = platform::ReadUnhideJournal(journalPath).text;
  ASSERT_EQ(text.back(), '\n');
  // Dropping five bytes removes the final line end and the four bytes before it, so the last
  // record is incomplete while everything ahead of it is whole.
  const JournalParse cut = ParseJournal(text.substr(0, text.size() - 5));
  ASSERT_TRUE(cut.journal) << cut.error;
  const auto outcomes = Undo(*cut.journal);
  EXPECT_EQ(outcomes.at(tree.Path("a")), UndoOutcome::kRestored);
  // The entry for "b" is known from its earlier record, but the state the unhide left is not. With
  // nothing to compare the file against, the undo leaves it unhidden.
  EXPECT_EQ(outcomes.at(tree.Path("b")), UndoOutcome::kNotRecorded);
  EXPECT_EQ(tree.DosRaw("a"), "0x22");
  EXPECT_EQ(tree.DosRaw("b"), "0x20");
  EXPECT_EQ(whole.entries.size(), 2u);
}

// A file system whose every attribute write first checks that the journal on
// disk already names the entry: the journal is written ahead of the change.
class WriteAheadCheck final : public testing::ForwardingFileSystem {
 public:
  WriteAheadCheck(FileSystem& inner, std::string journalPath)
      : ForwardingFileSystem(inner), journalPath_(std::move(journalPath)) {}

  std::unique_ptr<ActionEntry> OpenForAction(const std::string& path,
                                             const FileIdentity& expected) override {
    auto entry = Inner().OpenForAction(path, expected);
    if (!entry) return nullptr;
    return std::make_unique<Checked>(*this, path, std::move(entry));
  }

  // The two counters belong together: `writes` counts the attempts, and `writesAhead` those whose
  // entry was already in the file on disk. They are equal when no write ran ahead of the journal.
  // The targets must be distinct, since a duplicate entry would count twice.
  int writes = 0;
  int writesAhead = 0;

 private:
  class Checked final : public testing::ForwardingActionEntry {
   public:
    Checked(WriteAheadCheck& owner, std::string path, std::unique_ptr<ActionEntry> inner)
        : ForwardingActionEntry(std::move(inner)), owner_(owner), path_(std::move(path)) {}
    bool WriteAttributes(Attributes attrs) override {
      ++owner_.writes;
      // Reads the file again at each write, through the same functions an undo would use. A record
      // still held in the writer's memory therefore does not count as written.
      const auto parsed = ParseJournal(platform::ReadUnhideJournal(owner_.journalPath_).text);
      if (parsed.journal) {
        for (const JournalEntry& e : parsed.journal->entries) {
          if (e.path == path_ && e.identity == Identity()) ++owner_.writesAhead;
        }
      }
      return Inner().WriteAttributes(attrs);
    }

   private:
    WriteAheadCheck& owner_;
    std::string path_;
  };

  std::string journalPath_;
};

TEST_F(UnhideUndo, EveryEntryIsInTheJournalBeforeItIsWritten) {
  // More entries than one batch, some read-only (three writes each).
  std::vector<UnhideTarget> targets;
  for (int i = 0; i < 150; ++i) {
    const std::string name = "f" + std::to_string(i);
    tree.File(name, "data");
    // Every third file is read-only, 50 of the 150 (i = 0, 3, ... 147). The mode 0444 again
    // follows the xattr, which could not be set after it.
    tree.SetDosRaw(name, i % 3 == 0 ? "0x23" : "0x22");
    if (i % 3 == 0) tree.Chmod(name, 0444);
    targets.push_back({tree.Path(name), IdentityOf(tree.Path(name))});
  }
  WriteAheadCheck checked(fs, journalPath);
  std::string error;
  const auto writer = platform::BeginUnhideJournal(journalPath, error);
  ASSERT_TRUE(writer) << error;
  const RecordedUnhide done = UnhideRecorded(checked, targets, writer.get());
  EXPECT_TRUE(done.journalKept);
  EXPECT_EQ(std::count(done.unhidden.begin(), done.unhidden.end(), true), 150);
  // Three writes for each of the 50 read-only files and one for each of the other 100 make 250.
  EXPECT_EQ(checked.writes, 50 * 3 + 100);
  EXPECT_EQ(checked.writesAhead, checked.writes);
  const UnhideJournal journal = ReadJournal();
  ASSERT_EQ(journal.entries.size(), 150u);
  // Once the run is over, each entry must also have its `after` record, without which an undo
  // would skip it.
  for (const JournalEntry& e : journal.entries) EXPECT_TRUE(e.after) << e.path;
}

TEST_F(UnhideUndo, ANewUnhideReplacesTheLastJournal) {
  tree.File("first", "data");
  tree.SetDosRaw("first", "0x22");
  tree.File("second", "data");
  tree.SetDosRaw("second", "0x22");
  UnhideAll({tree.Path("first")});
  const UnhideJournal journal = UnhideAll({tree.Path("second")});
  ASSERT_EQ(journal.entries.size(), 1u);
  EXPECT_EQ(journal.entries[0].path, tree.Path("second"));
  // Only the journal is left in the state folder: no temporary file stays behind.
  EXPECT_EQ(testing::FolderNames(tree.Path("state/tarnwick")),
            std::vector<std::string>{"last-unhide.journal"});
  // The modes keep other users from reading or changing the journal, in line with the reader's
  // refusal of a folder or file that others may write to.
  EXPECT_EQ(ModeOf(tree.Path("state/tarnwick")), 0700u);
  EXPECT_EQ(ModeOf(journalPath), 0600u);
  // Takes the journal as it was read, so that the removal can be tied to that content. Afterwards
  // the status is kNone, which is distinct from the kFailed of a journal that was refused.
  EXPECT_TRUE(platform::RemoveUnhideJournal(journalPath, platform::ReadUnhideJournal(journalPath)));
  EXPECT_EQ(platform::ReadUnhideJournal(journalPath).status,
            platform::JournalFileText::Status::kNone);
}

TEST_F(UnhideUndo, AnUndoRemovesOnlyTheJournalItRead) {
  tree.File("first", "data");
  tree.SetDosRaw("first", "0x22");
  tree.File("second", "data");
  tree.SetDosRaw("second", "0x22");
  UnhideAll({tree.Path("first")});
  const platform::JournalFileText read = platform::ReadUnhideJournal(journalPath);
  ASSERT_EQ(read.status, platform::JournalFileText::Status::kRead);
  // Another Unhide begins its journal while the undo runs.
  UnhideAll({tree.Path("second")});
  // `read` still describes the journal for "first", but the path now holds the one for "second".
  // Removing by path alone would lose the newer unhide's undo, so the newer journal must still be
  // readable below.
  platform::RemoveUnhideJournal(journalPath, read);
  const UnhideJournal newer = ReadJournal();
  ASSERT_EQ(newer.entries.size(), 1u);
  EXPECT_EQ(newer.entries[0].path, tree.Path("second"));
}

TEST_F(UnhideUndo, AJournalThatCannotBeBegunSaysWhy) {
  const bool root = ::geteuid() == 0;
  const struct Case {
    const char* name;
    bool needsRoot;
    // Runs before any journal exists, so each case meets the state folder already in its bad form.
    std::function<void(TempTree&)> make;  // the state folder "state/tarnwick", or what stands there
    const char* error;
  } cases[] = {
      {"a file where a folder belongs", false,
       [](TempTree& t) { t.File("state/tarnwick", "not a folder"); }, "Not a directory"},
      {"the folder replaced by a link", false,
       [](TempTree& t) {
         t.Dir("elsewhere");
         t.Dir("state");
         t.Link("state/tarnwick", t.Path("elsewhere"));
       },
       "the folder is a link"},
      {"the folder belongs to another user", true,
       [](TempTree& t) {
         t.Dir("state/tarnwick");
         ASSERT_EQ(::chown(t.Path("state/tarnwick").c_str(), 65534, 65534), 0);
       },
       "the folder belongs to another user"},
      {"others may write to the folder", false,
       [](TempTree& t) {
         t.Dir("state/tarnwick");
         t.Chmod("state/tarnwick", 0777);
       },
       "others may write to the folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !root) continue;
    c.make(tree);
    std::string error;
    EXPECT_FALSE(platform::BeginUnhideJournal(journalPath, error));
    EXPECT_EQ(error, c.error);
    // Nothing was written anywhere.
    if (tree.Exists("elsewhere")) {
      // Only the link case creates this folder. It must stay empty, as a file here would mean that
      // the link had been followed.
      EXPECT_EQ(testing::FolderNames(tree.Path("elsewhere")).size(), 0u);
    }
    struct stat st {};
    // Uses lstat so that the link is not taken for the folder behind it. In the cases with a plain
    // file or a link there is no folder to list, and the check is passed over.
    if (::lstat(tree.Path("state/tarnwick").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      EXPECT_EQ(testing::FolderNames(tree.Path("state/tarnwick")).size(), 0u);
    }
    testing::RemoveTree(tree.Path("state"));
    testing::RemoveTree(tree.Path("elsewhere"));
  }
}

// An absolute XDG_STATE_HOME wins, with trailing slashes dropped. Unset, empty or relative, it
// gives way to .local/state under HOME. A HOME of "/" must not produce a double slash, and with a
// relative HOME there is no folder at all.
TEST(StateFolder, FollowsTheXdgRules) {
  const struct Case {
    const char* state;  // nullptr: unset
    const char* home;
    const char* folder;
  } cases[] = {
      {"/var/state/anna", "/home/anna", "/var/state/anna/tarnwick"},
      {"/var/state/anna//", "/home/anna", "/var/state/anna/tarnwick"},
      {nullptr, "/home/anna", "/home/anna/.local/state/tarnwick"},
      {"", "/home/anna/", "/home/anna/.local/state/tarnwick"},
      {"relative/state", "/home/anna", "/home/anna/.local/state/tarnwick"},
      {nullptr, "/", "/.local/state/tarnwick"},
      {nullptr, "relative", ""},
  };
  const char* savedState = std::getenv("XDG_STATE_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied at once, because the pointers from getenv may no longer be valid after the setenv and
  // unsetenv calls in the loop.
  const std::string keptState = savedState ? savedState : "";
  const std::string keptHome = savedHome ? savedHome : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    if (c.state) {
      ::setenv("XDG_STATE_HOME", c.state, 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(platform::StateFolder(), c.folder);
    // Without a folder the journal path must be empty too. Simply appending the name would give
    // "/last-unhide.journal", a file in the root folder.
    EXPECT_EQ(platform::UnhideJournalPath(),
              *c.folder ? std::string(c.folder) + "/last-unhide.journal" : "");
  }
  // An unset variable is unset again and not left as an empty string, so later tests in this
  // process find it as it was.
  if (savedState) {
    ::setenv("XDG_STATE_HOME", keptState.c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
  ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace tarnwick
