// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's lnkinfo (liblnk) as a second reader of every shortcut the test
// writer makes: the two readers must agree field for field.
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/shell_link.h"
#include "support/run_program.h"
#include "support/shell_link_writer.h"
#include "support/stick_families.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ShellLinkFields;

// Reads shortcuts with both lnkinfo and ReadShellLink and expects the same fields from each. The
// shortcuts come from WriteShellLink, given hand-made field sets, and from the trees the stick
// families build. Each is a file on disk: lnkinfo runs on its path and its printed text is parsed
// into a PeerReading, while ReadShellLink gets the file's bytes. A field missing on either side
// becomes the same marker text, so absence is compared like a value.
constexpr const char* kLnkinfo = "/usr/bin/lnkinfo";

// lnkinfo's "Link information" lines as name -> value, and the name of the
// ID list's last item.
struct PeerReading {
  std::map<std::string, std::string> fields;
  std::optional<std::string> lastItemName;
  std::size_t items = 0;
};

// Goes through the output line by line, and the last heading seen decides where a value belongs. A
// failed run is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
PeerReading ReadWithLnkinfo(const std::string& path) {
  const testing::ProgramRun run = testing::RunProgram({kLnkinfo, path});
  EXPECT_EQ(run.status, 0) << run.err;
  PeerReading peer;
  std::size_t at = 0;
  bool inLinkInformation = false;
  while (at < run.out.size()) {
    // The last line may lack its line break; find then gives npos, the minimum turns that into the
    // end of the text, and the loop stops after it.
    const std::size_t end = std::min(run.out.find('\n', at), run.out.size());
    const std::string line = run.out.substr(at, end - at);
    at = end + 1;
    if (line == "Link information:") inLinkInformation = true;
    if (line == "Link target identifier:") inLinkInformation = false;
    const std::size_t colon = line.find(": ");
    // Values stand on lines that begin with a tab and hold a colon followed by a space; headings
    // and blank lines drop out here.
    if (line.empty() || line[0] != '\t' || colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    // Tabs pad the name on both sides. A tab, Description, more tabs and then ": Photos" give the
    // name Description and the value Photos.
    name.erase(0, name.find_first_not_of('\t'));
    name.erase(name.find_last_not_of('\t') + 1);
    const std::string value = line.substr(colon + 2);
    if (inLinkInformation) {
      // emplace keeps the first value if a name comes up twice.
      peer.fields.emplace(name, value);
    } else if (name == "Number of items") {
      peer.items = std::stoul(value);
    } else if (name == "Name" || name == "Volume name") {
      // Each item's name overwrites the one before, so the last item's remains at the end.
      peer.lastItemName = value;
    } else if (name == "Item type" || name == "Class type indicator") {
      // A new item begins, so the previous name is dropped; a last item without a name must not
      // inherit it.
      if (name == "Item type") peer.lastItemName.reset();
    }
  }
  return peer;
}

// The marker for a missing field is the same text that Ours gives for an empty optional, so two
// absent fields agree, while a field present on one side alone does not.
std::string Field(const PeerReading& peer, const std::string& name) {
  const auto found = peer.fields.find(name);
  return found == peer.fields.end() ? std::string("<none>") : found->second;
}

std::string Ours(const std::optional<std::string>& value) { return value.value_or("<none>"); }

// The writer's shortcuts: the families' and a few that reach every structure.
std::vector<std::pair<std::string, ShellLinkFields>> PeerLinks() {
  std::vector<std::pair<std::string, ShellLinkFields>> links;
  // Fills all the text fields at once, with an ID list and a local path to the same program.
  ShellLinkFields decoy;
  decoy.idListPath = {"C:\\", "Windows", "System32", "cmd.exe"};
  decoy.localBasePath = "C:\\Windows\\System32\\cmd.exe";
  decoy.volumeLabel = "SYSTEM";
  decoy.name = "Photos";
  decoy.relativePath = "..\\Windows\\System32\\cmd.exe";
  decoy.workingDirectory = "%cd%";
  decoy.arguments = "/c start sysvolume\\u123456.vbs & start explorer Photos";
  decoy.iconLocation = "%SystemRoot%\\System32\\shell32.dll";
  decoy.iconIndex = 3;
  decoy.environmentTarget = "%windir%\\system32\\cmd.exe";
  links.emplace_back("decoy", decoy);

  // Keeps the decoy's texts but stores them in eight-bit form, and puts a network share with a
  // path suffix in place of the local path.
  ShellLinkFields ansi = decoy;
  ansi.unicode = false;
  ansi.localBasePath.reset();
  ansi.networkShare = "\\\\SERVER\\share";
  ansi.commonPathSuffix = "tools\\run.exe";
  ansi.driveType = 2;
  links.emplace_back("eight-bit network", ansi);

  // Text beyond ASCII and a negative icon index. The arguments are written as two literals because
  // the letters f and d after \xAE would be read as further hex digits.
  ShellLinkFields wide;
  wide.idListPath = {"E:\\", "Fotos \xC3\xA9t\xC3\xA9 \xE4\xB8\xAD"};
  wide.targetAttributes = 0x10;
  wide.localBasePath = "E:\\Fotos";
  wide.driveType = 2;
  wide.volumeLabel = "STICK";
  // Beyond the basic plane the peer errs (this liblnk snapshot decodes
  // surrogate pairs wrongly): the reader's own tests cover those.
  wide.arguments =
      "\xE2\x80\xAE"
      "fdp.exe";
  wide.workingDirectory = "E:\\\xC3\xA9t\xC3\xA9";
  wide.iconIndex = -3;
  links.emplace_back("wide text", wide);

  // Nothing but the header (the peer refuses an empty string, which the format allows).
  links.emplace_back("bare", ShellLinkFields{});
  return links;
}

class ShellLinkPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access(kLnkinfo, X_OK) != 0) {
      GTEST_SKIP() << "lnkinfo is missing: install Debian's liblnk-utils to compare with it";
    }
  }
  testing::TempTree tree;
};

// Reads the shortcut at `path` with both readers and compares every field.
void ExpectAgreement(const std::string& path) {
  const std::string bytes = testing::ReadAll(path);
  const PeerReading peer = ReadWithLnkinfo(path);
  const ShellLinkReading reading =
      ReadShellLink({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // A failure here leaves this helper alone, so the calling loop still goes on to the next
  // shortcut.
  ASSERT_EQ(reading.status, ShellLinkReading::Status::kRead);
  const ShellLink& link = reading.link;

  EXPECT_EQ(Field(peer, "Icon index"), std::to_string(link.iconIndex));
  EXPECT_EQ(Field(peer, "Description"), Ours(link.name));
  EXPECT_EQ(Field(peer, "Relative path"), Ours(link.relativePath));
  EXPECT_EQ(Field(peer, "Working directory"), Ours(link.workingDirectory));
  EXPECT_EQ(Field(peer, "Command line arguments"), Ours(link.arguments));
  EXPECT_EQ(Field(peer, "Icon location"), Ours(link.iconLocation));
  EXPECT_EQ(Field(peer, "Environment variables location"), Ours(link.environmentTarget));
  EXPECT_EQ(Field(peer, "Volume label"), Ours(link.volumeLabel));
  if (link.localBasePath) {
    EXPECT_EQ(Field(peer, "Local path"), link.TargetPath());
    // The peer prints the drive type's number in brackets among other words, so type 2 is looked
    // for as "(2)".
    EXPECT_NE(Field(peer, "Drive type").find("(" + std::to_string(*link.driveType) + ")"),
              std::string::npos);
  } else {
    EXPECT_EQ(Field(peer, "Local path"), "<none>");
  }
  if (link.networkShare) {
    EXPECT_EQ(Field(peer, "Network path"), link.TargetPath());
  }
  // A shortcut without an ID list, such as the bare one, has no items or last name to compare.
  if (link.idListItems > 0) {
    EXPECT_EQ(peer.items, link.idListItems);
    EXPECT_EQ(peer.lastItemName, link.idListLastName);
  }
}

TEST_F(ShellLinkPeer, AgreesFieldForFieldOnEveryShortcutTheWriterMakes) {
  for (const auto& [name, fields] : PeerLinks()) {
    SCOPED_TRACE(name);
    tree.File("peer.lnk", testing::WriteShellLink(fields));
    ExpectAgreement(tree.Path("peer.lnk"));
  }
}

TEST_F(ShellLinkPeer, AgreesOnTheShortcutsOfEveryStickFamily) {
  // SetUp looks for lnkinfo alone; the families also set file attributes, which need extended
  // attributes.
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  int compared = 0;
  for (const testing::StickFamily& family : testing::StickFamilies()) {
    testing::TempTree stick;
    family.build(stick);
    for (const std::string& name : testing::FolderNames(stick.Root())) {
      // The length test comes first because size() - 4 would wrap round for a shorter name and
      // make substr throw.
      if (name.size() < 4 || name.substr(name.size() - 4) != ".lnk") continue;
      SCOPED_TRACE(family.name + "/" + name);
      ExpectAgreement(stick.Path(name));
      ++compared;
    }
  }
  EXPECT_GE(compared, 6);  // the families hold shortcuts to compare
}

}  // namespace
}  // namespace tarnwick
