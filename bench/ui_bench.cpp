// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-ui-bench: the desktop window's costs, measured on the real main window.
//
//   tarnwick-ui-bench scan TREE       time of a whole scan of TREE from the Scan button
//   tarnwick-ui-bench abort TREE MS   clicks Abort MS milliseconds into a scan of TREE and
//                                     reports how long the scan took to end after the click
//   tarnwick-ui-bench rows N          appends N rows in the scan's batches, scrolls through
//                                     them, and reports time per row and peak memory
//   tarnwick-ui-bench sort N          N rows of folders of 50 files, each column's header
//                                     clicked three times (ascending, descending, found order):
//                                     time per click and the memory a sort takes on top
//   BENCH_LAUNCH_NS=$(date +%s%N) tarnwick-ui-bench startup
//                                     time from the launch to the window's first paint
//
// Run it under Xvfb (xvfb-run -a) or with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/posix/mount_volumes.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_time.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/result_model.h"
#include "ui/windows/main_window.h"

namespace {

using namespace tarnwick;

// The control of the main window named `name`.
template <typename T>
T* Control(const QObject& window, const char* name) {
  return window.findChild<T*>(QLatin1String(name));
}

// Clicks Scan and runs the event loop until the scan has ended.
void ScanToTheEnd(ui::MainWindow& window) {
  QEventLoop loop;
  QObject::connect(&window, &ui::MainWindow::scanFinished, &loop, &QEventLoop::quit);
  Control<QToolButton>(window, "scanButton")->click();
  if (window.isScanning()) loop.exec();
}

class OneRoot final : public VolumeSource {
 public:
  explicit OneRoot(std::string root) : root_(std::move(root)) {}
  std::vector<std::string> LogicalDriveRoots() override { return {root_}; }
  bool VolumeInformation(const std::string&, std::string& label, std::string& fs) override {
    label = "BENCH";
    fs = "ext4";
    return true;
  }

 private:
  std::string root_;
};

class SilentDialogs final : public ui::Dialogs {
 public:
  void Information(QWidget*, const QString&) override {}
  void Error(QWidget*, const QString&) override {}
  bool Confirm(QWidget*, const QString&) override { return false; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int ExecModal(QDialog&) override { return 0; }
};

long KiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  }
  return -1;
}

struct Window {
  // A window over TREE alone, or over the machine's real volumes when `realVolumes` is set.
  explicit Window(const std::string& root, bool realVolumes = false) : volumes(root + "/") {
    services.fs = &fs;
    services.time = &time;
    services.volumes = realVolumes ? static_cast<VolumeSource*>(&mounted) : &volumes;
    services.dialogs = &dialogs;
    services.ownVersion = [] { return ProgramIdentity{"Tarnwick", "bench", "", ""}; };
    // The window keeps its settings beside the benchmark trees, never in the
    // folder the benchmark was started from or in the user's own settings.
    services.applicationDataFolder = [] { return std::string("/tmp/tarnwick-bench/config"); };
    form = std::make_unique<ui::MainWindow>(services);
    form->start();
    Control<QTimer>(*form, "startupTimer")->stop();
    form->show();
    QApplication::processEvents();
    Control<QListWidget>(*form, "driveList")->item(0)->setSelected(true);
  }
  posix::PosixFileSystem fs;
  posix::PosixTimeServices time;
  OneRoot volumes;
  posix::MountVolumeSource mounted;
  SilentDialogs dialogs;
  ui::AppServices services;
  std::unique_ptr<ui::MainWindow> form;
};

// User plus system time of the whole process, every thread, in seconds. On a
// machine whose cores are shared it moves far less than the wall clock.
double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Scan(const std::string& tree) {
  Window window(tree);
  QElapsedTimer clock;
  const double cpuBefore = ProcessCpuSeconds();
  clock.start();
  ScanToTheEnd(*window.form);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  std::printf(
      "scan: %.3f s, %.3f s CPU (user+sys, all threads), %d entries, %d rows, %.0f entries/s\n",
      seconds, cpu, window.form->counters().scanned,
      Control<ui::ResultModel>(*window.form, "resultModel")->rowCount(),
      window.form->counters().scanned / seconds);
  return 0;
}

int Abort(const std::string& tree, int afterMs) {
  Window window(tree);
  // The click comes `afterMs` into the scan; the walk on its thread sees it at
  // its next entry. The latency is from the click to the window's end of the scan.
  QElapsedTimer sinceClick;
  QTimer::singleShot(afterMs, window.form.get(), [&] {
    sinceClick.start();
    Control<QToolButton>(*window.form, "abortButton")->click();
  });
  ScanToTheEnd(*window.form);
  const double ms =
      sinceClick.isValid() ? static_cast<double>(sinceClick.nsecsElapsed()) / 1e6 : -1;
  std::printf("abort: scan ended %.1f ms after the click, %d entries scanned\n", ms,
              window.form->counters().scanned);
  return 0;
}

int Rows(long count) {
  Window window("/nonexistent-bench-root");
  ui::ResultModel& model = *Control<ui::ResultModel>(*window.form, "resultModel");
  const long before = KiB("VmRSS:");
  QElapsedTimer clock;
  clock.start();
  std::vector<ResultRow> batch;
  for (long i = 0; i < count; ++i) {
    ResultRow row;
    row.path = "/media/anna/USBSTICK/Photos/2024 Holiday/Camera/IMG_" + std::to_string(100000 + i) +
               ".JPG";
    row.size = static_cast<std::uint64_t>(i) * 977;
    row.modifiedText = "03/05/2008 02:07 09 pm";
    row.kind = static_cast<EntryKind>(i % 3);
    batch.push_back(std::move(row));
    if (batch.size() == 4096) {
      model.appendRows(std::move(batch));
      batch.clear();
    }
  }
  model.appendRows(std::move(batch));
  const double appendSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  // Scroll the whole list page by page, painting each page.
  QScrollBar* bar = Control<ui::ResultListView>(*window.form, "resultView")->verticalScrollBar();
  clock.restart();
  int pages = 0;
  for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep() * 200)) {
    bar->setValue(value);
    Control<ui::ResultListView>(*window.form, "resultView")->viewport()->repaint();
    ++pages;
  }
  const double scrollMs = static_cast<double>(clock.nsecsElapsed()) / 1e6 / pages;
  std::printf(
      "rows: %ld rows appended in %.3f s (%.0f ns per row); %.2f ms per painted page; "
      "RSS %ld MiB before, %ld MiB after, peak %ld MiB\n",
      count, appendSeconds, appendSeconds * 1e9 / static_cast<double>(count), scrollMs,
      before / 1024, KiB("VmRSS:") / 1024, KiB("VmHWM:") / 1024);
  return 0;
}

int Sort(long count) {
  Window window("/nonexistent-bench-root");
  ui::ResultModel& model = *Control<ui::ResultModel>(*window.form, "resultModel");
  auto& view = *Control<ui::ResultListView>(*window.form, "resultView");
  std::vector<ResultRow> batch;
  for (long i = 0; i < count; ++i) {
    const long folder = i / 50;
    ResultRow row;
    row.path = "/media/anna/USBSTICK/Archive/" + std::to_string(folder % 97) + "/set " +
               std::to_string(folder) + "/File" + std::to_string(i % 50) + ".dat";
    const auto mixed = static_cast<std::uint64_t>(i) * 2654435761u;
    row.size = mixed % 100000000;
    row.lastWriteTime = kFileTimeUnixEpoch + (mixed % 1000000007) * 10000000;
    row.modifiedText = "03/05/2008 02:07 09 pm";
    batch.push_back(std::move(row));
    if (batch.size() == 4096) {
      model.appendRows(std::move(batch));
      batch.clear();
    }
  }
  model.appendRows(std::move(batch));
  // Every 1000th row selected: the selection is moved along with its rows.
  for (int row = 0; row < model.rowCount(); row += 1000) {
    view.selectionModel()->select(model.index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  QApplication::processEvents();
  const long before = KiB("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
  static const char* const kNames[] = {"path", "size", "modified"};
  for (int section = 0; section < 3; ++section) {
    double ms[3];
    for (double& click : ms) {
      QElapsedTimer clock;
      clock.start();
      emit view.header()->sectionClicked(section);
      view.viewport()->repaint();
      click = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    std::printf("sort: %ld rows by %s: %.0f ms ascending, %.0f ms descending, %.0f ms back\n",
                count, kNames[section], ms[0], ms[1], ms[2]);
  }
  std::printf("sort: RSS %ld MiB before the clicks, peak %ld MiB while sorting\n", before / 1024,
              KiB("VmHWM:") / 1024);
  return 0;
}

// Seconds since the launch: BENCH_LAUNCH_NS, the wall clock in nanoseconds
// that the launching shell took just before it started the program
// (`BENCH_LAUNCH_NS=$(date +%s%N) tarnwick-ui-bench startup`).
double SecondsSinceProcessStart() {
  const char* launch = std::getenv("BENCH_LAUNCH_NS");
  if (!launch) return -1;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
  return (nowNs - std::stod(launch)) / 1e9;
}

class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done) {
      done = true;
      std::printf("startup: first paint %.0f ms after the process started\n",
                  SecondsSinceProcessStart() * 1000);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }
  bool done = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::SetUpApplication("bench");
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "scan" && argc == 3) return Scan(argv[2]);
  if (mode == "abort" && argc == 4) return Abort(argv[2], std::atoi(argv[3]));
  if (mode == "rows" && argc == 3) return Rows(std::atol(argv[2]));
  if (mode == "sort" && argc == 3) return Sort(std::atol(argv[2]));
  if (mode == "startup") {
    Window window("/", /*realVolumes=*/true);
    FirstPaint watcher;
    window.form->installEventFilter(&watcher);
    window.form->hide();
    window.form->show();
    return QApplication::exec();
  }
  std::fprintf(stderr,
               "usage: tarnwick-ui-bench scan TREE | abort TREE MS | rows N | sort N | startup\n");
  return 2;
}
