// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result list's model: compact rows in one byte arena, never an item object per row.
// Rows come in walk order, so a path mostly repeats the folder of the row
// before it: the arena keeps only what differs.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPixmap>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result_row.h"

namespace tarnwick::ui {

class ResultModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kFilename = 0, kSize = 1, kModified = 2 };

  explicit ResultModel(QList<QPixmap> images, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Appends rows at the end, in one insertion.
  void appendRows(std::vector<ResultRow>&& rows);
  // Removes every row.
  void clear();
  // Removes the given rows (any order).
  void removeEntries(std::vector<int> rows);

  // The row's path bytes, exactly as the system gave them.
  std::string pathBytes(int row) const;
  std::string sizeText(int row) const;
  std::string modifiedText(int row) const;
  EntryKind kind(int row) const;
  int imageIndex(int row) const;
  FileIdentity identity(int row) const;

  // The text colour of a row of this kind; invalid for the list's own colour.
  static QColor rowColour(EntryKind kind);

 private:
  struct Row {
    // In the arena: the path without its first sharedLength bytes, then the modified text.
    std::uint64_t textOffset;
    std::uint64_t size;
    std::uint64_t device;
    std::uint64_t inode;
    std::uint32_t pathLength;  // the whole path
    std::uint16_t
        sharedLength;  // leading path bytes the same as the row before's; 0 when kept whole
    std::uint8_t modifiedLength;
    std::uint8_t traits;  // image, kind and whether the identity is known (kImageBits...)
  };
  // The whole path of the row at `index`, rebuilt from the nearest row kept whole.
  std::string path(std::size_t index) const;
  std::string_view modified(const Row& row) const;
  static std::uint64_t storedBytes(const Row& row);
  // Keeps the path of the row at `index` whole, so it no longer leans on the row before.
  void keepWhole(std::size_t index);
  void compactArena();

  QList<QPixmap> images_;
  std::vector<Row> rows_;
  std::string arena_;
  std::uint64_t liveBytes_ = 0;
};

}  // namespace tarnwick::ui
