// SPDX-License-Identifier: GPL-3.0-or-later
// Paths on screen: valid UTF-8 as it is, every other byte as \xHH.
#include <gtest/gtest.h>

#include <string>

#include "ui/path_text.h"

namespace tarnwick {
namespace {

TEST(DisplayPath, BadBytesAreEscapedSoThatDifferentNamesLookDifferent) {
  const struct {
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"/media/stick/caf\xC3\xA9.txt", "/media/stick/caf\u00e9.txt"},
      {"/media/stick/caf\xE9.txt", "/media/stick/caf\\xE9.txt"},
      {"/media/stick/caf\xE8.txt", "/media/stick/caf\\xE8.txt"},
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"a\xC3", "a\\xC3"},                   // a character cut short at the end
      {"\xC0\xAF", "\\xC0\\xAF"},            // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},   // a surrogate
      {"\xF0\x9F\x98\x80!", "\U0001F600!"},  // four bytes, valid
      {"\xE2\x82", "\\xE2\\x82"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::DisplayPath(c.bytes), QString::fromUtf8(c.shown)) << c.shown;
}

}  // namespace
}  // namespace tarnwick
