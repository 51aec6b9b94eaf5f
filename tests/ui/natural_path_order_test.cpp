// SPDX-License-Identifier: GPL-3.0-or-later
// The path order of a sorted result list, on raw bytes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/natural_path_order.h"

namespace tarnwick {
namespace {

struct Ordered {
  std::string before;
  std::string after;
};

const Ordered kCases[] = {
    {"/m/file2", "/m/file10"},          // numbers by value
    {"/m/file9.txt", "/m/file10.txt"},  // a number inside a name
    {"/m/x1y9", "/m/x1y10"},            // a second number decides
    {"/m/v1.9", "/m/v1.10"},            // numbers split by a dot
    {"/m/file007", "/m/file8"},         // leading zeros do not count
    {"/m/file007", "/m/file7"},         // ... equal numbers fall back to the bytes
    {"/m/a0", "/m/a00"},                //
    {"/m/apple", "/m/Banana"},          // letters without regard to case
    {"/m/B", "/m/b"},                   // ... the same name falls back to the bytes
    {"/m/a/z", "/m/a b"},               // a folder's contents right after it
    {"/m/a/z", "/m/a-b"},               //
    {"/m/a", "/m/a/b"},                 // a folder before its contents
    {"/m/a1/x", "/m/a10"},              // a number ends at the delimiter
    {"/m/9", "/m/a"},                   // digits before letters
    {"/m/caf\xc3\xa9", "/m/caf\xe9"},   // bytes beyond ASCII by their value
    {"/m/caf\xe9", "/m/caf\xff"},       //
    {"/m/99999999999999999999", "/m/100000000000000000000"},  // longer than any integer
};

int Sign(int n) { return (n > 0) - (n < 0); }

TEST(NaturalPathOrder, OrdersAsAFileManagerLists) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.before + " < " + c.after);
    EXPECT_LT(ui::CompareNaturalPaths(c.before, c.after), 0);
    EXPECT_GT(ui::CompareNaturalPaths(c.after, c.before), 0);
    EXPECT_EQ(ui::CompareNaturalPaths(c.before, c.before), 0);
  }
}

TEST(NaturalPathOrder, APathInTwoPiecesOrdersAsTheWholePath) {
  // Every pair of the paths above, each cut anywhere.
  std::vector<std::string> paths;
  for (const auto& c : kCases) {
    paths.push_back(c.before);
    paths.push_back(c.after);
  }
  for (const std::string& a : paths) {
    for (const std::string& b : paths) {
      const int whole = Sign(ui::CompareNaturalPaths(a, b));
      for (std::size_t cutA = 0; cutA <= a.size(); ++cutA) {
        for (std::size_t cutB = 0; cutB <= b.size(); ++cutB) {
          const std::string_view viewA(a), viewB(b);
          ASSERT_EQ(Sign(ui::CompareNaturalPaths(
                        ui::SplitPath{viewA.substr(0, cutA), viewA.substr(cutA)},
                        ui::SplitPath{viewB.substr(0, cutB), viewB.substr(cutB)})),
                    whole)
              << a << " cut at " << cutA << ", " << b << " cut at " << cutB;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
