// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scan of the picked volumes on a thread of its own. Whoever starts it hears
// of it only through its signals: the counters, the rows and what the walk
// could not read or passed over, in batches, each volume's findings, and at
// last that it has ended. Connect them queued: all but the last are sent from
// the scan thread.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/findings.h"
#include "core/result_row.h"
#include "core/scan.h"

class QThread;

namespace tarnwick::ui {

// Rows on their way from the walk to the list: shared, so that the queued
// signal that carries them copies no row. Its one receiver takes them.
using RowBatch = std::shared_ptr<std::vector<ResultRow>>;

class ScanJob final : public QObject, private ScanHooks {
  Q_OBJECT

 public:
  // A volume to walk: its root without the trailing delimiter, and its label.
  struct Volume {
    std::string folder;
    std::string label;
  };

  // The filters are read here, once: the walk never touches a control.
  ScanJob(FileSystem& fs, TimeServices& time, ScanFilters filters, std::vector<Volume> volumes,
          QObject* parent = nullptr);
  // Stops the walk and waits for its thread.
  ~ScanJob() override;

  // Starts the walk on its own thread; once only.
  void start();
  // The walk stops at its next entry, and no further volume is opened. Any thread.
  void abort();

 signals:
  void countersChanged(const tarnwick::ScanCounters& counters);
  void rowsFound(const tarnwick::ui::RowBatch& rows);
  void problemsFound(const std::vector<tarnwick::ScanProblem>& problems);
  void entriesPassedOver(const std::vector<std::string>& paths);
  // After the volume's rows: the findings find theirs in the list.
  void volumeInspected(const tarnwick::VolumeFindings& volume);
  // The walk's thread has ended, after every other signal. `cutShort`: an
  // abort left some of the scan undone (one after the last volume leaves it complete).
  void finished(bool cutShort);

 private:
  // The walk, on the scan thread.
  void run();
  // Back on the starter's thread once the walk's thread has ended.
  void onThreadFinished();

  // The walk's points, met on the scan thread.
  void ProcessEvents() override;
  bool AbortRequested() override;
  ScanFilters Filters() override;
  void ShowCounters(const ScanCounters& counters) override;
  void AddRow(ResultRow&& row) override;
  void CouldNotRead(const ScanProblem& problem) override;
  void PassedOver(const std::string& path) override;

  // Sends what was gathered since the last time.
  void flush();
  // True once an abort was asked for; remembered, as what is left goes undone.
  bool stopsHere();

  FileSystem& fs_;
  TimeServices& time_;
  const ScanFilters filters_;
  const std::vector<Volume> volumes_;
  std::atomic<bool> abortRequested_{false};
  QThread* thread_ = nullptr;

  // Gathered on the scan thread, sent in batches.
  std::vector<ResultRow> hiddenPrograms_;
  std::vector<ResultRow> pending_;
  std::vector<ScanProblem> problems_;
  std::vector<std::string> passedOver_;
  std::vector<std::string> volumePassedOver_;  // of the volume being walked, for its findings
  std::uint32_t lastFlush_ = 0;
  bool cutShort_ = false;
};

}  // namespace tarnwick::ui
