// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/scan_job.h"

#include <QThread>

#include <utility>

#include "core/passed_over_programs.h"
#include "core/volume_inspection.h"
#include "platform/file_contents_reader.h"
#include "platform/scan_readers.h"

namespace tarnwick::ui {

namespace {

// Rows travel from the walk to the list in batches of at most this many, and
// at least every kRowFlushMs, so the list follows the walk without an event per row.
constexpr std::size_t kRowBatch = 4096;
constexpr std::uint32_t kRowFlushMs = 100;

}  // namespace

ScanJob::ScanJob(FileSystem& fs, TimeServices& time, ScanFilters filters,
                 std::vector<Volume> volumes, QObject* parent)
    : QObject(parent), fs_(fs), time_(time), filters_(filters), volumes_(std::move(volumes)) {}

ScanJob::~ScanJob() {
  if (thread_ == nullptr) return;
  abort();
  thread_->wait();
  delete thread_;
}

void ScanJob::start() {
  if (thread_ != nullptr) return;
  thread_ = QThread::create([this] { run(); });
  thread_->setObjectName(QStringLiteral("scanThread"));
  connect(thread_, &QThread::finished, this, &ScanJob::onThreadFinished);
  thread_->start();
}

void ScanJob::abort() { abortRequested_.store(true, std::memory_order_relaxed); }

void ScanJob::onThreadFinished() {
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  emit finished(cutShort_);
}

void ScanJob::run() {
  Scanner scanner(fs_, time_, *this);
  scanner.SetReaders(platform::ScanReaders());
  scanner.Start();
  lastFlush_ = time_.TickCount();
  for (const Volume& volume : volumes_) {
    // After an abort no further root is opened, so none is reported either.
    if (stopsHere()) break;
    scanner.RecursiveScan(volume.folder);
    scanner.ShowCounters();
    if (stopsHere()) break;
    // The rows go first, so the findings find theirs in the list.
    flush();
    // The findings look where the walk passed over, too.
    for (ResultRow& row : HiddenProgramsPassedOver(fs_, time_, std::exchange(volumePassedOver_, {}),
                                                   [this] { return AbortRequested(); })) {
      hiddenPrograms_.push_back(std::move(row));
    }
    platform::FileContentsReader contents;
    const VolumeFindings findings =
        InspectVolume(fs_, contents, volume.folder, volume.label, hiddenPrograms_);
    hiddenPrograms_.clear();
    emit volumeInspected(findings);
  }
  flush();
}

void ScanJob::ProcessEvents() {
  if ((!pending_.empty() || !problems_.empty() || !passedOver_.empty()) &&
      static_cast<std::uint32_t>(time_.TickCount() - lastFlush_) >= kRowFlushMs) {
    flush();
  }
}

bool ScanJob::AbortRequested() { return abortRequested_.load(std::memory_order_relaxed); }

ScanFilters ScanJob::Filters() { return filters_; }

void ScanJob::ShowCounters(const ScanCounters& counters) {
  flush();
  emit countersChanged(counters);
}

void ScanJob::AddRow(ResultRow&& row) {
  // The hidden scripts and programs are what the findings look at below the top levels.
  if (IsHiddenProgramRow(row)) hiddenPrograms_.push_back(row);
  pending_.push_back(std::move(row));
  if (pending_.size() >= kRowBatch) flush();
}

// Gathered quietly and sent with the rows: the notice shows them when the scan ends.
void ScanJob::CouldNotRead(const ScanProblem& problem) {
  problems_.push_back(problem);
  if (problems_.size() >= kRowBatch) flush();
}

// The same for what the walk passes over: never in silence.
void ScanJob::PassedOver(const std::string& path) {
  volumePassedOver_.push_back(path);
  passedOver_.push_back(path);
  if (passedOver_.size() >= kRowBatch) flush();
}

void ScanJob::flush() {
  lastFlush_ = time_.TickCount();
  if (!problems_.empty()) emit problemsFound(std::exchange(problems_, {}));
  if (!passedOver_.empty()) emit entriesPassedOver(std::exchange(passedOver_, {}));
  if (pending_.empty()) return;
  emit rowsFound(std::make_shared<std::vector<ResultRow>>(std::exchange(pending_, {})));
}

bool ScanJob::stopsHere() {
  cutShort_ = AbortRequested();
  return cutShort_;
}

}  // namespace tarnwick::ui
