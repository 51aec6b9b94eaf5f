// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel_walk.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "recorded_events.h"
#include "subtree_reader.h"

namespace tarnwick {

namespace {

// Entries a helper reads between looks at the others; small enough that a
// stop is seen within milliseconds even on a cold device.
constexpr std::size_t kHelperSlice = 256;
// The delivering thread reads less at a time: it has events to hand out.
constexpr std::size_t kDelivererSlice = 64;
// Tasks with reading left, per reader: each may hold directory handles.
constexpr std::size_t kUnreadTasksPerReader = 8;
// Tasks alive at once: read, but waiting to be played back.
constexpr std::size_t kMaxTasks = 1024;

}  // namespace

struct ParallelWalk::Task {
  // Walk order: the task that handed this one off, then the number of hand-offs
  // it had made before; comparing keys compares positions in the walk.
  std::vector<std::uint32_t> key;
  std::unique_ptr<SubtreeReader> reader;  // null once read to the end
  bool reading = false;                   // a thread reads it now
  std::uint32_t handedOff = 0;
  std::size_t aheadEntries = 0;  // in `chunks`
  struct Chunk {
    std::string bytes;
    std::size_t entries = 0;
  };
  std::deque<Chunk> chunks;  // recorded, not yet delivered
};

ParallelWalk::ParallelWalk(std::unique_ptr<DirectoryListing> root, unsigned threads,
                           ReadAheadLimits limits, bool includeDotNames)
    : threads_(std::max(threads, 1u)), limits_(limits), includeDotNames_(includeDotNames) {
  auto task = std::make_unique<Task>();
  task->reader = std::make_unique<SubtreeReader>(std::move(root), includeDotNames_);
  playing_ = nextId_++;
  tasks_.emplace(playing_, std::move(task));
  unreadTasks_ = 1;
  for (unsigned i = 1; i < threads_; ++i) readers_.emplace_back([this] { ReaderLoop(); });
}

ParallelWalk::~ParallelWalk() {
  Stop();
  for (std::thread& reader : readers_) reader.join();
}

void ParallelWalk::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
  }
  changed_.notify_all();
}

bool ParallelWalk::MayRead(TaskId id, const Task& task) const {
  if (!task.reader || task.reading) return false;
  if (id == playing_) return true;  // never held back: the walk waits on it
  // The entries read ahead of the playback count against the limit only where
  // they come before this task in walk order, so the task needed soonest may
  // always go on, up to twice the limits in all: a long folder being played
  // back never leaves a reader idle behind read-ahead that must wait for it.
  if (aheadEntries_ >= 2 * limits_.entries || aheadBytes_ >= 2 * limits_.bytes) return false;
  std::size_t before = 0;
  for (const auto& [otherId, other] : tasks_) {
    if (otherId != playing_ && other->key < task.key) before += other->aheadEntries;
  }
  return before < limits_.entries;
}

ParallelWalk::Task* ParallelWalk::PickRunnable() {
  Task* best = nullptr;
  for (auto& [id, task] : tasks_) {
    if (!MayRead(id, *task)) continue;
    if (id == playing_) return task.get();  // nothing earlier is left to read
    if (best == nullptr || task->key < best->key) best = task.get();
  }
  return best;
}

bool ParallelWalk::ReadableAtLeast(std::size_t count) const {
  if (count == 0) return true;
  for (const auto& [id, task] : tasks_) {
    if (MayRead(id, *task) && --count == 0) return true;
  }
  return false;
}

void ParallelWalk::ReaderLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_.load()) {
    if (Task* task = PickRunnable()) {
      ReadSlice(*task, lock, kHelperSlice);
    } else {
      changed_.wait(lock);
    }
  }
}

void ParallelWalk::ReadSlice(Task& task, std::unique_lock<std::mutex>& lock, std::size_t entries) {
  task.reading = true;
  lock.unlock();

  EventRecorder recorder(
      [this, &task](DirectoryListing& listing, std::string_view) { return HandOff(task, listing); },
      &stopping_);
  const bool done = task.reader->Read(recorder, entries);
  Task::Chunk chunk;
  chunk.entries = recorder.Entries();
  chunk.bytes = recorder.Take();

  lock.lock();
  std::unique_ptr<SubtreeReader> finished;
  if (done) {
    finished = std::move(task.reader);
    --unreadTasks_;
  }
  task.reading = false;
  if (!chunk.bytes.empty()) {
    task.aheadEntries += chunk.entries;
    aheadEntries_ += chunk.entries;
    aheadBytes_ += chunk.bytes.size();
    task.chunks.push_back(std::move(chunk));
  }
  lock.unlock();
  finished.reset();  // closes its handles outside the lock
  changed_.notify_all();
  lock.lock();
}

std::optional<ParallelWalk::TaskId> ParallelWalk::HandOff(Task& from, DirectoryListing& listing) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only while a reader would otherwise have nothing to read.
    if (stopping_.load() || tasks_.size() >= kMaxTasks ||
        unreadTasks_ >= kUnreadTasksPerReader * threads_ || ReadableAtLeast(threads_ - 1)) {
      return std::nullopt;
    }
  }
  // Opened outside the lock; where it fails, the walk opens it itself and says why.
  std::unique_ptr<DirectoryListing> child = listing.OpenEntryOnItsOwn(kMaskAll);
  if (!child) return std::nullopt;
  auto task = std::make_unique<Task>();
  task->reader = std::make_unique<SubtreeReader>(std::move(child), includeDotNames_);
  TaskId id;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task->key = from.key;
    task->key.push_back(from.handedOff++);
    id = nextId_++;
    tasks_.emplace(id, std::move(task));
    ++unreadTasks_;
  }
  changed_.notify_one();
  return id;
}

void ParallelWalk::Deliver(WalkEvents& receiver) {
  struct Level {
    TaskId task;
    EventPlayer player;
  };
  std::vector<Level> levels;
  levels.push_back({playing_, EventPlayer()});
  while (!levels.empty()) {
    Level& level = levels.back();
    switch (level.player.Next(receiver)) {
      case EventPlayer::Step::kDelivered:
        continue;
      case EventPlayer::Step::kStopped:
        Stop();
        return;
      case EventPlayer::Step::kFolderTaken: {
        receiver.FolderEntered(level.player.FolderName());
        const TaskId next = level.player.Task();
        levels.push_back({next, EventPlayer()});
        std::lock_guard<std::mutex> lock(mutex_);
        playing_ = next;
        continue;
      }
      case EventPlayer::Step::kEnd:
        break;
    }
    // The played chunk is used up: take the task's next one, or read on.
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      Task& task = *tasks_.at(level.task);
      if (!task.chunks.empty()) {
        Task::Chunk chunk = std::move(task.chunks.front());
        task.chunks.pop_front();
        task.aheadEntries -= chunk.entries;
        aheadEntries_ -= chunk.entries;
        aheadBytes_ -= chunk.bytes.size();
        level.player = EventPlayer(std::move(chunk.bytes));
        lock.unlock();
        changed_.notify_all();  // there may be room to read ahead again
        break;
      }
      if (!task.reader && !task.reading) {
        tasks_.erase(level.task);
        levels.pop_back();
        if (!levels.empty()) playing_ = levels.back().task;
        break;
      }
      if (Task* runnable = PickRunnable()) {
        ReadSlice(*runnable, lock, kDelivererSlice);
      } else {
        changed_.wait(lock);
      }
    }
  }
}

}  // namespace tarnwick
