// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/result_model.h"

#include "ui/path_text.h"

#include <algorithm>

namespace tarnwick::ui {

ResultModel::ResultModel(QList<QPixmap> images, QObject* parent)
    : QAbstractTableModel(parent), images_(std::move(images)) {}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

std::string_view ResultModel::path(const Row& row) const {
  return std::string_view(arena_).substr(row.textOffset, row.pathLength);
}

std::string_view ResultModel::modified(const Row& row) const {
  return std::string_view(arena_).substr(row.textOffset + row.pathLength, row.modifiedLength);
}

QColor ResultModel::rowColour(EntryKind kind) {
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
          // Shown decoded; every action uses the bytes kept in the row.
          return DisplayPath(path(row));
        }
        case kSize:
          return QString::number(static_cast<qulonglong>(row.size));
        case kModified: {
          const std::string_view text = modified(row);
          return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
        }
        default:
          return {};
      }
    case Qt::DecorationRole:
      if (index.column() == kFilename && row.image < images_.size()) return images_[row.image];
      return {};
    case Qt::ForegroundRole: {
      const QColor colour = rowColour(row.kind);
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

void ResultModel::appendRows(std::vector<ResultRow>&& rows) {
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

void ResultModel::clear() {
  beginResetModel();
  rows_.clear();
  rows_.shrink_to_fit();
  arena_.clear();
  arena_.shrink_to_fit();
  liveBytes_ = 0;
  endResetModel();
}

void ResultModel::removeEntries(std::vector<int> rows) {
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
  if (arena_.size() > 2 * liveBytes_ + 4096) compactArena();
}

void ResultModel::compactArena() {
  std::string packed;
  packed.reserve(liveBytes_);
  for (Row& row : rows_) {
    const std::uint64_t offset = packed.size();
    packed.append(arena_, row.textOffset, row.pathLength + row.modifiedLength);
    row.textOffset = offset;
  }
  arena_ = std::move(packed);
}

std::string ResultModel::pathBytes(int row) const {
  return std::string(path(rows_[static_cast<std::size_t>(row)]));
}

std::string ResultModel::sizeText(int row) const {
  return std::to_string(rows_[static_cast<std::size_t>(row)].size);
}

std::string ResultModel::modifiedText(int row) const {
  return std::string(modified(rows_[static_cast<std::size_t>(row)]));
}

FileIdentity ResultModel::identity(int row) const {
  const Row& r = rows_[static_cast<std::size_t>(row)];
  return {r.device, r.inode, r.identityKnown};
}

}  // namespace tarnwick::ui
