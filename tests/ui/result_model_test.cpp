// SPDX-License-Identifier: GPL-3.0-or-later
// The result list's model keeps only what a path adds to the row before it:
// every row must still give back its own bytes, size, time, kind, image and
// identity after rows are appended in batches, removed anywhere and appended
// again, and after the arena is packed.
#include <QList>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/widgets/natural_path_order.h"
#include "ui/widgets/result_model.h"

namespace tarnwick {
namespace {

// Walk-order rows: runs of files in folders, deep folders, a name that is a
// prefix of the next, bytes that are not UTF-8, and one very long path.
std::vector<ResultRow> WalkRows(int count, int salt) {
  std::vector<ResultRow> rows;
  for (int i = 0; i < count; ++i) {
    ResultRow row;
    const int folder = i / 7;
    row.path = "/media/USB/f" + std::to_string(folder) + "/sub/" + std::to_string(salt);
    if (i % 5 == 0) row.path += "/caf\xe9\xff";
    row.path += "/file" + std::to_string(i % 7);
    if (i % 11 == 0) row.path += std::string(70000, 'x');  // longer than a shared prefix can say
    if (i % 3 == 0)
      row.path = row.path.substr(0, row.path.size() - 1);  // a prefix of its neighbour
    row.size = static_cast<std::uint64_t>(i) * 1000 + static_cast<std::uint64_t>(salt);
    row.modifiedText = i % 4 == 0 ? "" : "03/05/2008 02:07 0" + std::to_string(i % 10) + " pm";
    row.lastWriteTime = static_cast<FileTime>((i * 37) % 13);  // with ties
    row.imageIndex = 2 + i % 3;
    row.kind = static_cast<EntryKind>(i % 3);
    row.identity = {static_cast<std::uint64_t>(salt), static_cast<std::uint64_t>(i), i % 2 == 0};
    rows.push_back(std::move(row));
  }
  return rows;
}

void ExpectSame(const ui::ResultModel& model, const std::vector<ResultRow>& expected) {
  ASSERT_EQ(model.rowCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < model.rowCount(); ++i) {
    const ResultRow& want = expected[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_TRUE(model.pathBytes(i) == want.path) << model.pathBytes(i).substr(0, 80);
    EXPECT_EQ(model.sizeText(i), std::to_string(want.size));
    EXPECT_EQ(model.modifiedText(i), want.modifiedText);
    EXPECT_EQ(model.kind(i), want.kind);
    EXPECT_EQ(model.imageIndex(i), want.imageIndex);
    EXPECT_EQ(model.identity(i), want.identity);
  }
}

// Appends `rows` in batches of `batch`, as the scan sends them.
void Append(ui::ResultModel& model, std::vector<ResultRow> rows, std::size_t batch,
            std::vector<ResultRow>& expected) {
  expected.insert(expected.end(), rows.begin(), rows.end());
  for (std::size_t at = 0; at < rows.size(); at += batch) {
    std::vector<ResultRow> part(
        rows.begin() + static_cast<std::ptrdiff_t>(at),
        rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), at + batch)));
    model.appendRows(std::move(part));
  }
}

void Remove(ui::ResultModel& model, const std::vector<int>& rows,
            std::vector<ResultRow>& expected) {
  std::vector<int> sorted = rows;
  std::sort(sorted.rbegin(), sorted.rend());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (int row : sorted) expected.erase(expected.begin() + row);
  model.removeEntries(rows);
}

TEST(ResultModel, EveryRowKeepsItsOwnBytesThroughAppendsAndRemovals) {
  const struct {
    const char* name;
    std::vector<int> removed;
  } cases[] = {
      {"the first row", {0}},
      {"a run at the start", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"single rows inside chains", {1, 3, 17, 18, 33, 50}},
      {"a run across rows kept whole", {14, 15, 16, 17, 31, 32, 33}},
      {"the last rows", {57, 58, 59}},
      {"every other row, in any order",
       {58, 0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
        30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 4}},
      {"all but one",
       {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
        20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
        40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 58, 59}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::size_t batch : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
      SCOPED_TRACE(batch);
      ui::ResultModel model(QList<QPixmap>{});
      std::vector<ResultRow> expected;
      Append(model, WalkRows(60, 1), batch, expected);
      ExpectSame(model, expected);
      Remove(model, c.removed, expected);
      ExpectSame(model, expected);
      // New rows after a removal lean on what is left.
      Append(model, WalkRows(25, 2), batch, expected);
      ExpectSame(model, expected);
      Remove(model, {0, static_cast<int>(expected.size()) - 1}, expected);
      ExpectSame(model, expected);
    }
  }
}

TEST(ResultModel, ClearedModelStartsAfresh) {
  ui::ResultModel model(QList<QPixmap>{});
  std::vector<ResultRow> expected;
  Append(model, WalkRows(40, 1), 9, expected);
  model.clear();
  expected.clear();
  ExpectSame(model, expected);
  Append(model, WalkRows(40, 3), 9, expected);
  ExpectSame(model, expected);
}

TEST(ResultModel, SortedRowsKeepTheirBytesThroughRemovalsAndFindTheirWayBack) {
  const struct {
    const char* name;
    int column;
    Qt::SortOrder order;
    bool (*less)(const ResultRow&, const ResultRow&);
  } cases[] = {
      {"path, ascending", ui::ResultModel::kFilename, Qt::AscendingOrder,
       [](const ResultRow& a, const ResultRow& b) {
         return ui::CompareNaturalPaths(a.path, b.path) < 0;
       }},
      {"path, descending", ui::ResultModel::kFilename, Qt::DescendingOrder,
       [](const ResultRow& a, const ResultRow& b) {
         return ui::CompareNaturalPaths(b.path, a.path) < 0;
       }},
      {"size, descending", ui::ResultModel::kSize, Qt::DescendingOrder,
       [](const ResultRow& a, const ResultRow& b) { return a.size > b.size; }},
      {"time with ties, ascending", ui::ResultModel::kModified, Qt::AscendingOrder,
       [](const ResultRow& a, const ResultRow& b) { return a.lastWriteTime < b.lastWriteTime; }},
      {"time with ties, descending", ui::ResultModel::kModified, Qt::DescendingOrder,
       [](const ResultRow& a, const ResultRow& b) { return a.lastWriteTime > b.lastWriteTime; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::ResultModel model(QList<QPixmap>{});
    std::vector<ResultRow> found;
    Append(model, WalkRows(60, 1), 7, found);
    model.sort(c.column, c.order);
    std::vector<ResultRow> shown = found;
    std::stable_sort(shown.begin(), shown.end(), c.less);  // ties keep their found order
    ExpectSame(model, shown);
    // Removing rows as shown takes the same rows out of the found order.
    const std::vector<int> removed = {0, 5, 6, 7, 30, 16, 59, 58};
    for (int row : removed) {
      const std::uint64_t size = shown[static_cast<std::size_t>(row)].size;  // unique
      found.erase(std::find_if(found.begin(), found.end(),
                               [&](const ResultRow& r) { return r.size == size; }));
    }
    Remove(model, removed, shown);
    ExpectSame(model, shown);
    // Rows appended while sorted take their places; the found order has them last.
    std::vector<ResultRow> more = WalkRows(10, 2);
    Append(model, more, 4, shown);
    std::stable_sort(shown.begin(), shown.end(), c.less);
    ExpectSame(model, shown);
    found.insert(found.end(), more.begin(), more.end());
    model.restoreFoundOrder();
    EXPECT_EQ(model.sortColumn(), -1);
    ExpectSame(model, found);
  }
}

}  // namespace
}  // namespace tarnwick
