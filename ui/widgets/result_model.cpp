// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/result_model.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/path_text.h"
#include "ui/path_transfer.h"
#include "ui/widgets/fixed_colours.h"
#include "ui/widgets/natural_path_order.h"

#include <algorithm>
#include <numeric>

namespace tarnwick::ui {

namespace {

// Every this many appended rows one keeps its whole path, so that rebuilding
// a path reads a few rows back, never the whole list.
constexpr std::size_t kWholePathEvery = 16;

// One byte of traits holds the image index in bits 0 to 3, the entry kind in bits 4 and 5, and
// whether the identity is known in bit 6. Image 5 with a kind of value 2 and a known identity
// gives 0x05 | 0x20 | 0x40 = 0x65. An image above 15 or a kind above 3 would lose its upper bits.
constexpr std::uint8_t kImageMask = 0x0f;
constexpr unsigned kKindShift = 4;
constexpr std::uint8_t kKindMask = 0x30;
constexpr std::uint8_t kIdentityKnown = 0x40;

// The common prefix is capped at 65,535 bytes because a row keeps its length in 16 bits; what lies
// beyond is simply stored again.
std::size_t SharedLength(std::string_view a, std::string_view b) {
  const std::size_t most = std::min({a.size(), b.size(), std::size_t{0xffff}});
  std::size_t n = 0;
  while (n < most && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

ResultModel::ResultModel(QList<QPixmap> images, QObject* parent)
    : QAbstractTableModel(parent), images_(std::move(images)) {
  static_assert(sizeof(Row) == 40, "a row of the list stays 40 bytes");
}

// Rows have no children: a tree view asks with a row as parent, and an answer other than 0 would
// show the list again beneath it.
int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

// Turns a row as shown into its place in rows_. An empty order_ means the found order, where both
// are the same; with order_ {2, 0, 1}, shown row 0 is stored row 2. The row must be in range, as
// nothing here checks it.
std::size_t ResultModel::stored(int row) const {
  const auto shown = static_cast<std::size_t>(row);
  return order_.empty() ? shown : order_[shown];
}

// Steps back to the nearest row that shares nothing, then goes forward, cutting the text to each
// row's shared length and appending that row's own tail. After "/a/one", a row with shared length
// 3 and tail "two" gives "/a/two". The walk back ends because row 0 shares nothing, which
// appendRows() and keepWhole() maintain.
std::string ResultModel::path(std::size_t index) const {
  std::size_t first = index;
  while (rows_[first].sharedLength != 0) --first;
  std::string whole;
  for (std::size_t i = first; i <= index; ++i) {
    const Row& row = rows_[i];
    whole.resize(row.sharedLength);
    whole.append(arena_, row.textOffset(), row.pathLength - row.sharedLength);
  }
  return whole;
}

// The modified text lies directly behind the path's tail in arena_. The view holds only until
// arena_ next changes.
std::string_view ResultModel::modified(const Row& row) const {
  return std::string_view(arena_).substr(row.textOffset() + row.pathLength - row.sharedLength,
                                         row.modifiedLength);
}

// The bytes of arena_ a row owns: a path of 30 bytes sharing 20, with 16 bytes of modified text,
// owns 26.
std::uint64_t ResultModel::storedBytes(const Row& row) {
  return std::uint64_t{row.pathLength} - row.sharedLength + row.modifiedLength;
}

EntryKind ResultModel::kind(int row) const {
  return static_cast<EntryKind>((rows_[stored(row)].traits & kKindMask) >> kKindShift);
}

int ResultModel::imageIndex(int row) const { return rows_[stored(row)].traits & kImageMask; }

QColor ResultModel::rowColour(EntryKind kind) {
  switch (kind) {
    case EntryKind::kSystem:
      return kSystemRed;
    case EntryKind::kDirectory:
      return kDirectoryBlue;
    case EntryKind::kHiddenFile:
      break;
  }
  return {};
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const std::size_t at = stored(index.row());
  const Row& row = rows_[at];
  const int image = row.traits & kImageMask;
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kFilename: {
          // Shown decoded; every action uses the bytes kept in the row.
          return LeftToRightInRightToLeft(DisplayPath(path(at)));
        }
        case kSize:
          return QString::number(static_cast<qulonglong>(row.size));
        case kModified: {
          const std::string_view text = modified(row);
          return LeftToRightInRightToLeft(
              QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
        default:
          return {};
      }
    case Qt::DecorationRole:
      if (index.column() == kFilename && image < images_.size()) {
        // Looking up a reason means rebuilding the path, so a list without any marks skips it.
        if (!payloadReasons_.empty() && payloadReasons_.count(path(at)) != 0) {
          return payloadImage(image);
        }
        return images_[image];
      }
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      const QString reason = payloadReason(index.row());
      if (reason.isEmpty()) return {};
      return QCoreApplication::translate("ResultModel", "Payload: %1").arg(reason);
    }
    case Qt::ForegroundRole: {
      const QColor colour = rowColour(kind(index.row()));
      return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::TextAlignmentRole:
      return index.column() == kSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

// Adds to the reasons already held, a new one replacing the old for the same path. The keys must
// be raw path bytes, since payloadReason() looks up the rebuilt path.
void ResultModel::markPayloads(const std::unordered_map<std::string, QString>& reasons) {
  if (reasons.empty()) return;
  for (const auto& [path, reason] : reasons) payloadReasons_[path] = reason;
  if (!rows_.empty()) {
    emit dataChanged(index(0, kFilename), index(static_cast<int>(rows_.size()) - 1, kFilename),
                     {Qt::DecorationRole, Qt::ToolTipRole});
  }
}

QString ResultModel::payloadReason(int row) const {
  if (payloadReasons_.empty() || row < 0 || row >= static_cast<int>(rows_.size())) return {};
  const auto found = payloadReasons_.find(path(stored(row)));
  return found == payloadReasons_.end() ? QString() : found->second;
}

// Paints the badge onto a copy of each image at the first request and keeps the results at the
// same positions as in images_.
QPixmap ResultModel::payloadImage(int image) const {
  if (payloadImages_.isEmpty()) {
    for (const QPixmap& plain : images_) {
      QPixmap badged = plain;
      QPainter painter(&badged);
      painter.setRenderHint(QPainter::Antialiasing);
      // A red disc with a white "!" in the lower right: its own colours on any ground.
      const QRectF disc(7.5, 7.5, 8, 8);
      painter.setPen(QPen(Qt::white, 1));
      painter.setBrush(QColor(200, 0, 0));
      painter.drawEllipse(disc);
      painter.setPen(QPen(Qt::white, 1.5));
      painter.drawLine(QPointF(11.5, 9.2), QPointF(11.5, 12.2));
      painter.drawPoint(QPointF(11.5, 13.8));
      painter.end();
      payloadImages_ << badged;
    }
  }
  return image < payloadImages_.size() ? payloadImages_[image] : QPixmap();
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    static const char* const kTitles[] = {QT_TRANSLATE_NOOP("ResultModel", "Filename"),
                                          QT_TRANSLATE_NOOP("ResultModel", "Size"),
                                          QT_TRANSLATE_NOOP("ResultModel", "Modified")};
    return section >= 0 && section < 3
               ? QCoreApplication::translate("ResultModel", kTitles[section])
               : QString();
  }
  if (role == Qt::TextAlignmentRole && section == kSize) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

// Packs the rows' text into arena_, each path without the prefix it shares with the row stored
// before it. In a sorted list the new rows are first shown at the end and then sorted in.
void ResultModel::appendRows(std::vector<ResultRow>&& rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  // The first new row may lean on the last stored one, so that path is rebuilt once; from then on
  // the loop carries it along.
  std::string previous = rows_.empty() ? std::string() : path(rows_.size() - 1);
  for (ResultRow& r : rows) {
    // The length is kept in one byte, so text past 255 bytes is cut off.
    const std::size_t modifiedLength = std::min<std::size_t>(r.modifiedText.size(), 255);
    // Row 0 falls under this rule too and so is whole, as path() needs. Otherwise
    // "/home/a/two.txt" after "/home/a/one.txt" shares 8 bytes and stores "two.txt".
    const std::size_t shared =
        rows_.size() % kWholePathEvery == 0 ? 0 : SharedLength(previous, r.path);
    Row row{};
    // The offset is the arena's end before this row's text goes in: first the path's tail, then
    // the modified text, the order modified() counts on.
    row.setTextOffset(arena_.size());
    row.pathLength = static_cast<std::uint32_t>(r.path.size());
    row.sharedLength = static_cast<std::uint16_t>(shared);
    row.modifiedLength = static_cast<std::uint8_t>(modifiedLength);
    row.size = r.size;
    // A row whose device finds no place in the table (a list of more than 65,536
    // volumes) is kept without its identity.
    const std::optional<std::uint16_t> device = deviceIndex(r.identity.device);
    row.traits =
        static_cast<std::uint8_t>((static_cast<unsigned>(r.imageIndex) & kImageMask) |
                                  ((static_cast<unsigned>(r.kind) << kKindShift) & kKindMask) |
                                  (r.identity.known && device ? kIdentityKnown : 0u));
    row.device = device.value_or(0);
    row.inode = r.identity.inode;
    row.modifiedTime = r.lastWriteTime;
    arena_.append(r.path, shared);
    arena_.append(r.modifiedText, 0, modifiedLength);
    liveBytes_ += storedBytes(row);
    // A sorted list needs an entry for each stored row, or stored() would read past the end of
    // order_ for the new ones.
    if (!order_.empty()) order_.push_back(static_cast<std::uint32_t>(rows_.size()));
    rows_.push_back(row);
    previous = std::move(r.path);
  }
  endInsertRows();
  // A scan never gets here: it starts from an empty list in the found order.
  if (sortColumn_ >= 0) sort(sortColumn_, sortOrder_);
}

// The sort is given up along with the rows, so the next rows appear in the found order. The images
// stay.
void ResultModel::clear() {
  beginResetModel();
  payloadReasons_.clear();
  rows_.clear();
  rows_.shrink_to_fit();
  arena_.clear();
  arena_.shrink_to_fit();
  liveBytes_ = 0;
  devices_.clear();
  order_.clear();
  order_.shrink_to_fit();
  sortColumn_ = -1;
  sortOrder_ = Qt::AscendingOrder;
  endResetModel();
}

// Takes rows as shown, in any order and with repeats; each must be in range. Neighbours are
// removed as one run: {7, 3, 4, 3} becomes 7 alone, then 3 to 4.
void ResultModel::removeEntries(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (!order_.empty()) {
    // The stored places have to be read before order_ shrinks, since afterwards the shown rows no
    // longer lead to them.
    std::vector<std::size_t> gone;
    gone.reserve(rows.size());
    for (const int row : rows) gone.push_back(stored(row));
    // The rows as shown go first, from the last run to the first; the stored
    // rows they leave behind are dropped once no view can ask for them.
    std::size_t end = rows.size();
    while (end > 0) {
      std::size_t begin = end - 1;
      while (begin > 0 && rows[begin - 1] == rows[begin] - 1) --begin;
      beginRemoveRows({}, rows[begin], rows[end - 1]);
      order_.erase(order_.begin() + rows[begin], order_.begin() + rows[end - 1] + 1);
      endRemoveRows();
      end = begin;
    }
    std::sort(gone.begin(), gone.end());
    eraseStored(gone);
    // Each remaining entry moves down by the number of removed rows stored before it: with 1 and 4
    // gone, 5 becomes 3 and 2 becomes 1.
    for (std::uint32_t& index : order_) {
      const auto before = std::lower_bound(gone.begin(), gone.end(), std::size_t{index});
      index -= static_cast<std::uint32_t>(before - gone.begin());
    }
    // Dead text stays in arena_ until it outweighs the live text by more than 4,096 bytes, so
    // small lists aren't repacked over and over. With 10,000 live bytes, the arena must exceed
    // 24,096.
    if (arena_.size() > 2 * liveBytes_ + 4096) compactArena();
    return;
  }
  // From the last run to the first, so that earlier indices stay valid.
  std::size_t end = rows.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && rows[begin - 1] == rows[begin] - 1) --begin;
    const int first = rows[begin];
    const int last = rows[end - 1];
    // The row after the run loses the rows its path leans on.
    if (static_cast<std::size_t>(last) + 1 < rows_.size())
      keepWhole(static_cast<std::size_t>(last) + 1);
    beginRemoveRows({}, first, last);
    for (int i = first; i <= last; ++i)
      liveBytes_ -= storedBytes(rows_[static_cast<std::size_t>(i)]);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
    end = begin;
  }
  if (arena_.size() > 2 * liveBytes_ + 4096) compactArena();
}

// Drops stored rows without telling any view; `indices` must be sorted and free of repeats. Going
// from the back leaves the lower indices valid, and the row after a run is made whole while the
// rows it leans on are still there.
void ResultModel::eraseStored(const std::vector<std::size_t>& indices) {
  std::size_t end = indices.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && indices[begin - 1] == indices[begin] - 1) --begin;
    const std::size_t first = indices[begin];
    const std::size_t last = indices[end - 1];
    if (last + 1 < rows_.size()) keepWhole(last + 1);
    for (std::size_t i = first; i <= last; ++i) liveBytes_ -= storedBytes(rows_[i]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                rows_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    end = begin;
  }
}

std::optional<std::uint16_t> ResultModel::deviceIndex(std::uint64_t device) {
  // Rows come volume by volume: the device asked for is nearly always the last one added.
  for (std::size_t i = devices_.size(); i > 0; --i) {
    if (devices_[i - 1] == device) return static_cast<std::uint16_t>(i - 1);
  }
  // Indices 0 to 65,535 are what 16 bits can hold; a full table still finds the devices it has but
  // takes no new one.
  if (devices_.size() > 0xffff) return std::nullopt;
  devices_.push_back(device);
  return static_cast<std::uint16_t>(devices_.size() - 1);
}

// Gives the row its full path so that the rows before it can go. Its text is written afresh at the
// arena's end, and the old bytes stay behind until compactArena(). Later rows need no change,
// since they lean on the path itself, which stays the same.
void ResultModel::keepWhole(std::size_t index) {
  Row& row = rows_[index];
  if (row.sharedLength == 0) return;
  // Both texts are copied out first: they are found through the old offset and shared length, and
  // appending to arena_ may move its memory.
  const std::string whole = path(index);
  const std::string modifiedText(modified(row));
  liveBytes_ -= storedBytes(row);
  row.setTextOffset(arena_.size());
  row.sharedLength = 0;
  arena_.append(whole);
  arena_.append(modifiedText);
  liveBytes_ += storedBytes(row);
}

// Copies only the bytes that rows still own. Shared lengths stay valid, as neither the paths nor
// the stored order of the rows changes.
void ResultModel::compactArena() {
  std::string packed;
  packed.reserve(liveBytes_);
  for (Row& row : rows_) {
    const std::uint64_t offset = packed.size();
    packed.append(arena_, row.textOffset(), storedBytes(row));
    row.setTextOffset(offset);
  }
  arena_ = std::move(packed);
}

std::string ResultModel::pathBytes(int row) const { return path(stored(row)); }

std::string ResultModel::sizeText(int row) const { return std::to_string(rows_[stored(row)].size); }

std::string ResultModel::modifiedText(int row) const {
  return std::string(modified(rows_[stored(row)]));
}

// The device index is valid even where the identity is unknown: appendRows() looks up a device for
// each row, and one that finds no room gets index 0 of a full table. The last field tells whether
// the others can be relied on.
FileIdentity ResultModel::identity(int row) const {
  const Row& r = rows_[stored(row)];
  return {devices_[r.device], r.inode, (r.traits & kIdentityKnown) != 0};
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags plain = QAbstractTableModel::flags(index);
  return index.isValid() ? plain | Qt::ItemIsDragEnabled : plain;
}

// Returns stored indices in the wanted order and changes nothing. It starts from the found order,
// not the one shown, so an earlier sort has no influence on ties.
std::vector<std::uint32_t> ResultModel::sortedOrder(int column, Qt::SortOrder order) const {
  std::vector<std::uint32_t> sorted(rows_.size());
  std::iota(sorted.begin(), sorted.end(), std::uint32_t{0});
  // Stable both ways, so rows that tie keep their found order.
  const auto sortBy = [&sorted, order](auto less) {
    if (order == Qt::AscendingOrder) {
      std::stable_sort(sorted.begin(), sorted.end(), less);
    } else {
      std::stable_sort(sorted.begin(), sorted.end(),
                       [&less](std::uint32_t a, std::uint32_t b) { return less(b, a); });
    }
  };
  switch (column) {
    case kSize:
      sortBy([this](std::uint32_t a, std::uint32_t b) { return rows_[a].size < rows_[b].size; });
      break;
    case kModified:
      sortBy([this](std::uint32_t a, std::uint32_t b) {
        return rows_[a].modifiedTime < rows_[b].modifiedTime;
      });
      break;
    default: {
      // The paths for the length of the sort only, in blocks: each folder once,
      // as the rows come folder by folder, and each row's rest from the delimiter
      // on; rebuilding a path for every comparison would cost more than the sort.
#ifdef _WIN32
      constexpr std::string_view kDelimiters = "\\/";
#else
      constexpr std::string_view kDelimiters = "/";
#endif
      std::string folders;
      std::vector<std::uint64_t> folderStarts;
      std::vector<std::uint32_t> folderOf;
      folderOf.reserve(rows_.size());
      std::string rests;
      std::vector<std::uint64_t> restStarts;
      restStarts.reserve(rows_.size() + 1);
      std::string current;
      std::string_view lastFolder;
      // `current` still holds the path of the row before, so walking in stored order rebuilds each
      // path from its tail alone.
      for (const Row& row : rows_) {
        current.resize(row.sharedLength);
        current.append(arena_, row.textOffset(), row.pathLength - row.sharedLength);
        const std::size_t delimiter = current.find_last_of(kDelimiters);
        // "/home/a/x.txt" splits into "/home/a" and "/x.txt"; a path without a delimiter has an
        // empty folder and is all rest.
        const std::size_t split = delimiter == std::string::npos ? 0 : delimiter;
        const std::string_view folder = std::string_view(current).substr(0, split);
        // Only the folder just before is compared. One that comes back later is stored again under
        // a new number, which still sorts correctly, as differing numbers lead to a comparison of
        // whole paths.
        if (folderStarts.empty() || folder != lastFolder) {
          folderStarts.push_back(folders.size());
          folders.append(folder);
          // The view is taken anew after the append, which may have moved the text it pointed
          // into.
          lastFolder = std::string_view(folders).substr(folderStarts.back());
        }
        folderOf.push_back(static_cast<std::uint32_t>(folderStarts.size() - 1));
        restStarts.push_back(rests.size());
        rests.append(current, split);
      }
      // A closing offset for each, so that the last folder and the last rest also find their end
      // in the next entry.
      folderStarts.push_back(folders.size());
      restStarts.push_back(rests.size());
      const auto pathOf = [&](std::uint32_t index) {
        const std::uint32_t folder = folderOf[index];
        return SplitPath{std::string_view(folders).substr(
                             folderStarts[folder], folderStarts[folder + 1] - folderStarts[folder]),
                         std::string_view(rests).substr(restStarts[index],
                                                        restStarts[index + 1] - restStarts[index])};
      };
      sortBy([&](std::uint32_t a, std::uint32_t b) {
        const SplitPath pathA = pathOf(a), pathB = pathOf(b);
        // In the same folder, the rests alone decide.
        if (folderOf[a] == folderOf[b]) return CompareNaturalPaths(pathA.rest, pathB.rest) < 0;
        return CompareNaturalPaths(pathA, pathB) < 0;
      });
      break;
    }
  }
  return sorted;
}

// A column outside the table leaves the rows and the remembered sort as they are. A valid one is
// remembered even for an empty list, so that appendRows() can sort later rows in.
void ResultModel::sort(int column, Qt::SortOrder order) {
  if (column < kFilename || column > kModified) return;
  std::vector<std::uint32_t> sorted = sortedOrder(column, order);
  sortColumn_ = column;
  sortOrder_ = order;
  showInOrder(std::move(sorted));
}

// stored() reads the empty order as the found order, and a sortColumn_ of -1 keeps appendRows()
// from sorting again.
void ResultModel::restoreFoundOrder() {
  sortColumn_ = -1;
  sortOrder_ = Qt::AscendingOrder;
  showInOrder({});
}

void ResultModel::showInOrder(std::vector<std::uint32_t> order) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The selection and the current row follow their rows to where they are shown now.
  const QModelIndexList before = persistentIndexList();
  // The stored places must be read while the old order_ is in place; afterwards stored() would
  // answer for the new one.
  std::vector<std::size_t> storedBefore;
  storedBefore.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex& index : before) storedBefore.push_back(stored(index.row()));
  order_ = std::move(order);
  std::vector<std::uint32_t> shownAt;
  // shownAt is order_ turned round: {2, 0, 1} gives {1, 2, 0}, so a selection on stored row 2
  // moves to shown row 0. It is built only when there are indexes to move.
  if (!order_.empty() && !before.isEmpty()) {
    shownAt.resize(rows_.size());
    for (std::size_t row = 0; row < order_.size(); ++row)
      shownAt[order_[row]] = static_cast<std::uint32_t>(row);
  }
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype k = 0; k < before.size(); ++k) {
    const std::size_t at = storedBefore[static_cast<std::size_t>(k)];
    const std::size_t row = order_.empty() ? at : shownAt[at];
    after.push_back(index(static_cast<int>(row), before[k].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QStringList ResultModel::mimeTypes() const {
  return {QString::fromLatin1(kUriListType), QString::fromLatin1(kPlainTextType)};
}

// A selected row can arrive as one index per column, so repeats are dropped; sorting puts the
// paths in the order shown. The caller owns the result and gets null when no index is valid.
QMimeData* ResultModel::mimeData(const QModelIndexList& indexes) const {
  std::vector<int> rows;
  for (const QModelIndex& index : indexes) {
    if (index.isValid()) rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) return nullptr;
  std::vector<std::string> paths;
  paths.reserve(rows.size());
  for (const int row : rows) paths.push_back(pathBytes(row));
  return PathsMimeData(paths).release();
}

Qt::DropActions ResultModel::supportedDragActions() const { return Qt::CopyAction; }

}  // namespace tarnwick::ui
