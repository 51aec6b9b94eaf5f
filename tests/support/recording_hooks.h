// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scan hooks that record what the walk hands out, with an abort that can be scripted.

#include <functional>
#include <string>
#include <vector>

#include "core/scan.h"

namespace tarnwick::testing {

class RecordingHooks : public ScanHooks {
 public:
  ScanFilters filters;
  std::vector<ResultRow> rows;
  std::vector<ScanCounters> shown;
  std::vector<ScanProblem> problems;
  std::vector<std::string> passedOver;
  int eventCalls = 0;
  bool abort = false;
  // Runs inside ProcessEvents with the number of the call (1 for the first).
  std::function<void(int call)> onEvents;

  void ProcessEvents() override {
    ++eventCalls;
    if (onEvents) onEvents(eventCalls);
  }
  bool AbortRequested() override { return abort; }
  ScanFilters Filters() override { return filters; }
  void ShowCounters(const ScanCounters& counters) override { shown.push_back(counters); }
  void AddRow(ResultRow&& row) override { rows.push_back(std::move(row)); }
  void CouldNotRead(const ScanProblem& problem) override { problems.push_back(problem); }
  void PassedOver(const std::string& path) override { passedOver.push_back(path); }
};

}  // namespace tarnwick::testing
