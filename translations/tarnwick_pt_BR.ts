<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already as before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %n restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is changed here: the findings are for you to judge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
