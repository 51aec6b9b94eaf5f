// SPDX-License-Identifier: GPL-3.0-or-later
// Attribute bits kept in user.DOSATTRIB, the Samba and Wine extended
// attribute, read and written through the file-system service on real files:
// the text forms, Samba's binary forms built byte by byte, read-only as the
// owner's write bit, the directory bit as the type, and links left alone.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/attributes.h"
#include "core/entry_actions.h"
#include "platform/posix/posix_file_system.h"
#include "support/dos_attrib_cases.h"
#include "support/forwarding_file_system.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::TempTree;

constexpr Attributes RO = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, D = kAttrDirectory,
                     A = kAttrArchive;
// FILE_ATTRIBUTE_NOT_CONTENT_INDEXED: a bit Samba stores that this program never sets itself.
constexpr Attributes kNotIndexed = 0x2000;

void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A Samba binary user.DOSATTRIB value and where its attribute word lies.
struct SambaValue {
  std::string bytes;
  std::size_t wordAt = 0;
};

// The layout: the hex string and its NUL, padding to 2, version and level
// (uint16 each, little-endian, equal), padding to 4, then the record: in
// version 1 the attribute word comes first, in versions 2 to 5 it follows
// valid_flags. The rest of each record (sizes, times) follows the word.
SambaValue MakeSambaValue(std::uint16_t version, const std::string& hex, std::uint32_t word,
                          std::uint64_t creationTime) {
  SambaValue v;
  v.bytes = hex;
  v.bytes.push_back('\0');
  while (v.bytes.size() % 2 != 0) v.bytes.push_back('\0');
  PutU16(v.bytes, version);
  PutU16(v.bytes, version);
  while (v.bytes.size() % 4 != 0) v.bytes.push_back('\0');
  if (version >= 2) PutU32(v.bytes, 0x0000000Fu);  // valid_flags
  v.wordAt = v.bytes.size();
  PutU32(v.bytes, word);
  switch (version) {
    case 1:  // ea_size, size, alloc_size, create_time, change_time, write_time
      PutU32(v.bytes, 0);
      PutU64(v.bytes, 0x1234);
      PutU64(v.bytes, 0x2000);
      PutU64(v.bytes, creationTime);
      PutU64(v.bytes, creationTime + 1);
      PutU64(v.bytes, creationTime + 2);
      break;
    case 3:  // ea_size, size, alloc_size, create_time, change_time
      PutU32(v.bytes, 0);
      PutU64(v.bytes, 0x1234);
      PutU64(v.bytes, 0x2000);
      PutU64(v.bytes, creationTime);
      PutU64(v.bytes, creationTime + 1);
      break;
    case 4:  // itime, create_time
      PutU64(v.bytes, creationTime + 7);
      PutU64(v.bytes, creationTime);
      break;
    default:  // 5: create_time
      PutU64(v.bytes, creationTime);
      break;
  }
  return v;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class AttributeStore : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  }

  // A file of mode 0644, carrying `raw` in user.DOSATTRIB when it is not empty.
  std::string FileWith(const std::string& name, const std::string& raw) {
    tree.File(name);
    tree.Chmod(name, 0644);
    if (!raw.empty()) tree.SetDosRaw(name, raw);
    return tree.Path(name);
  }

  TempTree tree;
  posix::PosixFileSystem fs;
};

TEST_F(AttributeStore, TextFormsRead) {
  const struct Case {
    const char* name;
    std::string raw;
    Attributes expected;
  } cases[] = {
      {"wine, no NUL", "0x22", H | A},
      {"old samba, with NUL", std::string("0x6\0", 4), H | S},
      {"upper-case marker and digits", "0XA2", 0xA2},
      {"eight digits", "0x00002002", kNotIndexed | H},
      {"more than eight digits, leading zeros", "0x000000002", H},
      {"many leading zeros, upper-case marker", std::string("0X00000000000000026\0", 20),
       H | S | A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs.ReadAttributes(FileWith("f", c.raw)), c.expected);
  }
}

TEST_F(AttributeStore, ValuesThatCannotBeParsedAreNeverOverwritten) {
  // Forms a peer reads, if only in part, are rows of DosAttribReadCases.
  std::string unknownVersion = MakeSambaValue(5, "", H, 0).bytes;
  unknownVersion[2] = 6;  // version and level 6, a record Samba does not know
  unknownVersion[4] = 6;
  const std::string values[] = {"hidden!", "x2", "yes", std::string("\0", 1), unknownVersion};
  for (const std::string& raw : values) {
    SCOPED_TRACE(::testing::PrintToString(raw));
    const std::string path = FileWith("f", raw);
    EXPECT_EQ(fs.ReadAttributes(path), 0u);
    // No write of any kind replaces the value: it fails, and every byte stays.
    for (const Attributes attrs : {H, Attributes{0}, RO}) {
      EXPECT_FALSE(testing::WriteAttributesAt(fs, path, attrs));
      EXPECT_EQ(tree.DosRaw("f"), raw);
      EXPECT_EQ(ModeOf(path), 0644u);
    }
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
  // An empty value and no value at all read the same.
  EXPECT_EQ(fs.ReadAttributes(FileWith("none", "")), 0u);
}

TEST_F(AttributeStore, EveryFormAPeerReadsAsHiddenIsListedAndOnlyExactFormsAreWritten) {
  for (const testing::DosAttribReadCase& c : testing::DosAttribReadCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = FileWith("f", c.value);
    EXPECT_EQ(fs.ReadAttributes(path), c.listed & ~(RO | D));
    errno = 0;
    const bool unhidden = UnhideEntry(fs, path);
    if (c.unhidden) {
      EXPECT_TRUE(unhidden);
      EXPECT_EQ(tree.DosRaw("f"), *c.unhidden);
      EXPECT_EQ(fs.ReadAttributes(path), c.listed & ~(RO | D | H));
    } else {
      // Refused with its reason; not one byte changes.
      EXPECT_FALSE(unhidden);
      EXPECT_EQ(errno, ENOTSUP);
      EXPECT_EQ(tree.DosRaw("f"), c.value);
    }
    EXPECT_EQ(ModeOf(path), 0644u);
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

TEST_F(AttributeStore, TextFormsAreWrittenAsWineWritesThem) {
  const struct Case {
    const char* name;
    std::string before;  // empty: no value stored
    Attributes write;
    std::string after;  // empty: still no value stored
  } cases[] = {
      {"nothing stored, hidden set", "", H | S, "0x6"},
      {"nothing stored, nothing to set: no value added", "", 0, ""},
      {"wine value, hidden cleared", "0x22", A, "0x20"},
      {"old samba value keeps its NUL", std::string("0x6\0", 4), S, std::string("0x4\0", 4)},
      {"same word: value left as it was", std::string("0x6\0", 4), H | S, std::string("0x6\0", 4)},
      {"bits this program never sets are kept", "0x2022", A, "0x2020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = FileWith("f", c.before);
    ASSERT_TRUE(testing::WriteAttributesAt(fs, path, c.write));
    EXPECT_EQ(tree.DosRaw("f"), c.after);
    EXPECT_EQ(fs.ReadAttributes(path) & (H | S | A), c.write & (H | S | A));
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

TEST_F(AttributeStore, BinaryFormsKeepEveryByteButTheWordAndItsText) {
  constexpr std::uint64_t kCreation = 0x01D45F6A12345678ull;
  const struct Case {
    const char* name;
    std::uint16_t version;
    std::string hex;
    Attributes stored;
  } cases[] = {
      {"version 1", 1, "0x22", H | A},
      {"version 3", 3, "0x26", H | S | A},
      {"version 3, hex string disagrees: the record counts", 3, "0x0", H},
      {"version 4, empty hex string", 4, "", H | A | kNotIndexed},
      {"version 5, empty hex string", 5, "", H | S},
  };
  // Versions 1 to 3 carry the word as text too: it is written to agree, as
  // many digits as before. Versions 4 and 5 have no text.
  const auto textFor = [](const Case& c, Attributes word) {
    if (c.hex.empty()) return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", static_cast<int>(c.hex.size() - 2), word);
    return std::string(text);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SambaValue value = MakeSambaValue(c.version, c.hex, c.stored, kCreation);
    const std::string path = FileWith("f", value.bytes);
    EXPECT_EQ(fs.ReadAttributes(path), c.stored);

    // Unhide: every byte stays, the creation time included, but those of the
    // attribute word and of its text.
    const Attributes unhidden = c.stored & ~H;
    ASSERT_TRUE(testing::WriteAttributesAt(fs, path, unhidden));
    EXPECT_EQ(tree.DosRaw("f"),
              MakeSambaValue(c.version, textFor(c, unhidden), unhidden, kCreation).bytes);
    EXPECT_EQ(fs.ReadAttributes(path), unhidden);

    // And back: hidden and system set on the same record.
    ASSERT_TRUE(testing::WriteAttributesAt(fs, path, unhidden | H | S));
    EXPECT_EQ(
        tree.DosRaw("f"),
        MakeSambaValue(c.version, textFor(c, unhidden | H | S), unhidden | H | S, kCreation).bytes);
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }
}

TEST_F(AttributeStore, ReadOnlyIsTheOwnersWriteBit) {
  const struct Case {
    const char* name;
    unsigned modeBefore;
    std::string stored;
    Attributes write;
    unsigned modeAfter;
    Attributes read;  // what reads back
  } cases[] = {
      {"setting removes the owner's write bit only", 0666, "", RO | H, 0466, RO | H},
      {"setting keeps the other bits", 0751, "0x2", RO | H, 0551, RO | H},
      {"clearing gives the owner write only", 0444, "0x2", H, 0644, H},
      {"clearing on owner read only", 0400, "", 0, 0600, 0},
      {"read-only stays when asked", 0444, "0x2", RO, 0444, RO},
      {"a stored read-only bit is not what counts", 0644, "0x3", RO | H, 0444, RO | H},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = FileWith("f", c.stored);
    tree.Chmod("f", c.modeBefore);
    ASSERT_TRUE(testing::WriteAttributesAt(fs, path, c.write));
    EXPECT_EQ(ModeOf(path), c.modeAfter);
    EXPECT_EQ(fs.ReadAttributes(path), c.read);
    tree.Chmod("f", 0644);
    ASSERT_EQ(::unlink(path.c_str()), 0);
  }

  // Reading alone: the stored read-only bit is ignored, the mode decides.
  EXPECT_EQ(fs.ReadAttributes(FileWith("stored-ro", "0x1")), 0u);
  const std::string noOwnerWrite = FileWith("group-write", "");
  tree.Chmod("group-write", 0466);
  EXPECT_EQ(fs.ReadAttributes(noOwnerWrite), RO);
}

TEST_F(AttributeStore, TheDirectoryBitIsTheType) {
  tree.Dir("dir");
  tree.File("file");
  // Stored values that say the opposite of the type.
  tree.SetDosRaw("file", "0x12");
  tree.SetDosRaw("dir", "0x2");
  EXPECT_EQ(fs.ReadAttributes(tree.Path("file")), H);
  EXPECT_EQ(fs.ReadAttributes(tree.Path("dir")), D | H);

  // Writing cannot make a file a directory, nor a directory a file.
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file"), D | S));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("file")), S);
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("dir"), S | A));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("dir")), D | S | A);
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("dir"), 0));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("dir")), D);
  // A trailing delimiter names the same directory.
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("dir/"), H));
  EXPECT_EQ(fs.ReadAttributes(tree.Path("dir")), D | H);
}

TEST_F(AttributeStore, LinksAreNeverChanged) {
  tree.File("target.txt");
  tree.Chmod("target.txt", 0444);
  tree.SetDosRaw("target.txt", "0x2");
  tree.Dir("target-dir");
  tree.SetDosRaw("target-dir", "0x6");
  tree.Link("file-link", "target.txt");
  tree.Link("dir-link", "target-dir");

  // A link has attributes of its own: neither its target's nor the directory bit.
  EXPECT_EQ(fs.ReadAttributes(tree.Path("file-link")), 0u);
  EXPECT_EQ(fs.ReadAttributes(tree.Path("dir-link")), 0u);

  for (const char* link : {"file-link", "dir-link"}) {
    SCOPED_TRACE(link);
    for (const Attributes attrs : {Attributes{0}, H, RO | H | S}) {
      EXPECT_FALSE(testing::WriteAttributesAt(fs, tree.Path(link), attrs));
    }
  }
  EXPECT_EQ(tree.DosRaw("target.txt"), "0x2");
  EXPECT_EQ(ModeOf(tree.Path("target.txt")), 0444u);
  EXPECT_EQ(tree.DosRaw("target-dir"), "0x6");
}

TEST_F(AttributeStore, EveryChangeableBitRoundTrips) {
  tree.File("file");
  tree.Dir("dir");
  for (const Attributes attrs : {Attributes{0}, RO, H, S, A, H | S, RO | H | S | A}) {
    SCOPED_TRACE(attrs);
    ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("file"), attrs));
    EXPECT_EQ(fs.ReadAttributes(tree.Path("file")), attrs);
    ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path("dir"), attrs));
    EXPECT_EQ(fs.ReadAttributes(tree.Path("dir")), attrs | D);
  }
}

TEST_F(AttributeStore, NamesAreBytesAndMissingEntriesFail) {
  const std::string name =
      "b\xe4"
      "d\xff name,\x01.txt";
  tree.File(name);
  ASSERT_TRUE(testing::WriteAttributesAt(fs, tree.Path(name), H | S));
  EXPECT_EQ(fs.ReadAttributes(tree.Path(name)), H | S);
  EXPECT_EQ(tree.DosRaw(name), "0x6");

  EXPECT_EQ(fs.ReadAttributes(tree.Path("missing")), kInvalidAttributes);
  EXPECT_EQ(fs.ReadAttributes(tree.Path("missing/below")), kInvalidAttributes);
  EXPECT_FALSE(testing::WriteAttributesAt(fs, tree.Path("missing"), H));
  EXPECT_FALSE(tree.Exists("missing"));
  EXPECT_EQ(fs.ReadAttributes(""), kInvalidAttributes);
}

}  // namespace
}  // namespace tarnwick
