// SPDX-License-Identifier: GPL-3.0-or-later
#include "action_entry.h"

#include <optional>
#include <string>
#include <string_view>

#include "action_folder.h"
#include "entry_handle.h"
#include "system_error_text.h"
#include "wide_text.h"
#include "win32_file_system.h"
#include "windows_api.h"

namespace tarnwick::win32 {

namespace {

bool IsReparsePoint(DWORD attrs) { return (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

bool IsDotName(std::string_view name) { return name == "." || name == ".."; }

// The stored state of an entry is its whole attribute word: "W", the form's
// version, then the word in 4 bytes, little-endian.
constexpr char kStateTag = 'W';
constexpr char kStateForm = 1;

std::string EncodeState(DWORD word) {
  return {kStateTag,
          kStateForm,
          static_cast<char>(word & 0xFF),
          static_cast<char>(word >> 8 & 0xFF),
          static_cast<char>(word >> 16 & 0xFF),
          static_cast<char>(word >> 24 & 0xFF)};
}

std::optional<DWORD> DecodeState(std::string_view bytes) {
  if (bytes.size() != 6 || bytes[0] != kStateTag || bytes[1] != kStateForm) return std::nullopt;
  DWORD word = 0;
  for (std::size_t i = 6; i-- > 2;) word = word << 8 | static_cast<unsigned char>(bytes[i]);
  return word;
}

std::string ChildPath(const std::string& folder, std::string_view name) {
  std::string child = folder;
  child += '\\';
  child += name;
  return child;
}

// Where a folder being emptied really lies.
struct FolderPlace {
  DWORD volumeSerial;
  std::string name;  // EntryHandle::NameOnVolume()
};

// True when `child` lies directly in `folder`: no junction or link was
// swapped into the path between the listing and the opening.
bool LiesIn(const EntryHandle& child, const BY_HANDLE_FILE_INFORMATION& childInfo,
            const FolderPlace& place) {
  if (childInfo.dwVolumeSerialNumber != place.volumeSerial) return false;
  const std::wstring childName = WideText(child.NameOnVolume());
  const std::wstring folder = WideText(place.name);
  const std::size_t delimiter = childName.find_last_of(L'\\');
  // The root's name is "\\" itself.
  const std::size_t folderLength = folder == L"\\" ? 0 : folder.size();
  if (folder.empty() || delimiter == std::wstring::npos || delimiter != folderLength) return false;
  return ::CompareStringOrdinal(childName.c_str(), static_cast<int>(delimiter), folder.c_str(),
                                static_cast<int>(folderLength), TRUE) == CSTR_EQUAL;
}

// Empties `folder` (which lies at `place`) in the two passes:
// files with mask 47, then, when `recurse`, the plain subdirectories with
// mask 16, each emptied and removed. Every entry is opened as itself and
// changed through that handle, and only when it still lies in the folder and
// the handle holds the entry listed.
void ClearFolder(const std::string& folder, const FolderPlace& place, bool recurse) {
  Win32FileSystem fs;
  ListedEntry entry;
  if (auto files = fs.ListFolder(folder, kMaskAllButDirectories)) {
    while (files->Next(entry)) {
      EntryHandle child(ChildPath(folder, entry.name));
      const auto info = child.Information();
      if (!info || !HoldsEntryItself(files->EntryAttributes(), info->dwFileAttributes) ||
          !LiesIn(child, *info, place)) {
        continue;
      }
      if (child.Delete()) continue;
      // A link's own attributes are written, never its target's.
      child.SetAttributes(0);
      child.Delete();
    }
  }
  if (!recurse) return;
  // Hidden and system subdirectories are not delivered: they and everything
  // below them stay.
  if (auto directories = fs.ListFolder(folder, kMaskPlain)) {
    while (directories->Next(entry)) {
      if (IsDotName(entry.name)) continue;
      const std::string childPath = ChildPath(folder, entry.name);
      EntryHandle child(childPath);
      const auto info = child.Information();
      if (!info || !HoldsEntryItself(directories->EntryAttributes(), info->dwFileAttributes) ||
          !LiesIn(child, *info, place)) {
        continue;
      }
      if (IsReparsePoint(info->dwFileAttributes)) {
        // A junction or directory link goes as the link it is; what it
        // points to is not touched.
        child.Delete();
        continue;
      }
      child.SetAttributes(0);
      ClearFolder(childPath, {info->dwVolumeSerialNumber, child.NameOnVolume()}, true);
      child.Delete();
    }
  }
}

class Win32ActionEntry final : public ActionEntry {
 public:
  explicit Win32ActionEntry(const std::string& path) : path_(path), handle_(path) {}

  // Holds the entry `path` names when it is the one the path named a moment
  // ago (`named`, GetFileAttributesW) and, where `expected` is known, that one.
  bool Holds(DWORD named, const FileIdentity& expected) {
    const auto info = handle_.Information();
    if (!info || !HoldsEntryItself(named, info->dwFileAttributes)) return false;
    if (expected.known && EntryHandle::IdentityOf(*info) != expected) return false;
    found_ = info->dwFileAttributes;
    volumeSerial_ = info->dwVolumeSerialNumber;
    return true;
  }

  Attributes FoundAttributes() const override { return found_; }

  // Windows keeps the whole word: writing `attrs` changes exactly the bits in
  // which it differs from the word found.
  bool WriteAttributes(Attributes attrs) override { return handle_.SetAttributes(attrs); }

  bool DeleteFile() override {
    // DeleteFileW refuses directories, directory links included: those go by RemoveDirectory.
    if (IsDirectory()) return false;
    const auto now = handle_.Information();
    if (!now || (now->dwFileAttributes & FILE_ATTRIBUTE_READONLY)) return false;
    return handle_.Delete();
  }

  void ClearDirectory(bool recurse) override {
    // A junction, directory link or mounted volume is never entered.
    if (!IsDirectory() || IsReparsePoint(found_)) return;
    std::string folder = path_;
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    ClearFolder(folder, {volumeSerial_, handle_.NameOnVolume()}, recurse);
  }

  // A junction or directory link is removed as the link it is.
  bool RemoveDirectory() override { return IsDirectory() && handle_.Delete(); }

  FileIdentity Identity() const override {
    const auto info = handle_.Information();
    return info ? EntryHandle::IdentityOf(*info) : FileIdentity{};
  }

  // The folder its path names it in, opened as itself, when the entry held
  // lies directly in it; unknown otherwise.
  FileIdentity ParentIdentity() const override {
    const std::size_t last = path_.find_last_of('\\');
    if (last == std::string::npos) return {};
    std::string folderPath = path_.substr(0, last);
    if (folderPath.empty() || folderPath.back() == ':') folderPath += '\\';
    SystemError why;
    const auto folder = OpenActionFolder(folderPath, why);
    const auto* held = dynamic_cast<const Win32ActionFolder*>(folder.get());
    const auto info = handle_.Information();
    if (!held || !info) return {};
    const FolderPlace place{held->VolumeSerial(), Utf8Text(NameOnVolumeOf(held->Handle()))};
    return LiesIn(handle_, *info, place) ? held->Identity() : FileIdentity{};
  }

  std::optional<std::string> SaveStoredState() override {
    const auto info = handle_.Information();
    if (!info) return std::nullopt;
    return EncodeState(info->dwFileAttributes);
  }

  // Renamed through the handle held, never over an entry and never to
  // another volume; the entry's path becomes the one in `folder`.
  bool MoveInto(ActionFolder& folder, std::string_view name, SystemError& why) override {
    const auto* target = dynamic_cast<const Win32ActionFolder*>(&folder);
    if (!target || target->VolumeSerial() != volumeSerial_) {
      why = {ERROR_NOT_SAME_DEVICE, SystemErrorText(ERROR_NOT_SAME_DEVICE)};
      return false;
    }
    if (!target->StillAtItsPath(why)) return false;
    const std::string path = target->PathOf(name);
    DWORD error = ERROR_SUCCESS;
    if (!handle_.MoveInto(target->Handle(), WideText(name), path, error)) {
      why = {static_cast<int>(error), SystemErrorText(error)};
      return false;
    }
    path_ = path;
    return true;
  }

  // The bits one can set become those of `saved`; the entry's nature (directory,
  // reparse point) is not a thing to restore.
  bool RestoreStoredState(std::string_view saved) override {
    const auto word = DecodeState(saved);
    return word && handle_.SetAttributes(*word);
  }

 private:
  bool IsDirectory() const { return (found_ & FILE_ATTRIBUTE_DIRECTORY) != 0; }

  std::string path_;
  EntryHandle handle_;
  DWORD found_ = 0;
  DWORD volumeSerial_ = 0;
};

}  // namespace

std::unique_ptr<ActionEntry> OpenActionEntry(const std::string& path,
                                             const FileIdentity& expected) {
  const DWORD named = ::GetFileAttributesW(WidePath(path).c_str());
  if (named == INVALID_FILE_ATTRIBUTES) return nullptr;
  auto entry = std::make_unique<Win32ActionEntry>(path);
  if (!entry->Holds(named, expected)) return nullptr;
  return entry;
}

}  // namespace tarnwick::win32
