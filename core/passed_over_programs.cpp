// SPDX-License-Identifier: GPL-3.0-or-later
#include "passed_over_programs.h"

#include "finding_lists.h"
#include "scan.h"

namespace tarnwick {

namespace {

// Keeps the rows of hidden scripts and programs; nothing is shown.
class ProgramCollector final : public ScanHooks {
 public:
  explicit ProgramCollector(const std::function<bool()>& abort) : abort_(abort) {}

  void ProcessEvents() override {}
  bool AbortRequested() override { return abort_ && abort_(); }
  ScanFilters Filters() override { return {}; }
  void ShowCounters(const ScanCounters& /*counters*/) override {}
  void AddRow(ResultRow&& row) override {
    if (IsHiddenProgramRow(row)) rows.push_back(std::move(row));
  }

  std::vector<ResultRow> rows;

 private:
  const std::function<bool()>& abort_;
};

}  // namespace

bool IsHiddenProgramRow(const ResultRow& row) {
  const std::string extension = LowerExtension(row.path.substr(row.path.find_last_of("/\\") + 1));
  return IsScriptExtension(extension) || IsProgramExtension(extension);
}

std::vector<ResultRow> HiddenProgramsPassedOver(FileSystem& fs, TimeServices& time,
                                                const std::vector<std::string>& paths,
                                                const std::function<bool()>& abort) {
  ProgramCollector collector(abort);
  Scanner scanner(fs, time, collector);
  scanner.SetIncludeDotNames(true);
  scanner.Start();
  for (const std::string& path : paths) {
    if (abort && abort()) break;
    const Attributes attrs = fs.ReadAttributes(path);
    if (attrs == kInvalidAttributes) continue;
    if (attrs & kAttrHidden) {
      ResultRow row;
      row.path = path;
      row.attributes = attrs;
      row.kind = KindOfHiddenEntry(attrs);
      if (const auto details = fs.FindEntry(path)) row.identity = details->identity;
      if (IsHiddenProgramRow(row)) collector.rows.push_back(std::move(row));
    }
    // A link is no directory here: it is never followed.
    if (attrs & kAttrDirectory) scanner.RecursiveScan(path);
  }
  return std::move(collector.rows);
}

}  // namespace tarnwick
