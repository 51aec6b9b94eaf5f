// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result list's model: compact rows in one byte arena, never an item object per row.
// Rows come in walk order, so a path mostly repeats the folder of the row
// before it: the arena keeps only what differs. A sort chosen by the user is a
// permutation over the stored rows; every row number the model takes or gives
// is a row as shown.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPixmap>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Shows the rows ordered by `column`: paths as a file manager orders them, sizes as
  // numbers, modified times as times; rows that tie keep their found order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  // Shows the rows in the order they were found again.
  void restoreFoundOrder();
  // The column the rows are sorted by; -1 in the found order.
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }
  // The place of the row shown at `row` in the found order: it stays with the
  // row through sorts, until rows are added or removed.
  std::size_t storedRow(int row) const { return stored(row); }

  // A drag carries the rows' paths as file URLs (and as text).
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;

  // Appends rows at the end, in one insertion; while sorted they then take their places.
  void appendRows(std::vector<ResultRow>&& rows);
  // Removes every row; the found order holds again.
  void clear();
  // Removes the given rows (any order); the rest keep their order.
  void removeEntries(std::vector<int> rows);

  // The row's path bytes, exactly as the system gave them.
  std::string pathBytes(int row) const;
  std::string sizeText(int row) const;
  std::string modifiedText(int row) const;
  EntryKind kind(int row) const;
  int imageIndex(int row) const;
  FileIdentity identity(int row) const;

  // Marks the rows of these paths as payloads, each with its reason: their
  // image carries a red badge and their tooltip says why. clear() forgets them.
  void markPayloads(const std::unordered_map<std::string, QString>& reasons);
  // The payload reason of a row; empty when it is no payload.
  QString payloadReason(int row) const;

  // The text colour of a row of this kind; invalid for the list's own colour.
  static QColor rowColour(EntryKind kind);

 private:
  // 40 bytes: a million rows are 40 MB before their text.
  struct Row {
    std::uint64_t size;
    std::uint64_t inode;
    std::uint64_t modifiedTime;  // 0 when unknown
    std::uint32_t pathLength;    // the whole path
    // In the arena at this 48-bit offset: the path without its first
    // sharedLength bytes, then the modified text.
    std::uint32_t textOffsetLow;
    std::uint16_t textOffsetHigh;
    std::uint16_t
        sharedLength;      // leading path bytes the same as the row before's; 0 when kept whole
    std::uint16_t device;  // in devices_
    std::uint8_t modifiedLength;
    std::uint8_t traits;  // image, kind and whether the identity is known (kImageBits...)

    std::uint64_t textOffset() const {
      return (std::uint64_t{textOffsetHigh} << 32) | textOffsetLow;
    }
    void setTextOffset(std::uint64_t offset) {
      textOffsetLow = static_cast<std::uint32_t>(offset);
      textOffsetHigh = static_cast<std::uint16_t>(offset >> 32);
    }
  };
  // The stored index of the row shown at `row`.
  std::size_t stored(int row) const;
  // The whole path of the row stored at `index`, rebuilt from the nearest row kept whole.
  std::string path(std::size_t index) const;
  std::string_view modified(const Row& row) const;
  static std::uint64_t storedBytes(const Row& row);
  // Keeps the path of the row at `index` whole, so it no longer leans on the row before.
  void keepWhole(std::size_t index);
  void compactArena();
  // The index of `device` in devices_, added when new; nullopt when the table is full.
  std::optional<std::uint16_t> deviceIndex(std::uint64_t device);
  // Removes the stored rows at these ascending indices, without telling the views.
  void eraseStored(const std::vector<std::size_t>& indices);
  // The stored indices in the order `column` gives.
  std::vector<std::uint32_t> sortedOrder(int column, Qt::SortOrder order) const;
  // Shows the rows in `order` (empty: the found order), moving the persistent indexes along.
  void showInOrder(std::vector<std::uint32_t> order);

  // The row image with the payload badge drawn on it.
  QPixmap payloadImage(int image) const;

  QList<QPixmap> images_;
  mutable QList<QPixmap> payloadImages_;                     // drawn on first use
  std::unordered_map<std::string, QString> payloadReasons_;  // by path bytes
  std::vector<Row> rows_;
  std::string arena_;
  std::uint64_t liveBytes_ = 0;
  // The devices of the rows' identities, each once: a list holds the rows of a few volumes.
  std::vector<std::uint64_t> devices_;
  // The stored index of each row as shown; empty in the found order.
  std::vector<std::uint32_t> order_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace tarnwick::ui
