// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "core/drive_table.h"
#include "core/entry_actions.h"
#include "core/export_line.h"
#include "platform/native.h"
#include "platform/scan_readers.h"

namespace tarnwick::cli {

namespace {

// What --unhide keeps of a row: the path and the identity of the entry found there.
struct KeptRow {
  std::string path;
  FileIdentity identity;
};

// Rows go out as they are found; only --unhide keeps their paths, to act on them afterwards.
class PrintingHooks final : public ScanHooks {
 public:
  PrintingHooks(ScanFilters filters, bool keepPaths) : filters_(filters), keepPaths_(keepPaths) {}

  void ProcessEvents() override {
    if (progress_.Active() && (++calls_ & 63) == 0 && scanner_) {
      progress_.Update(scanner_->Counters().scanned, found_, folder_);
    }
  }
  // A failed write on standard output ends the scan: what follows could not be delivered.
  bool AbortRequested() override { return outputError_ != 0; }
  ScanFilters Filters() override { return filters_; }
  void ShowCounters(const ScanCounters&) override {}
  void FolderOpened(const std::string& path) override {
    if (progress_.Active()) folder_ = path;
  }
  void AddRow(ResultRow&& row) override {
    ++found_;
    progress_.Clear();
    const std::string line = ExportLine(row.kind, row.path, std::to_string(row.size),
                                        row.modifiedText) + "\n";
    if (outputError_ == 0 && (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
                              std::fflush(stdout) != 0)) {
      outputError_ = errno != 0 ? errno : EIO;
    }
    if (keepPaths_) paths_.push_back({std::move(row.path), row.identity});
  }
  // One line per path, as find says it; the scan goes on.
  void CouldNotRead(const ScanProblem& problem) override {
    progress_.Clear();
    const char* what = problem.kind == ScanProblem::Kind::kFolderNotListed
                           ? "cannot list "
                           : "cannot read the attributes of ";
    std::string line = "tarnwick-scan: ";
    line += what;
    line += problem.path;
    if (!problem.error.text.empty()) line += ": " + problem.error.text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    ++problems_;
  }

  void Attach(const Scanner* scanner) { scanner_ = scanner; }
  void Finish() { progress_.Clear(); }
  const std::vector<KeptRow>& Paths() const { return paths_; }
  int Problems() const { return problems_; }
  int OutputError() const { return outputError_; }

 private:
  ScanFilters filters_;
  bool keepPaths_;
  const Scanner* scanner_ = nullptr;
  ProgressLine progress_;
  std::string folder_;
  std::int64_t found_ = 0;
  unsigned calls_ = 0;
  std::vector<KeptRow> paths_;
  int problems_ = 0;
  int outputError_ = 0;
};

// Warns when a path lies on a volume mounted so that listings leave hidden
// entries out, or where that cannot be known.
void WarnAboutHidingMounts(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    const platform::VolumeHiddenEntries volume = platform::HiddenEntriesAt(path);
    switch (volume.visibility) {
      case HiddenEntryVisibility::kListed:
        break;
      case HiddenEntryVisibility::kLeftOut:
        std::fprintf(stderr,
                     "tarnwick-scan: warning: %s is mounted so that hidden entries are not "
                     "listed; remount it without hide_hid_files or nohidden to see them\n",
                     volume.root.c_str());
        break;
      case HiddenEntryVisibility::kMaybeLeftOut:
        std::fprintf(stderr,
                     "tarnwick-scan: warning: the mount options of %s cannot be read; hidden "
                     "entries may not be listed\n",
                     volume.root.c_str());
        break;
    }
  }
}

}  // namespace

int RunScan(const Options& options) {
  WarnAboutHidingMounts(options.paths);
  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  PrintingHooks hooks(options.filters, options.unhide);
  Scanner scanner(*fs, *time, hooks);
  scanner.SetReaders(platform::ScanReaders());
  hooks.Attach(&scanner);
  scanner.Start();
  for (const std::string& path : options.paths) {
    scanner.RecursiveScan(WithoutTrailingDelimiter(path));
    scanner.ShowCounters();
  }
  hooks.Finish();
  if (hooks.OutputError() != 0) {
    // Nothing is unhidden that the user could not be shown.
    std::fprintf(stderr, "tarnwick-scan: write error: %s\n", std::strerror(hooks.OutputError()));
    return 1;
  }
  const ScanCounters& c = scanner.Counters();
  std::fprintf(stderr, "Files Scanned: %d, Hidden Files: %d, System Files: %d, Directories: %d\n",
               c.scanned, c.hidden, c.system, c.directories);
  // Like find: what could not be read makes the exit status 1, after the whole scan.
  const int scanStatus = hooks.Problems() == 0 ? 0 : 1;
  if (!options.unhide) return scanStatus;

  // Last row first, as the Unhide button visits the selection. A path that no
  // longer names the entry that was listed fails untouched.
  int failures = 0;
  const auto& paths = hooks.Paths();
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    if (!UnhideEntry(*fs, it->path, it->identity)) ++failures;
  }
  std::fprintf(stderr, "%s\n", ActionReportText(EntryAction::kUnhide, failures).data());
  return failures == 0 ? scanStatus : 1;
}

}  // namespace tarnwick::cli
