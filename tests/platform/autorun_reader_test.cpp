// SPDX-License-Identifier: GPL-3.0-or-later
// The autorun.inf reader on entries of that name that are no regular file:
// a FIFO and a device node are never opened for reading (opening a device may
// do something of its own on a volume mounted without nodev), never waited
// on, and said to be no regular file.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/autorun_text.h"
#include "platform/posix/unique_fd.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::TempTree;

// The text the reader throws with, or "" when it throws nothing.
std::string ThrownBy(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(AutorunReader, AFifoOrADeviceNodeIsNeverOpened) {
  TempTree tree;
  const std::string path = tree.Path("autorun.inf");
  const struct Case {
    const char* what;
    bool needsRoot;
    std::function<int()> make;
  } cases[] = {
      {"fifo", false, [&] { return ::mkfifo(path.c_str(), 0644); }},
      // /dev/null's numbers: harmless if the fault were there and it were opened.
      {"character device", true,
       [&] { return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && ::geteuid() != 0) {
      std::printf("skipped: a device node needs root\n");
      continue;
    }
    ::unlink(path.c_str());
    ASSERT_EQ(c.make(), 0) << std::strerror(errno);
    // Any open of the node for reading, and any read, is an inotify event.
    const posix::UniqueFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_TRUE(watch.Valid());
    ASSERT_GE(::inotify_add_watch(watch.Get(), path.c_str(), IN_OPEN | IN_ACCESS), 0);

    const std::string expected = "Cannot open file \"" + path + "\". Not a regular file";
    EXPECT_EQ(ThrownBy([&] { platform::AutorunTextNamesScript(path); }), expected);
    EXPECT_EQ(ThrownBy([&] { platform::ReadAutorunTextStart(path); }), expected);

    char events[4096];
    const ssize_t n = ::read(watch.Get(), events, sizeof events);
    EXPECT_EQ(n, -1) << "the node was opened";
    if (n < 0) {
      EXPECT_EQ(errno, EAGAIN);
    }
  }
  // A regular file of that name is read as ever.
  ::unlink(path.c_str());
  tree.File("autorun.inf", "[autorun]\nopen=run.bat\n");
  EXPECT_TRUE(platform::AutorunTextNamesScript(path));
  EXPECT_EQ(platform::ReadAutorunTextStart(path).text, "[autorun]\nopen=run.bat\n");
}

}  // namespace
}  // namespace tarnwick
