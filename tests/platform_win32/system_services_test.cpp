// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's answers on Windows: its version, the user's folders,
// the work area, and the Security Center binding, against the system's
// library (whatever this system has) and against libraries of our own that
// stand in for it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/security_center.h"
#include "platform/win32/system_info.h"
#include "platform/win32/windows_api.h"

namespace tarnwick {
namespace {

bool SameFolder(const std::string& a, const std::string& b) {
  return ::lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

TEST(SystemServices, TheMajorVersionIsTheOneGetVersionReports) {
  // GetVersion is the older call; it answers under the same compatibility rules.
  const DWORD version = ::GetVersion();
  EXPECT_EQ(win32::OsMajorVersion(), static_cast<std::int32_t>(LOBYTE(LOWORD(version))));
}

TEST(SystemServices, TheDataFolderIsTheUsersApplicationDataFolder) {
  const std::string folder = win32::ApplicationDataFolder();
  ASSERT_FALSE(folder.empty());
  const DWORD attrs = ::GetFileAttributesA(folder.c_str());
  ASSERT_NE(attrs, INVALID_FILE_ATTRIBUTES) << folder;
  EXPECT_NE(attrs & FILE_ATTRIBUTE_DIRECTORY, 0u) << folder;
  if (const char* appData = std::getenv("APPDATA")) {
    EXPECT_PRED2(SameFolder, folder, appData);
  }
  if (const char* profile = std::getenv("USERPROFILE")) {
    EXPECT_PRED2(SameFolder, win32::HomeFolder(), profile);
  }
}

TEST(SystemServices, TheWorkAreaLiesOnThePrimaryScreen) {
  const auto [left, top, right, bottom] = win32::DesktopWorkArea();
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LT(left, right);
  EXPECT_LT(top, bottom);
  EXPECT_LE(right, ::GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(bottom, ::GetSystemMetrics(SM_CYSCREEN));
}

// The real loader, with the library name mapped to a file of our own.
class RedirectingLoader final : public ModuleLoader {
 public:
  explicit RedirectingLoader(std::string path) : path_(std::move(path)) {}
  Handle Load(const char* name) override {
    ++loads;
    EXPECT_STREQ(name, "WSCAPI.dll");
    return loader_.Load(path_.c_str());
  }
  bool HasEntryPoint(Handle module, const char* name) override {
    return loader_.HasEntryPoint(module, name);
  }
  HResult CallGetProviderHealth(Handle module, std::uint32_t providerSet,
                                std::int32_t& health) override {
    return loader_.CallGetProviderHealth(module, providerSet, health);
  }
  void Free(Handle module) override {
    ++frees;
    loader_.Free(module);
  }
  int loads = 0;
  int frees = 0;

 private:
  std::string path_;
  win32::Win32ModuleLoader loader_;
};

TEST(SecurityCenterBinding, EachProviderSetGetsTheLibrarysOwnAnswer) {
  RedirectingLoader loader(TARNWICK_WSC_DOUBLE);
  {
    WscApi api(loader);
    const SecurityCenterState state = QuerySecurityCenter(6, api);
    EXPECT_TRUE(state.linkVisible);
    EXPECT_FALSE(state.healthy);
    // All: poor; firewall good; updates not monitored; antivirus snoozed;
    // antispyware S_FALSE and internet settings E_FAIL both fail; UAC good; service not monitored.
    EXPECT_THAT(state.health, ::testing::ElementsAre(2, 0, 1, 3, -1, -1, 0, 1));
    std::int32_t health = 42;
    EXPECT_EQ(api.WscGetHealth(127, health), kSOk);
    EXPECT_EQ(health, 2);
    EXPECT_EQ(api.WscGetHealth(16, health), static_cast<HResult>(E_FAIL));
  }
  EXPECT_EQ(loader.loads, 1);
  EXPECT_EQ(loader.frees, 1) << "the library goes when the binding ends";
}

TEST(SecurityCenterBinding, ALibraryWithoutTheHealthQueryWarnsWithNoValues) {
  RedirectingLoader loader(TARNWICK_WSC_WITHOUT_HEALTH);
  WscApi api(loader);
  const SecurityCenterState state = QuerySecurityCenter(10, api);
  EXPECT_TRUE(state.linkVisible);
  EXPECT_FALSE(state.healthy);
  EXPECT_THAT(state.health, ::testing::Each(-1));
  std::int32_t health = 0;
  EXPECT_EQ(api.WscGetHealth(127, health), kENotImpl);
}

TEST(SecurityCenterBinding, BeforeVistaTheLibraryIsNeverLoaded) {
  RedirectingLoader loader(TARNWICK_WSC_DOUBLE);
  WscApi api(loader);
  EXPECT_FALSE(QuerySecurityCenter(5, api).linkVisible);
  EXPECT_FALSE(QuerySecurityCenter(-1, api).linkVisible);
  EXPECT_EQ(loader.loads, 0);
}

TEST(SecurityCenterBinding, TheSystemsOwnLibraryFollowsTheQueryRules) {
  win32::Win32ModuleLoader probe;
  const ModuleLoader::Handle present = probe.Load("WSCAPI.dll");
  if (present) probe.Free(present);
  const std::int32_t major = win32::OsMajorVersion();

  win32::Win32ModuleLoader loader;
  WscApi api(loader);
  const SecurityCenterState state = QuerySecurityCenter(major, api);
  if (major < 6 || !present) {
    // Wine has no WSCAPI.dll: the link is hidden, and loading is not tried again.
    EXPECT_FALSE(state.linkVisible);
    EXPECT_FALSE(api.LoadWscApi());
    std::int32_t health = 0;
    EXPECT_EQ(api.WscGetHealth(127, health), kENotImpl);
    return;
  }
  EXPECT_TRUE(state.linkVisible);
  for (const std::int32_t value : state.health) {
    EXPECT_GE(value, -1);
    EXPECT_LE(value, 3);
  }
  EXPECT_EQ(state.healthy, state.health[0] == 0);
}

}  // namespace
}  // namespace tarnwick
