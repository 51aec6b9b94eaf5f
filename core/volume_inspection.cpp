// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_inspection.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "autorun_rating.h"
#include "autorun_search.h"
#include "finding_lists.h"
#include "ini_document.h"
#include "utf8_text.h"

namespace tarnwick {
namespace {

// Searches one volume for files that pose as the user's hidden folders or run something concealed,
// and gives each suspicious entry one verdict with its reason. InspectVolume drives an Inspection
// in a fixed order: the root and one level below are listed, deeper scripts and programs added
// from the caller's rows, shortcuts parsed, rules applied and the findings sorted. The steps share
// entries_, whose indices serve as handles, byKey_, which finds an index by lower-case path, and
// proposals_, which runs parallel to entries_.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// A program's headers lie near its start; the rest is not read.
constexpr std::size_t kProgramHeadBytes = std::size_t{64} * 1024;
// Whatever lies beyond this in an autorun file reaches neither its rating nor the parser.
constexpr std::size_t kAutorunBytes = std::size_t{64} * 1024;

// One file or folder of the volume. Others refer to it by its index in entries_, so entries are
// only ever appended, never removed or reordered.
struct Entry {
  std::string path;
  std::string name;
  std::string shownPath;          // from the root, "\"-separated: "\sysvolume\run.vbs"
  std::size_t topFolder = kNone;  // the root-level folder it lies in; kNone at the root
  int depth = 1;                  // 1 at the root
  Attributes attributes = 0;
  bool isDirectory = false;
  FileIdentity identity;
  // Empty until ReadShortcuts has parsed the file, and still empty afterwards for folders, entries
  // below depth 2 and files that could not be read.
  std::optional<ShortcutFacts> shortcut;
};

// The verdict that holds for an entry so far; Propose decides whether a later one replaces it.
struct Proposal {
  Verdict verdict = Verdict::kMeantToBeHidden;
  ReasonParts reason;
};

// An entry whose attributes could not be read counts as not hidden, so no rule that needs a hidden
// entry fires on it.
bool IsHidden(const Entry& entry) {
  return entry.attributes != kInvalidAttributes && (entry.attributes & kAttrHidden) != 0;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

// The name without its last extension, spaces and full stops at its end dropped:
// "Photos .exe" and "Photos.lnk" both give "Photos".
std::string_view Stem(std::string_view name) {
  const auto dot = name.rfind('.');
  // A full stop at position 0 starts the name and no extension: ".config" stays whole.
  std::string_view stem = dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
  // Empty for a name made up of nothing but spaces and full stops; ImitatedEntry has to check for
  // that.
  return stem;
}

// The file name of a Windows path.
std::string_view WindowsFileName(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Splits a command line into the words a shell sees, quotes kept together;
// "&", "|", "<", ">", ";" and "," separate as blanks do.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      // The quote itself is dropped, and only switches whether separators count: "my
      // files\run.vbs" in quotes becomes one word. A quote never closed runs to the end of the
      // line.
      quoted = !quoted;
      continue;
    }
    if (!quoted && (c == ' ' || c == '\t' || c == '&' || c == '|' || c == '<' || c == '>' ||
                    c == ';' || c == ',')) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string may hold anything, so it is emptied before the next word is gathered.
      word.clear();
      continue;
    }
    word += c;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// -1 for anything but a hex digit, which is how WithoutFileUrl tells an escape from a plain "%".
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A file URL's path with its %xx escapes decoded; the text itself otherwise.
std::string WithoutFileUrl(std::string_view text) {
  if (text.size() < 5 || !EqualIgnoringCase(text.substr(0, 5), "file:")) return std::string(text);
  text.remove_prefix(5);
  while (!text.empty() && text.front() == '/') text.remove_prefix(1);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i] == '/' ? '\\' : text[i];
    }
  }
  return out;
}

// The first code point of `name` that turns text direction, as "U+202E"; empty when none.
std::string DirectionMark(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = Utf8SequenceLength(name.substr(i));
    if (length == 0) {
      // A byte that starts no well-formed sequence is stepped over alone, so a mark later in the
      // name is still found.
      ++i;
      continue;
    }
    const char32_t c = Utf8CodePoint(name.substr(i), length);
    if (c >= 0x80 && IsDirectionOrC1Control(c)) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      std::string text = "U+";
      // Four digits are enough, as every code that passes the test lies below 0x10000: the shifts
      // 12, 8, 4 and 0 turn 0x202E into "202E".
      for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(c >> shift) & 0xF];
      return text;
    }
    i += length;
  }
  return {};
}

// The state of one run over one volume. It keeps references to the file system and the contents
// reader, so both must outlive it. ApplyRules gives proposals_ its size, and Findings reads it by
// entry index, so the one cannot be called without the other before it.
class Inspection {
 public:
  // Paths are built as root, delimiter, relative path, so a root that ends in the delimiter would
  // get it twice.
  Inspection(FileSystem& fs, FileContents& contents, std::string root, std::string label)
      : fs_(fs),
        contents_(contents),
        root_(std::move(root)),
        label_(std::move(label)),
        delimiter_(fs.PathDelimiter()) {}

  // False only when the root itself cannot be listed. A folder below it that cannot be opened
  // stays recorded, without its children.
  bool Survey() {
    const std::unique_ptr<DirectoryListing> listing = fs_.ListFolder(root_, kMaskAll);
    if (!listing) return false;
    ListedEntry listed;
    while (listing->Next(listed)) {
      if (listed.name == "." || listed.name == "..") continue;
      // Kept as an index, not a reference: adding the children grows entries_, which may move its
      // elements.
      const std::size_t top = Add(*listing, listed, kNone);
      if (!entries_[top].isDirectory) continue;
      // Names starting with a full stop are looked inside as well: the walk skips them.
      if (const std::unique_ptr<DirectoryListing> inner = listing->OpenEntry(kMaskAll)) {
        ListedEntry child;
        while (inner->Next(child)) {
          // Children are recorded but not opened, so the survey ends at depth 2. Resolve and
          // AddDeeperRows rely on that limit.
          if (child.name != "." && child.name != "..") Add(*inner, child, top);
        }
      }
    }
    return true;
  }

  // Takes only scripts and programs, and only from depth 3 down. The number of delimiters tells
  // the depth: "a\b.exe" has one and was surveyed, "a\b\c.exe" has two and is added.
  void AddDeeperRows(std::span<const ResultRow> rows) {
    const std::string prefix = root_ + delimiter_;
    for (const ResultRow& row : rows) {
      // The prefix ends in the delimiter, so a root "E:\a" does not take in "E:\ab\c.exe". A path
      // no longer than the prefix names nothing below the root.
      if (row.path.size() <= prefix.size() || row.path.compare(0, prefix.size(), prefix) != 0) {
        continue;
      }
      const std::string_view name =
          std::string_view(row.path).substr(row.path.rfind(delimiter_) + 1);
      const std::string extension = LowerExtension(name);
      if (!IsScriptExtension(extension) && !IsProgramExtension(extension)) continue;
      const std::string relative = row.path.substr(prefix.size());
      if (std::count(relative.begin(), relative.end(), delimiter_) < 2) continue;  // surveyed
      // Rows given twice, or differing only in case, are added once.
      if (byKey_.count(Key(relative))) continue;
      Entry entry;
      entry.path = row.path;
      entry.name = std::string(name);
      entry.attributes = row.attributes;
      entry.isDirectory = (row.attributes & kAttrDirectory) != 0;
      entry.identity = row.identity;
      // Must come before Insert, which derives the lookup key from the shownPath set here.
      Place(entry, relative);
      Insert(std::move(entry));
    }
  }

  void ReadShortcuts() {
    for (Entry& entry : entries_) {
      // The same depth limit as in DecoyRules, which is where the parsed facts are used.
      if (entry.isDirectory || entry.depth > 2) continue;
      const std::string extension = LowerExtension(entry.name);
      if (!IsShortcutLikeExtension(extension)) continue;
      // These extensions count as shortcut-like but are programs as well, so only their head is
      // read; other files are read up to the shortcut limit.
      const bool program = extension == ".scr" || extension == ".com" || extension == ".pif";
      const auto bytes =
          contents_.ReadStart(entry.path, program ? kProgramHeadBytes : kMaxShortcutFileBytes);
      if (!bytes) continue;
      entry.shortcut = ReadShortcutFile(
          extension, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    }
  }

  // Rules in order of path, so that where two decoys run one payload the
  // reason does not depend on the order of the listing.
  void ApplyRules() {
    // Propose indexes this vector, so it gets its full size before the first rule runs. Each loop
    // below takes its order once at the start: an entry that Resolve adds meanwhile is passed over
    // by that loop and visited by the later ones.
    proposals_.assign(entries_.size(), std::nullopt);
    for (const std::size_t i : InPathOrder()) MeantToBeHiddenRule(i);
    for (const std::size_t i : InPathOrder()) DecoyRules(i);
    AutorunRule();
    // Must come after DecoyRules, since it spares folders that already have the verdict
    // kHiddenByVirus.
    for (const std::size_t i : InPathOrder()) HiddenPayloadRule(i);
    for (const std::size_t i : InPathOrder()) MisleadingNameRule(i);
  }

  VolumeFindings Findings() const {
    VolumeFindings volume;
    volume.root = root_;
    volume.label = label_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // An entry that no rule spoke for is no finding.
      if (!proposals_[i]) continue;
      const Entry& entry = entries_[i];
      Finding finding;
      finding.path = entry.path;
      finding.verdict = proposals_[i]->verdict;
      finding.reason = ReasonWords(proposals_[i]->reason);
      finding.reasonParts = proposals_[i]->reason;
      finding.attributes = entry.attributes;
      finding.isDirectory = entry.isDirectory;
      finding.identity = entry.identity;
      if (entry.shortcut) {
        const ShortcutFacts& facts = *entry.shortcut;
        finding.shortcut = ShortcutDetails{
            facts.kind,         facts.target,    facts.arguments, facts.workingDirectory,
            facts.iconLocation, facts.iconIndex, facts.readWhole};
      }
      volume.findings.push_back(std::move(finding));
    }
    // Verdicts sort in the order of their enum values, then by path, so the order of the listing
    // does not show in the result.
    std::sort(volume.findings.begin(), volume.findings.end(),
              [](const Finding& a, const Finding& b) {
                return a.verdict != b.verdict ? a.verdict < b.verdict : a.path < b.path;
              });
    return volume;
  }

 private:
  // Sorts indices and leaves entries_ alone: byKey_, topFolder and proposals_ all refer to entries
  // by position.
  std::vector<std::size_t> InPathOrder() const {
    std::vector<std::size_t> order(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return entries_[a].path < entries_[b].path; });
    return order;
  }

  // The lookup key of a path below the root: lower case, "\"-separated.
  std::string Key(std::string_view relative) const {
    std::string key = AsciiLower(relative);
    std::replace(key.begin(), key.end(), delimiter_, '\\');
    return key;
  }

  // Fills the fields that follow from the path below the root: "a\b\c.vbs" gets depth 3 and the
  // index of "a" as its topFolder. That folder must have been inserted before; otherwise topFolder
  // stays kNone and HiddenPayloadRule passes the entry over.
  void Place(Entry& entry, const std::string& relative) {
    entry.shownPath = "\\" + relative;
    std::replace(entry.shownPath.begin(), entry.shownPath.end(), delimiter_, '\\');
    entry.depth = 1 + static_cast<int>(std::count(relative.begin(), relative.end(), delimiter_));
    const std::string first = relative.substr(0, relative.find(delimiter_));
    if (entry.depth > 1) {
      const auto top = byKey_.find(Key(first));
      entry.topFolder = top == byKey_.end() ? kNone : top->second;
    }
  }

  // The one place where entries_ and byKey_ grow, which keeps them in step. Where two names differ
  // only in case, emplace keeps the first index; the second entry still goes through the rules,
  // but a lookup finds the first. Once proposals_ has its size, the caller must grow it too.
  std::size_t Insert(Entry entry) {
    const std::string key = Key(std::string_view(entry.shownPath).substr(1));
    entries_.push_back(std::move(entry));
    byKey_.emplace(key, entries_.size() - 1);
    return entries_.size() - 1;
  }

  // Asks the listing about the entry it stands on, so it has to be called before the listing moves
  // on with Next.
  std::size_t Add(DirectoryListing& listing, const ListedEntry& listed, std::size_t top) {
    Entry entry;
    entry.name = std::string(listed.name);
    const std::string relative =
        top == kNone ? entry.name : entries_[top].name + delimiter_ + entry.name;
    entry.path = root_ + delimiter_ + relative;
    entry.attributes = listing.EntryAttributes();
    entry.isDirectory = listed.isDirectory;
    // Without details the identity keeps its default value.
    if (const auto details = listing.EntryDetailsNow()) entry.identity = details->identity;
    Place(entry, relative);
    return Insert(std::move(entry));
  }

  // The entry a Windows path names on this volume, seen from the folder of
  // `from`; kNone when it names none (another drive's system folder, a
  // network path, an environment variable).
  std::size_t Resolve(std::string_view text, const Entry& from) {
    std::string path = WithoutFileUrl(text);
    bool fromRoot = false;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
      path.erase(0, 2);  // the stick's letter is not known: any drive's path may be on it
      fromRoot = true;
    }
    // Tested once a drive letter is gone: two leading backslashes mean a network path.
    if (path.rfind("\\\\", 0) == 0) return kNone;
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) fromRoot = true;
    // "%cd%" is taken as the folder of `from`. fromRoot was settled before this, so "%cd%\run.vbs"
    // stays relative although "\run.vbs" is left; the empty part before the backslash is skipped
    // below.
    if (path.size() >= 4 && EqualIgnoringCase(path.substr(0, 4), "%cd%")) path.erase(0, 4);
    // Any other "%" may belong to a variable whose value is not known here.
    if (path.find('%') != std::string::npos || path.empty()) return kNone;

    std::vector<std::string> parts;
    if (!fromRoot && from.depth > 1) {
      const std::string& folder = from.shownPath;
      // The folder part of shownPath without its leading backslash: "\a\b.lnk" gives "a".
      std::string_view rest = std::string_view(folder).substr(1, folder.rfind('\\') - 1);
      parts.emplace_back(rest);
    }
    std::vector<std::string> names;
    for (const std::string& part : parts) {
      std::size_t at = 0;
      while (at <= part.size()) {
        // When no backslash is left, find gives npos and min turns it into the size, so the last
        // part is taken and the loop ends.
        const std::size_t end = std::min(part.find('\\', at), part.size());
        if (end > at) names.push_back(part.substr(at, end - at));
        at = end + 1;
      }
    }
    std::size_t at = 0;
    while (at <= path.size()) {
      const std::size_t end = std::min(path.find_first_of("\\/", at), path.size());
      const std::string name = path.substr(at, end - at);
      at = end + 1;
      if (name.empty() || name == ".") continue;
      if (name == "..") {
        // A path that climbs above the root names nothing on the volume. From "\a\b.lnk",
        // "..\run.vbs" drops "a" and gives "run.vbs"; one more ".." would end here.
        if (names.empty()) return kNone;
        names.pop_back();
        continue;
      }
      names.push_back(name);
    }
    if (names.empty()) return kNone;
    std::string relative;
    for (const std::string& name : names) {
      if (!relative.empty()) relative += delimiter_;
      relative += name;
    }
    // Key lowers the case, so a path is found however the shortcut spells it.
    if (const auto found = byKey_.find(Key(relative)); found != byKey_.end()) return found->second;
    if (names.size() <= 2) return kNone;  // the survey saw everything this shallow
    const std::string full = root_ + delimiter_ + relative;
    const auto details = fs_.FindEntry(full);
    if (!details) return kNone;
    Entry entry;
    entry.path = full;
    entry.name = names.back();
    entry.attributes = fs_.ReadAttributes(full);
    entry.isDirectory =
        entry.attributes != kInvalidAttributes && (entry.attributes & kAttrDirectory) != 0;
    entry.identity = details->identity;
    Place(entry, relative);
    // May move the elements of entries_, so callers keep copies or indices across a Resolve, not
    // references.
    const std::size_t index = Insert(std::move(entry));
    // Lets Propose take the new index at once.
    proposals_.resize(entries_.size());
    return index;
  }

  // Keeps one verdict for each entry: the lower enum value wins, and among equals the one proposed
  // first. A shortcut that runs a script and also shows a folder icon therefore keeps the reason
  // about the script, which ShortcutRules proposes earlier.
  void Propose(std::size_t index, Verdict verdict, ReasonParts reason) {
    std::optional<Proposal>& current = proposals_[index];
    if (current && current->verdict <= verdict) return;
    current = Proposal{verdict, std::move(reason)};
  }

  bool IsMeantToBeHidden(const Entry& entry) const {
    return MeantToBeHidden(entry.name, entry.depth == 1).has_value();
  }

  // Goes by the name and by whether the entry lies at the root; whether it is hidden now plays no
  // part.
  void MeantToBeHiddenRule(std::size_t index) {
    const Entry& entry = entries_[index];
    if (const auto meant = MeantToBeHidden(entry.name, entry.depth == 1)) {
      Propose(index, Verdict::kMeantToBeHidden,
              {ReasonKind::kMeantToBeHidden, {}, {std::string(meant->why)}});
    }
  }

  // A hidden entry beside `entry` whose name the decoy's name copies; kNone when none.
  std::size_t ImitatedEntry(std::size_t index) const {
    const Entry& decoy = entries_[index];
    const std::string_view stem = Stem(decoy.name);
    // An empty stem would match every hidden file whose own stem is empty.
    if (stem.empty()) return kNone;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& other = entries_[i];
      // Same depth and same top folder mean the same folder only down to depth 2, which is as deep
      // as DecoyRules asks.
      if (i == index || other.depth != decoy.depth || other.topFolder != decoy.topFolder ||
          !IsHidden(other) || IsMeantToBeHidden(other)) {
        continue;
      }
      // "Photos.lnk" matches a hidden folder "Photos" and "report.docx.lnk" a hidden
      // "report.docx", both by the whole name. A file also matches by its stem, so "report.lnk" is
      // enough for "report.docx".
      if (EqualIgnoringCase(other.name, stem) ||
          (!other.isDirectory && EqualIgnoringCase(Stem(other.name), stem))) {
        return i;
      }
    }
    return kNone;
  }

  // "<subject> named like the hidden folder <name> beside it", or file.
  static ReasonParts NamedLike(ShortcutKind subject, const Entry& imitated) {
    return {imitated.isDirectory ? ReasonKind::kNamedLikeHiddenFolder
                                 : ReasonKind::kNamedLikeHiddenFile,
            subject,
            {imitated.name}};
  }

  // Sends shortcuts to ShortcutRules and tests programs by name alone. A file whose facts say
  // kProgram counts as a program here, not as a shortcut.
  void DecoyRules(std::size_t index) {
    if (entries_[index].isDirectory || entries_[index].depth > 2) return;
    const std::string extension = LowerExtension(entries_[index].name);
    const bool program =
        IsProgramExtension(extension) && extension != ".dll" && extension != ".cpl";
    const auto& facts = entries_[index].shortcut;
    if (facts && facts->kind != ShortcutKind::kProgram) {
      ShortcutRules(index);
    } else if (program && (!facts || facts->kind == ShortcutKind::kProgram)) {
      // A program that takes a hidden folder's name, or the volume's.
      const std::size_t imitated = ImitatedEntry(index);
      // Only a folder counts for a program: "setup.exe" beside a hidden "setup.ini" is nothing
      // unusual.
      if (imitated != kNone && entries_[imitated].isDirectory) {
        Propose(index, Verdict::kDecoy, NamedLike(ShortcutKind::kProgram, entries_[imitated]));
        MarkHiddenByVirus(imitated, index, ReasonKind::kImitatedByDecoy);
      } else if (entries_[index].depth == 1 && !label_.empty() &&
                 EqualIgnoringCase(Stem(entries_[index].name), label_)) {
        Propose(index, Verdict::kDecoy,
                {ReasonKind::kNamedLikeVolumeLabel, ShortcutKind::kProgram, {label_}});
      }
    }
  }

  // `how` is kImitatedByDecoy or kOpenedByDecoy.
  void MarkHiddenByVirus(std::size_t hidden, std::size_t decoy, ReasonKind how) {
    const Entry& entry = entries_[hidden];
    // ImitatedEntry has already checked this for its match, but a folder that a shortcut opens may
    // be visible or meant to be hidden.
    if (!IsHidden(entry) || IsMeantToBeHidden(entry)) return;
    Propose(hidden, Verdict::kHiddenByVirus, {how, {}, {entries_[decoy].name}});
  }

  void ShortcutRules(std::size_t index) {
    // Copies: the rules below may add entries, which moves the list.
    const ShortcutFacts facts = *entries_[index].shortcut;
    const Entry shortcut = entries_[index];
    bool decoy = false;
    // Folders the shortcut opens are only gathered here. They get a verdict at the end, and only
    // if something else shows the shortcut to be a decoy.
    std::vector<std::size_t> opened;

    const std::string_view program = WindowsFileName(facts.target);
    if (IsInterpreterName(program)) {
      // The file is run by the last interpreter named before it ("cmd /c start wscript x.vbs").
      std::string runner(program);
      for (const std::string& word : Words(facts.arguments)) {
        // With the target "cmd.exe" and the arguments "/c start wscript x.vbs", runner goes from
        // "cmd.exe" to "wscript" before "x.vbs" is resolved, so the reason names wscript.
        if (IsInterpreterName(WindowsFileName(word))) runner = std::string(WindowsFileName(word));
        const std::size_t found = Resolve(word, shortcut);
        if (found == kNone) continue;
        if (entries_[found].isDirectory) {
          opened.push_back(found);
          continue;
        }
        // Any file found counts here, whatever its extension, since an interpreter may be given a
        // script under any name.
        Propose(index, Verdict::kDecoy,
                {ReasonKind::kRunsThroughInterpreter, {}, {runner, entries_[found].shownPath}});
        Propose(found, Verdict::kPayload,
                {ReasonKind::kRunByDecoyThrough, {}, {shortcut.name, runner}});
        decoy = true;
      }
    } else if (const std::size_t target = Resolve(facts.target, shortcut); target != kNone) {
      const Entry& run = entries_[target];
      const std::string extension = LowerExtension(run.name);
      if (run.isDirectory) {
        opened.push_back(target);
      } else if (IsScriptExtension(extension) || (IsProgramExtension(extension) && IsHidden(run))) {
        // A script counts even in plain sight, a program only when hidden: a shortcut to a visible
        // program is ordinary.
        Propose(index, Verdict::kDecoy, {ReasonKind::kRuns, {}, {run.shownPath}});
        Propose(target, Verdict::kPayload, {ReasonKind::kRunByDecoy, {}, {shortcut.name}});
        decoy = true;
      }
    }

    // This and the tests below run even when the shortcut is already a decoy. They do not replace
    // its first reason, but the hidden entry it imitates still has to be marked.
    if (const std::size_t imitated = ImitatedEntry(index); imitated != kNone) {
      Propose(index, Verdict::kDecoy, NamedLike(facts.kind, entries_[imitated]));
      MarkHiddenByVirus(imitated, index, ReasonKind::kImitatedByDecoy);
      decoy = true;
    }
    if (shortcut.depth == 1 && !label_.empty() && EqualIgnoringCase(Stem(shortcut.name), label_)) {
      Propose(index, Verdict::kDecoy, {ReasonKind::kNamedLikeVolumeLabel, facts.kind, {label_}});
      decoy = true;
    }
    if (const auto shows = FolderIconShows(facts.iconLocation, facts.iconIndex)) {
      // Resolved again because the interpreter branch above never looks up the target itself.
      const std::size_t target = Resolve(facts.target, shortcut);
      const bool folderTarget =
          facts.targetIsFolder || (target != kNone && entries_[target].isDirectory);
      // A folder or drive icon is only misleading when the target is no folder. targetIsFolder
      // also covers folders that Resolve cannot find on this volume.
      if (!folderTarget) {
        const ReasonKind icon = *shows == "a drive" ? ReasonKind::kDriveIconNotFolder
                                                    : ReasonKind::kFolderIconNotFolder;
        Propose(index, Verdict::kDecoy,
                {icon, facts.kind, {facts.iconLocation, std::to_string(facts.iconIndex)}});
        decoy = true;
      }
    }
    if (decoy) {
      for (const std::size_t folder : opened)
        MarkHiddenByVirus(folder, index, ReasonKind::kOpenedByDecoy);
    }
  }

  // Follows the commands of autorun files at the root and marks the files they start as payloads.
  // The autorun file itself gets no verdict here.
  void AutorunRule() {
    for (const std::size_t i : InPathOrder()) {
      // A copy, as Resolve below may add entries and move the list.
      const Entry autorun = entries_[i];
      if (autorun.depth != 1 || autorun.isDirectory || !IsAutorunName(autorun.name)) continue;
      const auto text = contents_.ReadStart(autorun.path, kAutorunBytes);
      if (!text) continue;
      const auto attributes = static_cast<std::int32_t>(autorun.attributes);
      const std::string rating(AutorunStatusText(RateAutorunFile(attributes, *text)));
      const IniDocument ini = IniDocument::Parse(TextUpToNul(*text));
      for (const char* key : {"open", "shellexecute", "shell\\open\\command",
                              "shell\\explore\\command", "shell\\autoplay\\command"}) {
        // A key that is missing reads as empty text and gives no words.
        const std::vector<std::string> words = Words(ini.ReadString("autorun", key, ""));
        if (words.empty()) continue;
        // The program, or the file an interpreter is given.
        for (const std::string& word : words) {
          const std::size_t found = Resolve(word, autorun);
          // For "open=wscript.exe run.vbs" with no wscript.exe on the volume, the first word is
          // passed over and run.vbs becomes the payload.
          if (found == kNone || entries_[found].isDirectory) continue;
          Propose(found, Verdict::kPayload,
                  {ReasonKind::kRunByAutorun, {}, {autorun.name, rating}});
          // Ends the search for this key only; the other keys may name other files.
          break;
        }
      }
    }
  }

  // At the root the file itself must be hidden. Further down its top folder must be, and the
  // file's own attributes do not matter.
  void HiddenPayloadRule(std::size_t index) {
    const Entry& entry = entries_[index];
    if (entry.isDirectory) return;
    const std::string extension = LowerExtension(entry.name);
    const bool script = IsScriptExtension(extension);
    if (!script && !IsProgramExtension(extension)) return;
    if (entry.depth == 1) {
      if (IsHidden(entry)) {
        Propose(
            index, Verdict::kPayload,
            {script ? ReasonKind::kHiddenScriptAtRoot : ReasonKind::kHiddenProgramAtRoot, {}, {}});
      }
      return;
    }
    // Without a known top folder there is no telling whether the file lies in a hidden one.
    if (entry.topFolder == kNone) return;
    const Entry& folder = entries_[entry.topFolder];
    const auto& folderVerdict = proposals_[entry.topFolder];
    // The user's own folders that a decoy stands for are not the virus's hiding place.
    if (!IsHidden(folder) || IsMeantToBeHidden(folder) ||
        (folderVerdict && folderVerdict->verdict == Verdict::kHiddenByVirus)) {
      return;
    }
    Propose(index, Verdict::kPayload,
            {script ? ReasonKind::kScriptInHiddenFolder : ReasonKind::kProgramInHiddenFolder,
             {},
             {folder.name}});
  }

  // Names of files only: a folder runs nothing, whatever its name.
  void MisleadingNameRule(std::size_t index) {
    const Entry& entry = entries_[index];
    if (entry.isDirectory) return;
    // Tested first and for every file, whatever its extension; the tests after it look only at
    // scripts and programs. The first match returns, so one reason is given.
    if (const std::string mark = DirectionMark(entry.name); !mark.empty()) {
      Propose(index, Verdict::kMisleadingName, {ReasonKind::kDirectionMark, {}, {mark}});
      return;
    }
    const std::string extension = LowerExtension(entry.name);
    if (!IsScriptExtension(extension) && !IsProgramExtension(extension)) return;
    const std::string_view name = entry.name;
    const std::size_t dot = name.rfind('.');
    // Nothing stands before the extension, and dot - 1 below would wrap around.
    if (dot == 0) return;
    const char before = name[dot - 1];
    // Catches a name such as "invoice.pdf     .exe", where the spaces push the real extension out
    // of sight.
    if (before == ' ' || before == '.') {
      Propose(index, Verdict::kMisleadingName,
              {before == ' ' ? ReasonKind::kSpacesBeforeExtension
                             : ReasonKind::kFullStopsBeforeExtension,
               {},
               {std::string(name.substr(dot))}});
      return;
    }
    if (dot + 1 < name.size() && name[dot + 1] == ' ') {
      Propose(index, Verdict::kMisleadingName, {ReasonKind::kSpacesAfterFullStop, {}, {}});
      return;
    }
    // For "photo.jpg.exe" the last full stop is at 9 and inner is ".jpg"; the reason then quotes
    // ".jpg.exe", from the full stop before it.
    const std::string inner = LowerExtension(name.substr(0, dot));
    if (IsDocumentExtension(inner)) {
      Propose(
          index, Verdict::kMisleadingName,
          {ReasonKind::kDoubleExtension, {}, {std::string(name.substr(name.rfind('.', dot - 1)))}});
    }
  }

  FileSystem& fs_;
  FileContents& contents_;
  std::string root_;
  std::string label_;
  char delimiter_;
  std::vector<Entry> entries_;
  // From Key's lower-case path below the root to an index in entries_.
  std::map<std::string, std::size_t> byKey_;
  // Empty until ApplyRules, then always as long as entries_; an element without a value means no
  // verdict.
  std::vector<std::optional<Proposal>> proposals_;
};

}  // namespace

int VolumeFindings::Count(Verdict verdict) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [&](const Finding& f) { return f.verdict == verdict; }));
}

std::string_view VerdictWords(Verdict verdict) {
  switch (verdict) {
    case Verdict::kDecoy:
      return "decoy";
    case Verdict::kPayload:
      return "payload";
    case Verdict::kMisleadingName:
      return "misleading name";
    case Verdict::kHiddenByVirus:
      return "hidden by the virus";
    // Leaves the switch for the return after it, so a value the switch does not list gets the same
    // words.
    case Verdict::kMeantToBeHidden:
      break;
  }
  return "meant to be hidden";
}

// Two decoys and one payload on "E:" give "2 decoy shortcuts and 1 payload on E:". Other verdicts
// are not counted, so the text is empty when a volume has only those.
std::string InfectionSummary(const VolumeFindings& volume, std::string_view where) {
  const int decoys = volume.Count(Verdict::kDecoy);
  const int payloads = volume.Count(Verdict::kPayload);
  std::string text;
  if (decoys > 0) {
    text = std::to_string(decoys) + (decoys == 1 ? " decoy shortcut" : " decoy shortcuts");
  }
  if (payloads > 0) {
    if (!text.empty()) text += " and ";
    text += std::to_string(payloads) + (payloads == 1 ? " payload" : " payloads");
  }
  if (text.empty()) return text;
  return text + " on " + std::string(where);
}

VolumeFindings InspectVolume(FileSystem& fs, FileContents& contents, const std::string& root,
                             const std::string& label, std::span<const ResultRow> hiddenRows) {
  Inspection inspection(fs, contents, root, label);
  // A root that cannot be listed gives the same result as a volume without findings: root and
  // label set, and the list empty.
  if (!inspection.Survey()) {
    VolumeFindings none;
    none.root = root;
    none.label = label;
    return none;
  }
  // Needs the survey's entries: a deeper row finds its top folder among them.
  inspection.AddDeeperRows(hiddenRows);
  inspection.ReadShortcuts();
  inspection.ApplyRules();
  return inspection.Findings();
}

}  // namespace tarnwick
