// SPDX-License-Identifier: GPL-3.0-or-later
// The Security Center query over a fake library: loading once, the eight sets, the link.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/security_center.h"

namespace tarnwick {
namespace {

// Stands in for the system's module loader so that the Security Center query can be tested without
// the real library. A test sets what the fake answers, wraps it in a WscApi, runs
// QuerySecurityCenter and then reads the counters and the list of provider sets asked for. The
// loader must outlive the WscApi that refers to it. Tests that check the free count close an inner
// scope first, since the library is released when the WscApi goes.
class FakeLoader : public ModuleLoader {
 public:
  bool loads = true;
  bool hasHealth = true;
  std::map<std::uint32_t, std::pair<HResult, std::int32_t>> answers;  // by provider set
  int loadCalls = 0;
  int freeCalls = 0;
  std::vector<std::uint32_t> asked;

  Handle Load(const char* name) override {
    ++loadCalls;
    EXPECT_STREQ(name, "WSCAPI.dll");
    // Zero is the failed load; the other value only has to be non-zero.
    return loads ? 0x1234 : 0;
  }
  bool HasEntryPoint(Handle, const char* name) override {
    return std::string(name) != "WscGetSecurityProviderHealth" || hasHealth;
  }
  HResult CallGetProviderHealth(Handle, std::uint32_t set, std::int32_t& health) override {
    asked.push_back(set);
    const auto it = answers.find(set);
    // A set without a prepared answer succeeds with health 0, which counts as healthy, so a test
    // lists only the sets that should differ.
    if (it == answers.end()) {
      health = 0;
      return kSOk;
    }
    health = it->second.second;
    return it->second.first;
  }
  void Free(Handle) override { ++freeCalls; }
};

TEST(SecurityCenter, OldSystemsHideTheLinkWithoutLoading) {
  // Both values lie below 6, the lowest version with which these tests expect a load.
  for (const std::int32_t major : {5, -1}) {
    FakeLoader loader;
    WscApi api(loader);
    const SecurityCenterState state = QuerySecurityCenter(major, api);
    EXPECT_FALSE(state.linkVisible);
    EXPECT_EQ(loader.loadCalls, 0);
  }
}

TEST(SecurityCenter, AFailedLoadHidesTheLinkAndIsNotRetried) {
  FakeLoader loader;
  loader.loads = false;
  {
    WscApi api(loader);
    EXPECT_FALSE(QuerySecurityCenter(6, api).linkVisible);
    // Asking again must answer from the remembered failure: the load count below stays at 1.
    EXPECT_FALSE(api.LoadWscApi());
    std::int32_t health = 7;
    EXPECT_EQ(api.WscGetHealth(127, health), kENotImpl);
  }
  EXPECT_EQ(loader.loadCalls, 1);
  EXPECT_EQ(loader.freeCalls, 0);
}

TEST(SecurityCenter, AllEightSetsInOrderAndTheOverallValueDecides) {
  struct Case {
    HResult overallResult;
    std::int32_t overall;
    bool healthy;
    std::int32_t stored;
  } cases[] = {
      {kSOk, 0, true, 0},
      {kSOk, 1, false, 1},
      {kSOk, 2, false, 2},
      {kSOk, 3, false, 3},
      {1, 0, false, -1},  // a success code other than S_OK is a
                          // failure
      {0x80004005u, 0, false, -1},
  };
  for (const Case& c : cases) {
    FakeLoader loader;
    loader.answers[127] = {c.overallResult, c.overall};
    // Set 4 is the fourth one asked, so its failure shows up as -1 in health[3]. It leaves the
    // verdict alone, which follows set 127.
    loader.answers[4] = {0x80004005u, 0};  // the antivirus query fails
    WscApi api(loader);
    const SecurityCenterState state = QuerySecurityCenter(10, api);
    EXPECT_TRUE(state.linkVisible);
    EXPECT_EQ(state.healthy, c.healthy);
    EXPECT_EQ(state.health[0], c.stored);
    EXPECT_EQ(state.health[3], -1);
    // The combined set 127 comes first and equals the sum of the seven single sets, 1 through 64.
    EXPECT_EQ(loader.asked, (std::vector<std::uint32_t>{127, 1, 2, 4, 8, 16, 32, 64}));
  }
}

TEST(SecurityCenter, ALibraryWithoutTheHealthCallWarnsAndIsFreed) {
  FakeLoader loader;
  loader.hasHealth = false;
  {
    WscApi api(loader);
    const SecurityCenterState state = QuerySecurityCenter(6, api);
    // The link stays visible here, unlike after a failed load, because the library itself was
    // there.
    EXPECT_TRUE(state.linkVisible);
    EXPECT_FALSE(state.healthy);
    for (const std::int32_t h : state.health) EXPECT_EQ(h, -1);
    EXPECT_TRUE(loader.asked.empty());
  }
  EXPECT_EQ(loader.freeCalls, 1);
}

}  // namespace
}  // namespace tarnwick
