<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CoreTexts</name>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n decoy shortcut</numerusform>
            <numerusform>%n decoy shortcuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n payload</numerusform>
            <numerusform>%n payloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n decoy shortcut on %1</numerusform>
            <numerusform>%n decoy shortcuts on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n payload on %1</numerusform>
            <numerusform>%n payloads on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Undo of the last Unhide: %1, %n skipped!</numerusform>
            <numerusform>Undo of the last Unhide: %1, %n skipped!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n restored</numerusform>
            <numerusform>%n restored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n hidden entry</numerusform>
            <numerusform>%n hidden entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n already as before</numerusform>
            <numerusform>%1, %n already as before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n moved to the quarantine</numerusform>
            <numerusform>%n moved to the quarantine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n unhidden</numerusform>
            <numerusform>%n unhidden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>Restore: %1, %2, %n failed!</numerusform>
            <numerusform>Restore: %1, %2, %n failed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Undo of the last Restore: %1, %n skipped!</numerusform>
            <numerusform>Undo of the last Restore: %1, %n skipped!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>%n entry whose name begins with a full stop passed over</numerusform>
            <numerusform>%n entries whose names begin with a full stop passed over</numerusform>
        </translation>
    </message>
</context>
</TS>
