// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result list's model: compact rows in one byte arena, never an item object per row.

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
  EntryKind kind(int row) const { return rows_[static_cast<std::size_t>(row)].kind; }
  int imageIndex(int row) const { return rows_[static_cast<std::size_t>(row)].image; }
  FileIdentity identity(int row) const;

  // The text colour of a row of this kind; invalid for the list's own colour.
  static QColor rowColour(EntryKind kind);

 private:
  struct Row {
    std::uint64_t textOffset;  // path, then modified text, in the arena
    std::uint64_t size;
    std::uint64_t device;
    std::uint64_t inode;
    std::uint32_t pathLength;
    std::uint8_t modifiedLength;
    std::uint8_t image;
    EntryKind kind;
    bool identityKnown;
  };
  std::string_view path(const Row& row) const;
  std::string_view modified(const Row& row) const;
  void compactArena();

  QList<QPixmap> images_;
  std::vector<Row> rows_;
  std::string arena_;
  std::uint64_t liveBytes_ = 0;
};

}  // namespace tarnwick::ui
