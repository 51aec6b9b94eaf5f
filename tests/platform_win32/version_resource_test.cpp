// SPDX-License-Identifier: GPL-3.0-or-later
// The version resource of tarnwick-scan.exe, read three ways: by the
// program's own PE reader from the file's bytes, by the system's version API
// into the identity the caption shows, and as the fixed version numbers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/pe_version.h"
#include "core/program_identity.h"
#include "platform/win32/system_info.h"
#include "platform/win32/windows_api.h"
#include "support/expected_version_strings.h"

namespace tarnwick {
namespace {

const std::map<std::string, std::string> kExpected = testing::ExpectedScanProgramVersionStrings();

std::vector<std::uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VersionResource, TheProgramsOwnReaderFindsEveryKeyWithItsValue) {
  const auto bytes = FileBytes(TARNWICK_SCAN_EXE);
  ASSERT_FALSE(bytes.empty()) << TARNWICK_SCAN_EXE;
  const auto strings = ReadVersionStrings(bytes);
  ASSERT_TRUE(strings.has_value());
  std::map<std::string, std::string> found(strings->values.begin(), strings->values.end());
  EXPECT_EQ(found, kExpected);
}

TEST(VersionResource, TheVersionApiGivesTheCaptionsIdentity) {
  const ProgramIdentity config = win32::VersionIdentityOfFile(TARNWICK_SCAN_EXE);
  EXPECT_EQ(MainWindowCaption(config), std::string("Tarnwick V") + TARNWICK_VERSION + ", " +
                                           TARNWICK_COPYRIGHT + "-" + TARNWICK_WEBSITE);
  // A program without a version resource has an identity of empty strings.
  const ProgramIdentity none = win32::OwnVersionIdentity();
  EXPECT_EQ(MainWindowCaption(none), " V, -");
}

TEST(VersionResource, TheFixedNumbersAndTheTranslationAreThoseOfTheRelease) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(TARNWICK_SCAN_EXE, &ignored);
  ASSERT_NE(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(::GetFileVersionInfoA(TARNWICK_SCAN_EXE, 0, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueA(block.data(), "\\", &value, &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(14, 0));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(14, 0));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  ASSERT_TRUE(::VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_GE(length, 4u);
  const auto* translation = static_cast<const WORD*>(value);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1200);
}

}  // namespace
}  // namespace tarnwick
