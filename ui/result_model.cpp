// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_model.h"

#include <QFile>

#include <algorithm>

namespace tarnwick::ui {

ResultModel::ResultModel(QList<QPixmap> images, QObject* parent)
    : QAbstractTableModel(parent), images_(std::move(images)) {}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

std::string_view ResultModel::Path(const Row& row) const {
  return std::string_view(arena_).substr(row.textOffset, row.pathLength);
}

std::string_view ResultModel::Modified(const Row& row) const {
  return std::string_view(arena_).substr(row.textOffset + row.pathLength, row.modifiedLength);
}

QColor ResultModel::lvCustomDrawItem(EntryKind kind) {
  switch (kind) {
    case EntryKind::kSystem:
      return QColor(255, 0, 0);
    case EntryKind::kDirectory:
      return QColor(0, 128, 255);
    case EntryKind::kHiddenFile:
      break;
  }
  return {};
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kFilename: {
          const std::string_view path = Path(row);
          // Shown decoded; every action uses the bytes kept in the row.
          return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
        }
        case kSize:
          return QString::number(static_cast<qulonglong>(row.size));
        case kModified: {
          const std::string_view text = Modified(row);
          return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
        }
        default:
          return {};
      }
    case Qt::DecorationRole:
      if (index.column() == kFilename && row.image < images_.size()) return images_[row.image];
      return {};
    case Qt::ForegroundRole: {
      const QColor colour = lvCustomDrawItem(row.kind);
      return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::TextAlignmentRole:
      return index.column() == kSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    static const char* const kTitles[] = {"Filename", "Size", "Modified"};
    return section >= 0 && section < 3 ? QString(kTitles[section]) : QString();
  }
  if (role == Qt::TextAlignmentRole && section == kSize) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

void ResultModel::AppendRows(std::vector<ResultRow>&& rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  for (ResultRow& r : rows) {
    const std::size_t modifiedLength = std::min<std::size_t>(r.modifiedText.size(), 255);
    Row row{};
    row.textOffset = arena_.size();
    row.pathLength = static_cast<std::uint32_t>(r.path.size());
    row.modifiedLength = static_cast<std::uint8_t>(modifiedLength);
    row.size = r.size;
    row.image = static_cast<std::uint8_t>(r.imageIndex);
    row.kind = r.kind;
    row.device = r.identity.device;
    row.inode = r.identity.inode;
    row.identityKnown = r.identity.known;
    arena_.append(r.path);
    arena_.append(r.modifiedText, 0, modifiedLength);
    liveBytes_ += r.path.size() + modifiedLength;
    rows_.push_back(row);
  }
  endInsertRows();
}

void ResultModel::Clear() {
  beginResetModel();
  rows_.clear();
  rows_.shrink_to_fit();
  arena_.clear();
  arena_.shrink_to_fit();
  liveBytes_ = 0;
  endResetModel();
}

void ResultModel::RemoveRows(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // From the last run to the first, so that earlier indices stay valid.
  std::size_t end = rows.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && rows[begin - 1] == rows[begin] - 1) --begin;
    const int first = rows[begin];
    const int last = rows[end - 1];
    beginRemoveRows({}, first, last);
    for (int i = first; i <= last; ++i) {
      const Row& row = rows_[static_cast<std::size_t>(i)];
      liveBytes_ -= row.pathLength + row.modifiedLength;
    }
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
    end = begin;
  }
  if (arena_.size() > 2 * liveBytes_ + 4096) CompactArena();
}

void ResultModel::CompactArena() {
  std::string packed;
  packed.reserve(liveBytes_);
  for (Row& row : rows_) {
    const std::uint64_t offset = packed.size();
    packed.append(arena_, row.textOffset, row.pathLength + row.modifiedLength);
    row.textOffset = offset;
  }
  arena_ = std::move(packed);
}

std::string ResultModel::PathBytes(int row) const {
  return std::string(Path(rows_[static_cast<std::size_t>(row)]));
}

std::string ResultModel::SizeText(int row) const {
  return std::to_string(rows_[static_cast<std::size_t>(row)].size);
}

std::string ResultModel::ModifiedText(int row) const {
  return std::string(Modified(rows_[static_cast<std::size_t>(row)]));
}

FileIdentity ResultModel::Identity(int row) const {
  const Row& r = rows_[static_cast<std::size_t>(row)];
  return {r.device, r.inode, r.identityKnown};
}

}  // namespace tarnwick::ui
