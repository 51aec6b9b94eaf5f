// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/stick_families.h"

#include <cstdint>

#include "core/pe_builder.h"
#include "support/shell_link_writer.h"

namespace tarnwick::testing {
namespace {

// Builds the table of test sticks: each row pairs a lambda that lays out one stick with the
// findings a scan of that stick must give. The lambdas run when a caller invokes build, so making
// the table writes nothing to disk. Paths, arguments and expected texts repeat each other by hand,
// so renaming a file means changing its layout, the shortcut that starts it and its rows together.
// In each lambda an entry is created before its attributes are set, because SetDos throws on a
// path that is not there.
constexpr std::uint32_t H = 0x02, S = 0x04;

// The bytes are copied by range, not as a C string, so zero bytes inside the image survive.
std::string Program() {
  const pebuild::PeImage image = pebuild::BuildPe(pebuild::PeLayout{});
  return {image.bytes.begin(), image.bytes.end()};
}

// A shortcut to cmd.exe on the system drive, as the runner worms write them.
ShellLinkFields CmdShortcut(const std::string& arguments, std::int32_t icon) {
  // The ID list and the local base path name the same target; keep them in step, as a reader may
  // take either one.
  ShellLinkFields fields;
  fields.idListPath = {"C:\\", "Windows", "System32", "cmd.exe"};
  fields.localBasePath = "C:\\Windows\\System32\\cmd.exe";
  // driveType keeps its default of 3, and targetAttributes its 0x20, which has no folder bit, so
  // the last ID list name is written as a file.
  fields.volumeLabel = "OS";
  fields.arguments = arguments;
  fields.iconLocation = "%SystemRoot%\\System32\\shell32.dll";
  fields.iconIndex = icon;
  fields.showCommand = 7;  // minimised: no window shows
  return fields;
}

// Fills a block of 0x171 zero bytes in place: each replace covers as many bytes as it writes, so
// the length stays the same. The program may take at most 0x81 bytes before it runs into the
// parameters at 0xA5; the 27 bytes of C:\WINDOWS\SYSTEM32\CMD.EXE end at 0x3E. The zeros left
// behind each text end it.
std::string Pif(const std::string& program, const std::string& parameters) {
  std::string pif(0x171, '\0');
  pif.replace(0x24, program.size(), program);
  pif.replace(0xA5, parameters.size(), parameters);
  return pif;
}

// Lays out the three entries that kSystemVolumeInformation lists; a stick that calls this must add
// those findings to its row. Writing the first file also creates the folder.
void SystemVolumeInformation(TempTree& tree) {
  tree.File("System Volume Information/IndexerVolumeGuid", "{guid}");
  tree.File("System Volume Information/WPSettings.dat", "settings");
  tree.SetDos("System Volume Information/IndexerVolumeGuid", H | S);
  tree.SetDos("System Volume Information/WPSettings.dat", H | S);
  tree.SetDos("System Volume Information", H | S);
}

// The folder and each file in it have a finding of their own: a hidden parent does not stand for
// its contents.
const std::vector<ExpectedFinding> kSystemVolumeInformation = {
    {"System Volume Information", "meant to be hidden",
     "meant to be hidden: Windows keeps restore points and the index here"},
    {"System Volume Information/IndexerVolumeGuid", "meant to be hidden",
     "meant to be hidden: Windows Search names the volume here"},
    {"System Volume Information/WPSettings.dat", "meant to be hidden",
     "meant to be hidden: Windows keeps the volume's storage settings here"},
};

// Takes findings by value, so a shared list passed in stays as it was. It appends without sorting
// or dropping duplicates: the order of the arguments is the order of the result.
std::vector<ExpectedFinding> With(std::vector<ExpectedFinding> findings,
                                  const std::vector<ExpectedFinding>& more) {
  findings.insert(findings.end(), more.begin(), more.end());
  return findings;
}

}  // namespace

// Gives for instance "_|hidden by the virus|hidden; the decoy USBSTICK.lnk opens it". The reason
// is part of the line, so a change of wording alone makes a comparison fail.
std::string Describe(const ExpectedFinding& finding) {
  return finding.path + "|" + finding.verdict + "|" + finding.reason;
}

// Builds a new table on each call and returns it by value, so a caller may change its copy.
std::vector<StickFamily> StickFamilies() {
  std::vector<StickFamily> families;

  // The "sysvolume" runner: one shortcut named after the label, a drive icon,
  // the user's files moved into a hidden folder "_", the script in a hidden
  // system folder.
  families.push_back(
      {"LabelShortcutWithSysvolumePayload", "USBSTICK",
       [](TempTree& tree) {
         // The shortcut's name is the row's label plus .lnk. Its arguments name the script, which
         // makes that file the payload, and then open "_", which is why that folder's reason says
         // "opens it" and not "imitates it".
         tree.File("USBSTICK.lnk",
                   WriteShellLink(CmdShortcut(
                       "/c start sysvolume\\u123456.vbs & start explorer _ & exit", 7)));
         tree.File("sysvolume/u123456.vbs", "' the worm's script stands here\r\n");
         tree.SetDos("sysvolume", H | S);
         tree.File("_/holiday.jpg", "jpeg");
         // This script has no row: it lies in a hidden folder, but the decoy does not start it.
         tree.File("_/backup.bat", "xcopy a b\r\n");  // the user's own script
         tree.SetDos("_", H | S);
         SystemVolumeInformation(tree);
       },
       With({{"USBSTICK.lnk", "decoy", "runs cmd.exe with \\sysvolume\\u123456.vbs on this volume"},
             {"sysvolume/u123456.vbs", "payload", "run by the decoy USBSTICK.lnk through cmd.exe"},
             {"_", "hidden by the virus", "hidden; the decoy USBSTICK.lnk opens it"}},
            kSystemVolumeInformation)});

  // The VBScript worms: one shortcut per hidden folder, cmd /c start handing
  // an encoded script to wscript, with a folder icon.
  families.push_back(
      {"PerFolderShortcutsThroughCmdStart",
       "KINGSTON",
       [](TempTree& tree) {
         // The list holds C strings; taking each as a std::string is what lets the + below join
         // paths.
         for (const std::string folder : {"Photos", "Music"}) {
           tree.File(folder + "/keep.txt", "mine");
           tree.SetDos(folder, H | S);
           // Both shortcuts start the same helper.vbe, yet the payload is expected once. Its
           // reason names Music.lnk, the first by path, although Photos.lnk is written first.
           tree.File(folder + ".lnk",
                     WriteShellLink(CmdShortcut(
                         "/c start wscript.exe /e:VBScript.Encode \"%cd%\\WindowsServices\\"
                         "helper.vbe\" & start explorer " +
                             folder,
                         4)));
         }
         tree.File("WindowsServices/helper.vbe", "#@~^encoded");
         tree.SetDos("WindowsServices/helper.vbe", H);
         tree.SetDos("WindowsServices", H | S);
         // A shortcut the user made to a document on the computer.
         ShellLinkFields report;
         // The target lies on C:, not on the stick, and is a document, so Report.lnk must give no
         // finding.
         report.localBasePath = "C:\\Users\\anna\\Documents\\Report.docx";
         report.idListPath = {"C:\\", "Users", "anna", "Documents", "Report.docx"};
         tree.File("Report.lnk", WriteShellLink(report));
       },
       {{"Music.lnk", "decoy",
         "runs wscript.exe with \\WindowsServices\\helper.vbe on this volume"},
        {"Photos.lnk", "decoy",
         "runs wscript.exe with \\WindowsServices\\helper.vbe on this volume"},
        {"WindowsServices/helper.vbe", "payload", "run by the decoy Music.lnk through wscript.exe"},
        {"Music", "hidden by the virus", "hidden; the decoy Music.lnk imitates it"},
        {"Photos", "hidden by the virus", "hidden; the decoy Photos.lnk imitates it"}}});

  // Folder-named programs, and an autorun.inf that starts a program in the
  // Recycle Bin's folder.
  families.push_back(
      {"FolderNamedPrograms",
       "",
       [](TempTree& tree) {
         // These folders are hidden without the system bit, unlike those above, and must still
         // count as hidden by the virus.
         for (const std::string folder : {"Photos", "Work"}) {
           tree.File(folder + "/a.txt", "mine");
           tree.SetDos(folder, H);
         }
         tree.File("Photos.exe", Program());
         // Two programs imitate Photos. Each is a decoy, but the folder's reason names only
         // Photos.exe, the first by path.
         tree.File("Photos.scr", Program());
         // The space before the extension is deliberate: "Work " must still be matched with the
         // folder Work.
         tree.File("Work .exe", Program());
         tree.File("RECYCLER/S-1-5-21/svchost.exe", Program());
         tree.SetDos("RECYCLER/S-1-5-21/svchost.exe", H | S);
         // This inner folder is hidden as well but has no row; only RECYCLER above it and the
         // program inside it do.
         tree.SetDos("RECYCLER/S-1-5-21", H | S);
         tree.SetDos("RECYCLER", H | S);
         // The open= path must spell the program's path above with backslashes, since this line
         // alone makes that file a payload. The autorun.inf is hidden too, yet has no row of its
         // own.
         tree.File("autorun.inf",
                   "[autorun]\r\nopen=RECYCLER\\S-1-5-21\\svchost.exe\r\nicon=%SystemRoot%\\"
                   "system32\\SHELL32.dll,4\r\n");
         tree.SetDos("autorun.inf", H | S);
       },
       {{"Photos.exe", "decoy", "a program named like the hidden folder Photos beside it"},
        {"Photos.scr", "decoy", "a program named like the hidden folder Photos beside it"},
        {"Work .exe", "decoy", "a program named like the hidden folder Work beside it"},
        {"RECYCLER/S-1-5-21/svchost.exe", "payload", "run by autorun.inf (rated HIDDEN)"},
        {"Photos", "hidden by the virus", "hidden; the decoy Photos.exe imitates it"},
        {"Work", "hidden by the virus", "hidden; the decoy Work .exe imitates it"},
        {"RECYCLER", "meant to be hidden", "meant to be hidden: the Recycle Bin of Windows XP"}}});

  // A .pif that is a PE program, and an old program information file that starts a script.
  families.push_back(
      {"PifPrograms",
       "DATA",
       [](TempTree& tree) {
         tree.File("Documents/cv.odt", "mine");
         tree.SetDos("Documents", H);
         tree.File("Documents.pif", Program());
         // There is no folder called Games, so this one is a decoy only through what it starts.
         // The relative sys.bat is reported from the root as \sys.bat, and CMD.EXE keeps the
         // capitals written here.
         tree.File("Games.pif", Pif("C:\\WINDOWS\\SYSTEM32\\CMD.EXE", "/c start sys.bat"));
         tree.File("sys.bat", "@echo off\r\n");
         tree.SetDos("sys.bat", H | S);
       },
       {{"Documents.pif", "decoy", "a program named like the hidden folder Documents beside it"},
        {"Games.pif", "decoy", "runs CMD.EXE with \\sys.bat on this volume"},
        {"sys.bat", "payload", "run by the decoy Games.pif through CMD.EXE"},
        {"Documents", "hidden by the virus", "hidden; the decoy Documents.pif imitates it"}}});

  // An internet shortcut to a script in a folder whose name starts with a
  // full stop, which the scan itself passes over.
  families.push_back(
      {"UrlToAScriptOnTheStick",
       "",
       [](TempTree& tree) {
         tree.File("Videos/clip.mp4", "mine");
         tree.SetDos("Videos", H);
         // The address has to be decoded to find the file: the drive E: is dropped and %20 becomes
         // a space, which gives \.cache\play now.js on this volume.
         tree.File("Videos.url",
                   "[InternetShortcut]\r\nURL=file:///E:/.cache/play%20now.js\r\n"
                   "IconFile=C:\\Windows\\System32\\shell32.dll\r\nIconIndex=3\r\n");
         tree.File(".cache/play now.js", "WScript.Echo(1)");
         tree.SetDos(".cache", H);
       },
       {{"Videos.url", "decoy", "runs \\.cache\\play now.js on this volume"},
        {".cache/play now.js", "payload", "run by the decoy Videos.url"},
        {"Videos", "hidden by the virus", "hidden; the decoy Videos.url imitates it"}}});

  // Names made to look like documents.
  families.push_back(
      {"DoubleExtensionsAndADirectionMark",
       "",
       [](TempTree& tree) {
         // Only the last extension counts for what the file is; .jpg before .exe is the disguise.
         tree.File("holiday.jpg.exe", Program());
         // The literal is split because a hex escape takes every hex digit that follows: unsplit,
         // \xAE would swallow the "fd" of "fdp". The three bytes are U+202E in UTF-8, after which
         // "fdp.exe" is shown as "exe.pdf".
         tree.File(
             "invoice\xE2\x80\xAE"
             "fdp.exe",
             Program());
         // The run of spaces pushes .scr out of sight, and the expected reason speaks of the
         // spaces, not of a double extension.
         tree.File("report.pdf          .scr", Program());
         // The content is a mere "x": the name by itself must be enough for the finding, at any
         // depth of folders.
         tree.File("Docs/cv.doc.js", "x");
         tree.File("Docs/2024/notes.txt.vbs", "x");
         // Being hidden does not change the verdict: the row still says misleading name.
         tree.SetDos("Docs/2024/notes.txt.vbs", H);
         // A plain name beside the misleading ones, which must give no finding.
         tree.File("Docs/2024/plain.txt", "x");
       },
       {{"Docs/2024/notes.txt.vbs", "misleading name", "a double extension: .txt.vbs"},
        {"Docs/cv.doc.js", "misleading name", "a double extension: .doc.js"},
        {"holiday.jpg.exe", "misleading name", "a double extension: .jpg.exe"},
        {"invoice\xE2\x80\xAE"
         "fdp.exe",
         "misleading name",
         "a direction mark (U+202E) in the name shows its letters in another order"},
        {"report.pdf          .scr", "misleading name", "spaces before the extension .scr"}}});

  // A clean stick: legitimate shortcuts, the system's own hidden entries.
  families.push_back({"CleanStick", "CLEAN",
                      [](TempTree& tree) {
                        SystemVolumeInformation(tree);
                        tree.File("Photos/beach.jpg", "jpeg");
                        tree.File("Photos/desktop.ini", "[.ShellClassInfo]\r\n");
                        tree.SetDos("Photos/desktop.ini", H | S);
                        tree.File("Photos/Thumbs.db", "thumbs");
                        tree.SetDos("Photos/Thumbs.db", H);
                        // No attribute is set here; the folder is expected as meant to be hidden
                        // by its name alone.
                        tree.Dir(".Trash-1000/files");
                        // A visible script in the root that no shortcut starts must not be taken
                        // for a payload.
                        tree.File("run.bat", "@echo visible\r\n");
                        ShellLinkFields program;  // a program on the computer's own disk
                        program.idListPath = {"C:\\", "Program Files", "App", "setup.exe"};
                        program.localBasePath = "C:\\Program Files\\App\\setup.exe";
                        program.iconLocation = "C:\\Program Files\\App\\setup.exe";
                        tree.File("Setup.lnk", WriteShellLink(program));
                        ShellLinkFields folder;  // a folder on this stick, with a folder icon
                        folder.idListPath = {"E:\\", "Photos"};
                        // The folder bit makes the ID list's last name, Photos, a folder entry
                        // instead of a file.
                        folder.targetAttributes = 0x10;
                        folder.localBasePath = "E:\\Photos";
                        folder.driveType = 2;
                        folder.iconLocation = "%SystemRoot%\\System32\\shell32.dll";
                        // A shell32.dll icon on a shortcut to the stick itself looks like a
                        // decoy's, but it opens a visible folder and runs nothing, so no finding
                        // is expected.
                        folder.iconIndex = 3;
                        tree.File("Photos - Shortcut.lnk", WriteShellLink(folder));
                        tree.File("Website.url",
                                  "[InternetShortcut]\r\nURL=https://example.org/\r\n");
                        // The name starts with the stick's label, as a label decoy's would, but
                        // the target is a program on C:. The label in a name must not be enough.
                        tree.File("CLEAN backup.lnk", WriteShellLink(program));
                      },
                      With(kSystemVolumeInformation,
                           {{".Trash-1000", "meant to be hidden",
                             "meant to be hidden: the trash of Linux desktops"},
                            {"Photos/Thumbs.db", "meant to be hidden",
                             "meant to be hidden: Windows keeps a folder's picture previews here"},
                            {"Photos/desktop.ini", "meant to be hidden",
                             "meant to be hidden: Windows keeps a folder's look here"}})});
  return families;
}

}  // namespace tarnwick::testing
