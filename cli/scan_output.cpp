// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan_output.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "cli/records.h"
#include "cli/standard_output.h"
#include "cli/undo_output.h"
#include "core/drive_table.h"
#include "core/entry_actions.h"
#include "core/finding_lists.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/native.h"
#include "platform/scan_readers.h"

namespace tarnwick::cli {

namespace {

// The last-write time of a row for the CSV and JSON formats; empty when unknown.
std::string IsoModified(const ResultRow& row) {
  if (row.lastWriteTime == 0) return {};
  const auto zoned = platform::LocalTimeWithOffset(row.lastWriteTime);
  return zoned ? FormatIso8601(*zoned) : std::string();
}

// Rows go out as they are found; only --unhide keeps their paths, to act on
// them afterwards. The walk stops once standard output fails.
class PrintingHooks final : public ScanHooks {
 public:
  PrintingHooks(const Options& options, StandardOutput& out)
      : options_(options),
        out_(out),
        machineFormat_(options.format == OutputFormat::kCsv ||
                       options.format == OutputFormat::kJson) {}

  void ProcessEvents() override {
    if (progress_.Active() && (++calls_ & 63) == 0 && scanner_) {
      progress_.Update(scanner_->Counters().scanned, found_, folder_);
    }
  }
  bool AbortRequested() override { return out_.Failed(); }
  ScanFilters Filters() override { return options_.filters; }
  void ShowCounters(const ScanCounters&) override {}
  void FolderOpened(const std::string& path) override {
    if (progress_.Active()) folder_ = path;
  }
  void AddRow(ResultRow&& row) override {
    ++found_;
    if (options_.findings) {
      // Only the hidden scripts and programs matter to the findings.
      const std::string extension =
          LowerExtension(row.path.substr(row.path.find_last_of("/\\") + 1));
      if (IsScriptExtension(extension) || IsProgramExtension(extension)) {
        hiddenPrograms_.push_back(std::move(row));
      }
      return;
    }
    progress_.Clear();
    const std::string iso = machineFormat_ ? IsoModified(row) : std::string();
    if (!out_.WriteRecord(ScanRecord(row, iso, options_.format),
                          RecordEnd(options_.format, options_.nullTerminated))) {
      return;
    }
    if (options_.unhide) paths_.push_back({ActionPath(row.path), row.identity});
  }

  // One line per path or folder, as find says it; the scan goes on, and the exit status is 1.
  void CouldNotRead(const ScanProblem& problem) override {
    progress_.Clear();
    Say(CouldNotReadText(problem));
    somethingUnread_ = true;
  }

  // Kept to be named in the closing count: the first one.
  void PassedOver(const std::string& path) override {
    if (firstPassedOver_.empty()) firstPassedOver_ = path;
  }
  const std::string& FirstPassedOver() const { return firstPassedOver_; }

  void Attach(const Scanner* scanner) { scanner_ = scanner; }
  // The root walked next, as given and with the links above it resolved.
  void SetRoot(std::string root, std::string resolved) {
    root_ = std::move(root);
    resolvedRoot_ = std::move(resolved);
  }
  void Finish() { progress_.Clear(); }
  bool SomethingUnread() const { return somethingUnread_; }
  const std::vector<UnhideTarget>& Paths() const { return paths_; }
  // The hidden scripts and programs found since the last call (with --findings).
  std::vector<ResultRow> TakeHiddenPrograms() { return std::exchange(hiddenPrograms_, {}); }

 private:
  const Options& options_;
  StandardOutput& out_;
  bool machineFormat_;
  const Scanner* scanner_ = nullptr;
  ProgressLine progress_;
  std::string folder_;
  std::int64_t found_ = 0;
  unsigned calls_ = 0;
  bool somethingUnread_ = false;
  std::string firstPassedOver_;
  std::vector<UnhideTarget> paths_;
  std::vector<ResultRow> hiddenPrograms_;
  std::string root_;
  std::string resolvedRoot_;

  // `path` below the root as the action reaches it: through the resolved
  // root, so that only links inside the walked tree are refused.
  std::string ActionPath(const std::string& path) const {
    if (resolvedRoot_.empty() || !path.starts_with(root_)) return path;
    const std::string_view rest = std::string_view(path).substr(root_.size());
    // Appended, not "/" + std::string, which 32-bit GCC 12 takes for an
    // overlapping copy at -O3 (GCC bug 105651).
    std::string action;
    if (resolvedRoot_ != "/" || !rest.starts_with('/')) action = resolvedRoot_;
    action.append(rest);
    return action;
  }
};

// The label of the volume whose root `path` is; empty when it is none's root.
std::string LabelOfRoot(const std::vector<Drive>& drives, const std::string& path) {
  const std::string folder = WithoutTrailingDelimiter(path);
  for (const Drive& drive : drives) {
    if (WithoutTrailingDelimiter(drive.root) == folder) return drive.label;
  }
  return {};
}

// Writes the findings of `path` walked as a volume's root; true when it is infected.
bool WriteFindings(FileSystem& fs, const std::vector<Drive>& drives, const std::string& path,
                   const std::vector<ResultRow>& hiddenPrograms, const Options& options,
                   StandardOutput& out) {
  platform::FileContentsReader contents;
  const VolumeFindings volume = InspectVolume(fs, contents, WithoutTrailingDelimiter(path),
                                              LabelOfRoot(drives, path), hiddenPrograms);
  for (const Finding& finding : volume.findings) {
    if (!out.WriteRecord(FindingRecord(finding, options.format),
                         RecordEnd(options.format, options.nullTerminated))) {
      break;
    }
  }
  return volume.Infected();
}

// Warns when a path lies on a volume mounted so that listings leave hidden
// entries out, or where that cannot be known.
void WarnAboutHidingMounts(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    const platform::VolumeHiddenEntries volume = platform::HiddenEntriesAt(path);
    // A mount point is often named after the volume's label: the stick's own words.
    const std::string root = ForStandardError(volume.root);
    switch (volume.visibility) {
      case HiddenEntryVisibility::kListed:
        break;
      case HiddenEntryVisibility::kLeftOut:
        std::fprintf(stderr,
                     "tarnwick-scan: warning: %s is mounted so that hidden entries are not "
                     "listed; remount it without hide_hid_files or nohidden to see them\n",
                     root.c_str());
        break;
      case HiddenEntryVisibility::kMaybeLeftOut:
        std::fprintf(stderr,
                     "tarnwick-scan: warning: the mount options of %s cannot be read; hidden "
                     "entries may not be listed\n",
                     root.c_str());
        break;
    }
  }
}

// Whether the volume at `root` is mounted so that listings leave hidden
// entries out; nullopt where its mount options cannot be read.
std::optional<bool> HidesHiddenEntries(const std::string& root) {
  switch (platform::HiddenEntriesAt(root).visibility) {
    case HiddenEntryVisibility::kListed:
      return false;
    case HiddenEntryVisibility::kLeftOut:
      return true;
    case HiddenEntryVisibility::kMaybeLeftOut:
      break;
  }
  return std::nullopt;
}

void ReportWriteError(const StandardOutput& out) {
  std::fprintf(stderr, "tarnwick-scan: write error: %s\n", out.Reason().c_str());
}

}  // namespace

int RunScan(const Options& options) {
  WarnAboutHidingMounts(options.paths);
  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  StandardOutput out;
  PrintingHooks hooks(options, out);
  Scanner scanner(*fs, *time, hooks);
  scanner.SetReaders(platform::ScanReaders());
  // A shortcut virus's payload may lie in a folder such as .sys: the findings look everywhere.
  scanner.SetIncludeDotNames(options.includeDotNames || options.findings);
  hooks.Attach(&scanner);
  scanner.Start();
  out.Write(options.findings ? FindingHeader(options.format, options.nullTerminated)
                             : ScanHeader(options.format, options.nullTerminated));
  // Volume labels name the decoys that copy them.
  const std::vector<Drive> drives =
      options.findings ? GetDrives(*platform::NewVolumeSource()) : std::vector<Drive>();
  bool infected = false;
  for (const std::string& path : options.paths) {
    if (out.Failed()) break;
    // A path that cannot be listed is reported by the walk, and the next one follows.
    const std::string root = WithoutTrailingDelimiter(path);
    if (options.unhide) hooks.SetRoot(root, fs->ResolvedFolder(root));
    scanner.RecursiveScan(root);
    scanner.ShowCounters();
    if (options.findings) {
      infected =
          WriteFindings(*fs, drives, path, hooks.TakeHiddenPrograms(), options, out) || infected;
    }
  }
  hooks.Finish();
  const ScanCounters& c = scanner.Counters();
  std::fprintf(stderr, "Files Scanned: %d, Hidden Files: %d, System Files: %d, Directories: %d\n",
               c.scanned, c.hidden, c.system, c.directories);
  // Never in silence: what the default walk leaves out, and how to include it.
  if (c.passedOver != 0) {
    const std::string line =
        "tarnwick-scan: " + std::to_string(c.passedOver) +
        (c.passedOver == 1 ? " entry whose name begins" : " entries whose names begin") +
        " with a full stop passed over, neither examined nor entered (the first: " +
        ForStandardError(hooks.FirstPassedOver()) + "); --all includes them\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Rows the reader never saw are not acted on.
  if (!out.Finish()) {
    ReportWriteError(out);
    return 1;
  }
  // An infected volume is the news a script must not miss, even beside a folder not read.
  if (infected) return 3;
  const int readStatus = hooks.SomethingUnread() ? 1 : 0;
  if (!options.unhide) return readStatus;

  // Last row first, as the Unhide button visits the selection. A path that no
  // longer names the entry that was listed fails untouched.
  std::vector<UnhideTarget> targets;
  const auto& paths = hooks.Paths();
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) targets.push_back(*it);
  const int failures = UnhideWithJournal(*fs, targets);
  std::fprintf(stderr, "%s\n", ActionReportText(EntryAction::kUnhide, failures).data());
  return failures == 0 ? readStatus : 1;
}

int PrintText(const std::string& text) {
  StandardOutput out;
  out.Write(text);
  if (!out.Finish()) {
    ReportWriteError(out);
    return 1;
  }
  return 0;
}

int PrintDrives(const Options& options) {
  const auto volumes = platform::NewVolumeSource();
  const std::vector<Drive> drives = GetDrives(*volumes);
  StandardOutput out;
  out.Write(DriveHeader(options.format, options.nullTerminated));
  for (const Drive& drive : drives) {
    const std::optional<bool> hides = HidesHiddenEntries(drive.root);
    if (!out.WriteRecord(DriveRecord(drive, hides, options.format),
                         RecordEnd(options.format, options.nullTerminated))) {
      break;
    }
  }
  if (!out.Finish()) {
    ReportWriteError(out);
    return 1;
  }
  return 0;
}

}  // namespace tarnwick::cli
