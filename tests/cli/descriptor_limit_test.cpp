// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-scan under a low limit of open descriptors: whatever the number of
// readers, the walk lets handles go instead of missing folders, and writes
// exactly what a single reader without a limit writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_tree.h"

namespace tarnwick {
namespace {

using testing::ProgramRun;
using testing::TempTree;

TEST(DescriptorLimit, EveryNumberOfReadersListsTheSameUnderAnyLimit) {
  TempTree tree;
  if (!testing::UserXattrsWork(tree.Root())) GTEST_SKIP() << "no user xattrs in the temp folder";
  // 24 branches 30 folders deep, a hidden file at every level: 720 rows.
  for (int branch = 0; branch < 24; ++branch) {
    std::string folder = "b" + std::to_string(branch);
    for (int level = 0; level < 30; ++level) {
      folder += "/l" + std::to_string(level);
      tree.File(folder + "/h", "x");
      tree.SetDos(folder + "/h", 0x2);
    }
  }
  const auto scan = [&](const std::string& readers, const std::string& limit) {
    testing::RunSettings settings;
    settings.environment = {"LC_ALL=C", "TARNWICK_READERS=" + readers};
    const std::string command = (limit.empty() ? "" : "ulimit -n " + limit + " && ") + "exec " +
                                TARNWICK_SCAN_EXE + " --format=path " + tree.Root();
    return testing::RunProgram({"/bin/sh", "-c", command}, settings);
  };
  const ProgramRun reference = scan("1", "");
  ASSERT_EQ(reference.status, 0) << reference.err;
  ASSERT_EQ(std::count(reference.out.begin(), reference.out.end(), '\n'), 720);
  for (const char* readers : {"1", "2", "4", "8"}) {
    // 24 is about the least a process runs with: below it the sanitizer
    // builds' own runtime has no descriptor left for its checks.
    for (const char* limit : {"400", "100", "24"}) {
      SCOPED_TRACE(std::string(readers) + " readers, ulimit -n " + limit);
      const ProgramRun run = scan(readers, limit);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, reference.out);
    }
  }
}

}  // namespace
}  // namespace tarnwick
