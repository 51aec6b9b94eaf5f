// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/temp_tree.h"

extern char** environ;

namespace tarnwick::testing {

namespace {

// A state folder for the programs the tests run, so that none keeps its
// journal in the user's own; removed with everything in it at exit.
class ScratchStateHome {
 public:
  ScratchStateHome() {
    const char* base = std::getenv("TMPDIR");
    folder_ = std::string(base && *base ? base : "/tmp") + "/tarnwick-state-XXXXXX";
    if (::mkdtemp(folder_.data()) == nullptr) folder_.clear();
  }
  ~ScratchStateHome() {
    if (!folder_.empty()) RemoveTree(folder_);
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

// The test's environment with `overrides` put in place of the same names;
// XDG_STATE_HOME is a scratch folder unless `overrides` name one.
std::vector<std::string> MergedEnvironment(std::vector<std::string> overrides) {
  static const ScratchStateHome stateHome;
  bool stateGiven = false;
  for (const std::string& o : overrides)
    stateGiven = stateGiven || o.starts_with("XDG_STATE_HOME=");
  if (!stateGiven) overrides.push_back("XDG_STATE_HOME=" + stateHome.Folder());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& o : overrides) replaced = replaced || o.starts_with(name);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

// A file holding `text`, already unlinked; its descriptor, or -1.
int InputFile(const std::string& text) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarnwick-input-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return -1;
  ::unlink(pattern.c_str());
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

// A pseudo-terminal in raw mode: `ends` gets the test's end (the master) and
// the program's end (the slave). False when the system has none to give.
bool OpenTerminal(int ends[2]) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return false;
  const char* name =
      ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
  const int slave = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  termios mode{};
  if (slave < 0 || ::tcgetattr(slave, &mode) != 0) {
    ::close(master);
    if (slave >= 0) ::close(slave);
    return false;
  }
  ::cfmakeraw(&mode);
  ::tcsetattr(slave, TCSANOW, &mode);
  ends[0] = master;
  ends[1] = slave;
  return true;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const RunSettings& settings) {
  ProgramRun run;
  int out[2];
  int err[2];
  const auto openStream = [&](int ends[2]) {
    return settings.terminal ? OpenTerminal(ends) : ::pipe2(ends, O_CLOEXEC) == 0;
  };
  if (!openStream(out)) return run;
  if (!openStream(err)) {
    ::close(out[0]);
    ::close(out[1]);
    return run;
  }
  if (settings.onOutput) ::fcntl(out[1], F_SETPIPE_SZ, 4096);
  std::vector<std::string> env = MergedEnvironment(settings.environment);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings = args;
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int input = InputFile(settings.input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (settings.outputFile.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, settings.outputFile.c_str(), O_WRONLY,
                                     0);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  if (!settings.directory.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, settings.directory.c_str());
  }
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (input >= 0) ::close(input);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned == 0) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int streams = 2;
    while (streams > 0) {
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, static_cast<std::size_t>(n));
          if (i == 0 && settings.onOutput) settings.onOutput(run.out);
        } else if (n == 0 || errno != EINTR) {
          // A terminal's end says EIO, not end of file, once the program has closed its own.
          fds[i].fd = -1;
          --streams;
        }
      }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(out[0]);
  ::close(err[0]);
  return run;
}

}  // namespace tarnwick::testing
