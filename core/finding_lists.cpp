// SPDX-License-Identifier: GPL-3.0-or-later
// The data of the shortcut-virus findings. Each list says why it holds what it holds.
#include "finding_lists.h"

#include <algorithm>

#include "result_row.h"

namespace tarnwick {
namespace {

// What a decoy shortcut starts to run the payload: command shells, the script
// hosts, the HTML application host, and the loaders that run a library's entry.
constexpr std::string_view kInterpreters[] = {
    "cmd.exe",  "command.com",  "wscript.exe",  "cscript.exe", "mshta.exe",    "powershell.exe",
    "pwsh.exe", "rundll32.exe", "regsvr32.exe", "conhost.exe", "forfiles.exe", "msiexec.exe",
};

// Scripts that Windows runs with a double-click or through a host.
constexpr std::string_view kScriptExtensions[] = {
    ".vbs", ".vbe", ".js", ".jse", ".wsf", ".wsh", ".hta", ".bat", ".cmd", ".ps1",
};

// Programs, and libraries that rundll32 or regsvr32 run.
constexpr std::string_view kProgramExtensions[] = {
    ".exe", ".scr", ".pif", ".com", ".dll", ".cpl",
};

// What a user expects to open when a name ends in one of these.
constexpr std::string_view kDocumentExtensions[] = {
    ".jpg", ".jpeg", ".png", ".gif", ".bmp", ".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx",
    ".pdf", ".txt",  ".rtf", ".odt", ".mp3", ".mp4", ".avi",  ".mkv", ".wav",  ".zip", ".rar",
};

constexpr MeantToBeHiddenName kMeantToBeHidden[] = {
    {"System Volume Information", false, true, "Windows keeps restore points and the index here"},
    {"$RECYCLE.BIN", false, true, "the Recycle Bin of Windows Vista and later"},
    {"RECYCLER", false, true, "the Recycle Bin of Windows XP"},
    {"RECYCLED", false, true, "the Recycle Bin of Windows 98"},
    {"desktop.ini", false, false, "Windows keeps a folder's look here"},
    {"Thumbs.db", false, false, "Windows keeps a folder's picture previews here"},
    {"IO.SYS", false, true, "a file of the DOS boot"},
    {"MSDOS.SYS", false, true, "a file of the DOS boot"},
    {"bootmgr", false, true, "the Windows boot manager"},
    {"BOOTNXT", false, true, "a file of the Windows boot"},
    {"pagefile.sys", false, true, "the Windows page file"},
    {"hiberfil.sys", false, true, "the Windows hibernation file"},
    {"swapfile.sys", false, true, "the Windows swap file"},
    {"WPSettings.dat", false, false, "Windows keeps the volume's storage settings here"},
    {"IndexerVolumeGuid", false, false, "Windows Search names the volume here"},
    {".Trash-", true, true, "the trash of Linux desktops"},
    {".fseventsd", false, true, "macOS keeps its file-system event log here"},
    {".Spotlight-V100", false, true, "the macOS search index"},
    {".Trashes", false, true, "the macOS trash"},
    {".TemporaryItems", false, true, "macOS keeps temporary files here"},
    {"._", true, false, "macOS keeps a file's extra data here"},
    {".DS_Store", false, false, "macOS keeps a folder's look here"},
};

// shell32.dll and imageres.dll pictures of folders and drives.
constexpr FolderIcon kFolderIcons[] = {
    {"shell32.dll", 3, "a folder"},  {"shell32.dll", 4, "a folder"},
    {"shell32.dll", 7, "a drive"},   {"shell32.dll", 8, "a drive"},
    {"shell32.dll", 9, "a drive"},   {"shell32.dll", 11, "a drive"},
    {"shell32.dll", 12, "a drive"},  {"shell32.dll", 79, "a drive"},
    {"imageres.dll", 3, "a folder"}, {"imageres.dll", 4, "a folder"},
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

bool InList(std::span<const std::string_view> list, std::string_view value) {
  return std::any_of(list.begin(), list.end(),
                     [&](std::string_view item) { return EqualIgnoringCase(item, value); });
}

// The file name of a Windows or POSIX path.
std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::span<const std::string_view> Interpreters() { return kInterpreters; }
std::span<const std::string_view> ScriptExtensions() { return kScriptExtensions; }
std::span<const std::string_view> ProgramExtensions() { return kProgramExtensions; }
std::span<const std::string_view> DocumentExtensions() { return kDocumentExtensions; }
std::span<const MeantToBeHiddenName> MeantToBeHiddenNames() { return kMeantToBeHidden; }
std::span<const FolderIcon> FolderIcons() { return kFolderIcons; }

bool IsInterpreterName(std::string_view name) {
  if (InList(kInterpreters, name)) return true;
  // "cmd" runs as well as "cmd.exe".
  return std::any_of(std::begin(kInterpreters), std::end(kInterpreters), [&](std::string_view i) {
    return EqualIgnoringCase(i.substr(0, i.rfind('.')), name);
  });
}

bool IsScriptExtension(std::string_view lowerExtension) {
  return InList(kScriptExtensions, lowerExtension);
}

bool IsProgramExtension(std::string_view lowerExtension) {
  return InList(kProgramExtensions, lowerExtension);
}

bool IsDocumentExtension(std::string_view lowerExtension) {
  return InList(kDocumentExtensions, lowerExtension);
}

std::optional<MeantToBeHiddenName> MeantToBeHidden(std::string_view name, bool atRoot) {
  for (const MeantToBeHiddenName& entry : kMeantToBeHidden) {
    if (entry.rootOnly && !atRoot) continue;
    const bool matches = entry.prefix
                             ? name.size() > entry.name.size() &&
                                   EqualIgnoringCase(name.substr(0, entry.name.size()), entry.name)
                             : EqualIgnoringCase(name, entry.name);
    if (matches) return entry;
  }
  return std::nullopt;
}

std::optional<std::string_view> FolderIconShows(std::string_view location, std::int32_t index) {
  // "shell32.dll,3" carries its index in the text.
  std::string_view path = location;
  if (const auto comma = location.rfind(','); comma != std::string_view::npos) {
    path = location.substr(0, comma);
    std::int32_t parsed = 0;
    bool digits = comma + 1 < location.size();
    for (std::size_t i = comma + 1; i < location.size() && digits; ++i) {
      const char c = location[i];
      if (c < '0' || c > '9' || parsed > 100000)
        digits = false;
      else
        parsed = parsed * 10 + (c - '0');
    }
    if (digits) index = parsed;
  }
  const std::string_view file = FileName(path);
  for (const FolderIcon& icon : kFolderIcons) {
    if (icon.index == index && EqualIgnoringCase(file, icon.library)) return icon.shows;
  }
  return std::nullopt;
}

}  // namespace tarnwick
