// SPDX-License-Identifier: GPL-3.0-or-later
#include "restore_output.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/standard_output.h"
#include "core/drive_table.h"
#include "core/recorded_restore.h"
#include "core/restore_plan.h"
#include "core/scan.h"
#include "core/volume_inspection.h"
#include "platform/console.h"
#include "platform/file_contents_reader.h"
#include "platform/native.h"
#include "platform/scan_readers.h"
#include "platform/unhide_journal_file.h"

namespace tarnwick::cli {

namespace {

// Every hidden row of the walk: the plan picks what it needs.
class CollectingHooks final : public ScanHooks {
 public:
  explicit CollectingHooks(const ScanFilters& filters) : filters_(filters) {}
  void ProcessEvents() override {}
  // The walk is never cut short from here, since the plan is made from the complete list of rows.
  bool AbortRequested() override { return false; }
  ScanFilters Filters() override { return filters_; }
  void ShowCounters(const ScanCounters&) override {}
  void AddRow(ResultRow&& row) override { rows.push_back(std::move(row)); }
  // The problem is reported at once and the walk is not stopped. The flag outlives it, so
  // RunRestore can end with status 1 even when there is nothing to restore.
  void CouldNotRead(const ScanProblem& problem) override {
    Say(CouldNotReadText(problem));
    somethingUnread = true;
  }
  std::vector<ResultRow> rows;
  bool somethingUnread = false;

 private:
  ScanFilters filters_;
};

// std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024. The result of
// localtime is a shared buffer, copied out here at once. If the conversion fails, the first moment
// of 1970 stands in.
CalendarTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (!local) return {1970, 1, 1, 0, 0, 0, 0};
  return {local->tm_year + 1900,
          local->tm_mon + 1,
          local->tm_mday,
          local->tm_hour,
          local->tm_min,
          local->tm_sec,
          0};
}

// "PATH: move to the quarantine as QPATH: decoy: ...", as the findings are written.
std::string PlanRecord(const RestorePlan& plan, const RestorePlanLine& line, char delimiter) {
  // A line that is not ticked is written as left alone, whatever step it carries, so the printed
  // plan agrees with the count of ticked lines that decides whether there is anything to do.
  const RestoreStep step = line.ticked ? line.step : RestoreStep::kLeave;
  std::string record = line.path + ": " + std::string(RestoreStepWords(step));
  if (step == RestoreStep::kQuarantine) record += " as " + QuarantinePath(plan, line, delimiter);
  return record + ": " + line.why;
}

// True when the user answers yes on the terminal.
bool Confirmed() {
  // Both ends must be a terminal: the question is put on standard error and the answer read from
  // standard input. Otherwise the answer counts as no, and a script has to pass --yes.
  if (!platform::GoesToTerminal(platform::StandardStream::kInput) ||
      !platform::StandardErrorIsTerminal()) {
    return false;
  }
  std::fputs("Carry out this plan? [y/N] ", stderr);
  std::fflush(stderr);
  char answer[16] = {};
  if (!std::fgets(answer, sizeof answer, stdin)) return false;
  // Only the first character decides: "yes" and "Y" agree, while an empty line, a leading space or
  // end of input does not.
  return answer[0] == 'y' || answer[0] == 'Y';
}

}  // namespace

// Works in strict stages: every path is walked and planned, all plans are written out, the user
// agrees once for all of them, the journal is opened, and only then is anything changed. Each
// early return before RestoreRecorded leaves the volumes as they were.
int RunRestore(const Options& options) {
  const auto fs = platform::NewFileSystem();
  const auto time = platform::NewTimeServices();
  const std::vector<Drive> drives = GetDrives(*platform::NewVolumeSource());
  const char delimiter = fs->PathDelimiter();
  const CalendarTime now = LocalNow();
  StandardOutput out;
  // The length is given explicitly, because a view made from "\0" alone would be empty and the
  // records would run together.
  const std::string_view end = options.nullTerminated ? std::string_view("\0", 1) : "\n";

  std::vector<RestorePlan> plans;
  bool somethingUnread = false;
  for (const std::string& path : options.paths) {
    // Acted on through the folder the links above it lead to: the user chose
    // them, while any link below it is refused.
    const std::string root = fs->ResolvedFolder(WithoutTrailingDelimiter(path));
    // Fresh hooks for each path keep the rows of one volume out of the plan of another.
    CollectingHooks hooks(options.filters);
    Scanner scanner(*fs, *time, hooks);
    scanner.SetReaders(platform::ScanReaders());
    scanner.SetIncludeDotNames(true);
    scanner.Start();
    scanner.RecursiveScan(root);
    somethingUnread = somethingUnread || hooks.somethingUnread;
    platform::FileContentsReader contents;
    // The label stays empty when the path is not the root of a listed drive, for instance a folder
    // inside one.
    std::string label;
    for (const Drive& drive : drives) {
      if (WithoutTrailingDelimiter(drive.root) == root) label = drive.label;
    }
    const VolumeFindings volume = InspectVolume(*fs, contents, root, label, hooks.rows);
    RestorePlan plan =
        PlanRestore(volume, hooks.rows, {options.restoreEveryHidden}, now, delimiter);
    for (const RestorePlanLine& line : plan.lines) {
      out.WriteRecord(PlanRecord(plan, line, delimiter), end);
    }
    plans.push_back(std::move(plan));
  }
  // Failed writes are not checked in the loop above, since StandardOutput remembers them. This
  // test must stay ahead of the question and the changes: a plan the user could not read in full
  // is not carried out.
  if (!out.Finish()) {
    Say("write error: " + out.Reason());
    return 1;
  }
  int toDo = 0;
  for (const RestorePlan& plan : plans) {
    for (const RestorePlanLine& line : plan.lines) toDo += line.ticked ? 1 : 0;
  }
  if (toDo == 0) {
    Say("nothing to restore");
    return somethingUnread ? 1 : 0;
  }
  if (!options.yes && !Confirmed()) {
    Say("nothing was changed; --yes carries out this plan");
    return somethingUnread ? 1 : 0;
  }

  // Nothing changes without its record: no journal, no Restore.
  const std::string journalPath = platform::UnhideJournalPath();
  // This text is kept for an empty journal path, where BeginUnhideJournal is not called. Otherwise
  // the call receives it to put its own reason there.
  std::string error = "the state folder is not known ($HOME is not set)";
  const auto journal =
      journalPath.empty() ? nullptr : platform::BeginUnhideJournal(journalPath, error);
  if (!journal) {
    Say("nothing was changed: the journal " + ForStandardError(journalPath) +
        " cannot be written, so the restore could not be undone: " + error);
    return 1;
  }
  RecordedRestore total;
  bool journalKept = true;
  for (const RestorePlan& plan : plans) {
    // All plans share one journal, so the record number reached by one volume is handed to the
    // next, which goes on from there.
    const RecordedRestore done = RestoreRecorded(*fs, plan, *journal, total.nextRecord);
    total.nextRecord = done.nextRecord;
    journalKept = journalKept && done.journalKept;
    total.moved += done.moved;
    total.unhidden += done.unhidden;
    total.failed += done.failed;
    // The results are matched to the plan by index, so done.lines must run parallel to plan.lines.
    // An empty reason means there is nothing to tell; a reason on a line that was done is a
    // warning, on any other it says why it was not restored.
    for (std::size_t i = 0; i < plan.lines.size(); ++i) {
      if (done.lines[i].why.empty()) continue;
      Say((done.lines[i].done ? "warning: " : "not restored: ") +
          ForStandardError(plan.lines[i].path) + ": " + done.lines[i].why);
    }
    // What follows could not be undone: it is left as it is.
    if (!journalKept) break;
  }
  if (!journalKept) {
    Say("warning: the journal " + ForStandardError(journalPath) +
        " could not be written to its end; part of this restore cannot be undone");
  }
  std::fprintf(stderr, "%s\n", RestoreReportText(total).c_str());
  return total.failed == 0 && !somethingUnread ? 0 : 1;
}

}  // namespace tarnwick::cli
