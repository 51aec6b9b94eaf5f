// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads one folder's subtree on several threads and delivers what it read on
// the calling thread, in exactly the order a single thread reads it.
//
// The subtree is cut into tasks: a reader that finds another thread idle hands
// it the next folder it would enter, and records a marker in its place. Each
// task records its events; the calling thread plays them back, following each
// marker into the task it names. The calling thread reads too whenever it has
// nothing to play. Reading ahead of the playback is capped in entries and in
// bytes (at most twice the limits), so memory stays bounded whatever the size
// of the tree; the task being played back is always read, so the walk never
// waits on the cap.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "file_system.h"
#include "walk_events.h"

namespace tarnwick {

struct ReadAheadLimits {
  std::size_t entries = std::size_t{1} << 18;  // entries read and not yet delivered
  std::size_t bytes = std::size_t{8} << 20;    // bytes of recorded events not yet delivered
};

class ParallelWalk {
 public:
  // Walks the folder `root` lists with `threads` readers, the calling thread one
  // of them. Listings must be usable on any thread (FileSystem::CanListInParallel).
  // Names that start with '.' are passed over unless `includeDotNames` (SubtreeReader).
  ParallelWalk(std::unique_ptr<DirectoryListing> root, unsigned threads,
               ReadAheadLimits limits = {}, bool includeDotNames = false);
  // Stops the readers and waits for them.
  ~ParallelWalk();
  ParallelWalk(const ParallelWalk&) = delete;
  ParallelWalk& operator=(const ParallelWalk&) = delete;

  // Delivers the walk's events to `receiver` until the end of the subtree or
  // until the receiver says stop; then the readers stop.
  void Deliver(WalkEvents& receiver);

 private:
  struct Task;
  using TaskId = std::uint32_t;

  void ReaderLoop();
  // True when a thread may read `task` now. Needs the lock.
  bool MayRead(TaskId id, const Task& task) const;
  // The task to read next: the one played back, else the readable one begun
  // earliest in walk order, so a folder goes on before the folders it handed
  // off and each reader stays on one long run; null when none. Needs the lock.
  Task* PickRunnable();
  // True when at least `count` tasks could be started by a thread now. Needs the lock.
  bool ReadableAtLeast(std::size_t count) const;
  // Reads a slice of `task` with the lock released; needs the lock.
  void ReadSlice(Task& task, std::unique_lock<std::mutex>& lock, std::size_t entries);
  // Hands the folder `name` of `listing` to a task of its own, when a reader is idle.
  std::optional<TaskId> HandOff(Task& from, DirectoryListing& listing);
  void Stop();

  unsigned threads_;
  ReadAheadLimits limits_;
  bool includeDotNames_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<TaskId, std::unique_ptr<Task>> tasks_;  // alive: not yet fully delivered
  TaskId nextId_ = 0;
  TaskId playing_ = 0;           // the task being played back
  std::size_t unreadTasks_ = 0;  // tasks with reading left
  std::size_t aheadEntries_ = 0;
  std::size_t aheadBytes_ = 0;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> readers_;
};

}  // namespace tarnwick
