<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>छिपी फ़ाइलें ढूँढता, जाँचता और लौटाता है</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>autorun.inf फ़ाइलें मिलीं!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>ये autorun.inf फ़ाइलें मिलीं:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>चुनी गई autorun.inf की सामग्री</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- दृश्य, सामान्य फ़ाइल</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- छिपी, सामान्य फ़ाइल</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- दृश्य, .bat/.vbs चलाती</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- छिपी, .bat/.vbs चलाती</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>चुनी गई autorun.inf को दिखाया नहीं जा सका!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>क्या आप वाकई चुनी गई autorun.inf फ़ाइल हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>चुनी गई autorun.inf हटाई नहीं जा सकी!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>चुनी गई autorun.inf फ़ाइल हटा दी गई।</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>सभी चुनी गई फ़ाइलें दिखा दी गईं।</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>सभी चुनी गई फ़ाइलें दिखाई नहीं जा सकीं!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>सभी चुनी गई फ़ाइलें और फ़ोल्डर हटा दिए गए।</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>सभी चुनी गई फ़ाइलें और फ़ोल्डर हटाए नहीं जा सके!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>नकली चारा</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>हानिकारक प्रोग्राम</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>भ्रामक नाम</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>वायरस ने छिपाया</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>जानबूझकर छिपा</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>छिपा</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>संदिग्ध</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>ख़तरनाक?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>अच्छा</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>कमज़ोर</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>कुछ सुरक्षा बंद हो सकती है या उस पर निगरानी नहीं है</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>फ़ायरवॉल पर निगरानी नहीं है</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>कमज़ोर सुरक्षा</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>निगरानी नहीं</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>चल रही है</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>सुरक्षा केंद्र से सुरक्षित नहीं</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>पुनर्स्थापित</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>पहले जैसा ही था</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>छोड़ा गया (अब मौजूद नहीं, या उसके नाम से कोई और प्रविष्टि है)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>छोड़ा गया (दिखाने के बाद बदल गया)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>छोड़ा गया (दर्ज नहीं: दिखाना बीच में रुक गया)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>छोड़ा गया (इसकी विशेषताएँ पढ़ी या लिखी नहीं जा सकीं)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>छोड़ा गया</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>पूर्ववत करने के लिए कोई &quot;दिखाएँ&quot; नहीं है।</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>एक autorun.inf जो पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>एक autorun.inf जिसमें कोई स्क्रिप्ट नहीं</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>एक छिपी autorun.inf</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>एक autorun.inf जिसमें स्क्रिप्ट है</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>एक छिपी autorun.inf जिसमें स्क्रिप्ट है</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n नकली शॉर्टकट</numerusform>
            <numerusform>%n नकली शॉर्टकट</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%3 पर %1 और %2</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n हानिकारक प्रोग्राम</numerusform>
            <numerusform>%n हानिकारक प्रोग्राम</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%1 पर %n नकली शॉर्टकट</numerusform>
            <numerusform>%1 पर %n नकली शॉर्टकट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%1 पर %n हानिकारक प्रोग्राम</numerusform>
            <numerusform>%1 पर %n हानिकारक प्रोग्राम</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>इसके रूट में कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>%1 (%2) जुड़ा: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>पिछला &quot;दिखाएँ&quot; पूर्ववत: %1, %n छोड़ा गया!</numerusform>
            <numerusform>पिछला &quot;दिखाएँ&quot; पूर्ववत: %1, %n छोड़े गए!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n पुनर्स्थापित</numerusform>
            <numerusform>%n पुनर्स्थापित</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n छिपी प्रविष्टि</numerusform>
            <numerusform>%n छिपी प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n पहले जैसा ही था</numerusform>
            <numerusform>%1, %n पहले जैसे ही थे</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>पिछला &quot;दिखाएँ&quot; पूर्ववत: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>छोड़ा गया (पुराने संस्करण ने दर्ज किया, उसी inode वाली नई प्रविष्टि से इसे अलग बताने वाली जानकारी के बिना)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>छोड़ा गया (अब किसी दूसरी प्रविष्टि का यही नाम है)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>क्वारंटीन में ले जाएँ</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>जैसा है वैसा छोड़ें</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>सूची बनाते समय इसकी पहचान पढ़ी नहीं जा सकी, इसलिए इसे उससे अलग नहीं बताया जा सकता जिसे इसका पथ अब दर्शाता है</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>गायब है, सूची वाली प्रविष्टि नहीं है, या इसकी विशेषताएँ पढ़ी नहीं जा सकतीं</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>इसकी विशेषताएँ लिखी नहीं जा सकीं</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>इसकी स्थिति दर्ज नहीं हो सकी, इसलिए इसे ले जाना पूर्ववत नहीं हो सकता</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>जर्नल लिखा नहीं जा सका, इसलिए यह बदलाव पूर्ववत नहीं हो सकता</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>ले जाया गया, पर इसकी चलने की अनुमति हटाई नहीं जा सकी</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>क्वारंटीन फ़ोल्डर बनाया नहीं जा सका: उस नाम की प्रविष्टि पहले से है</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>क्वारंटीन फ़ोल्डर बनाया नहीं जा सका: सभी नाम पहले से लिए जा चुके हैं</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>ले जाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>वॉल्यूम का रूट खोला नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>क्वारंटीन फ़ोल्डर बनाया नहीं जा सका: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n क्वारंटीन में ले जाया गया</numerusform>
            <numerusform>%n क्वारंटीन में ले जाए गए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n दिखाया गया</numerusform>
            <numerusform>%n दिखाए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>पुनर्स्थापना: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>पुनर्स्थापना: %1, %2, %n विफल!</numerusform>
            <numerusform>पुनर्स्थापना: %1, %2, %n विफल!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>पिछला &quot;पुनर्स्थापित करें&quot; पूर्ववत: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>पिछला &quot;पुनर्स्थापित करें&quot; पूर्ववत: %1, %n छोड़ा गया!</numerusform>
            <numerusform>पिछला &quot;पुनर्स्थापित करें&quot; पूर्ववत: %1, %n छोड़े गए!</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>इसकी स्थिति जर्नल में दर्ज नहीं हो सकी, इसलिए यह बदलाव पूर्ववत नहीं हो सकता</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows यहाँ रिस्टोर पॉइंट और इंडेक्स रखता है</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>Windows Vista और बाद के संस्करणों का रीसायकल बिन</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>Windows XP का रीसायकल बिन</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>Windows 98 का रीसायकल बिन</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows यहाँ फ़ोल्डर का रूप-रंग रखता है</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows यहाँ फ़ोल्डर की तस्वीरों के प्रीव्यू रखता है</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>DOS बूट की एक फ़ाइल</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>Windows बूट मैनेजर</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>Windows बूट की एक फ़ाइल</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>Windows की पेज फ़ाइल</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>Windows की हाइबरनेशन फ़ाइल</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>Windows की स्वैप फ़ाइल</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows यहाँ वॉल्यूम की स्टोरेज सेटिंग्स रखता है</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows Search यहाँ वॉल्यूम की पहचान रखता है</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>Linux डेस्कटॉप का ट्रैश</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS यहाँ फ़ाइल सिस्टम की घटनाओं का लॉग रखता है</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>macOS का सर्च इंडेक्स</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>macOS का ट्रैश</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS यहाँ अस्थायी फ़ाइलें रखता है</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS यहाँ फ़ाइल का अतिरिक्त डेटा रखता है</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS यहाँ फ़ोल्डर का रूप-रंग रखता है</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>जानबूझकर छिपा: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1, जिसका नाम बगल के छिपे फ़ोल्डर %2 जैसा है</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1, जिसका नाम बगल की छिपी फ़ाइल %2 जैसा है</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1, जिसका नाम वॉल्यूम लेबल %2 जैसा है</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1, जिस पर फ़ोल्डर का आइकन (%2, %3) है, पर जिसका लक्ष्य फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1, जिस पर ड्राइव का आइकन (%2, %3) है, पर जिसका लक्ष्य फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>छिपा हुआ; नकली चारा %1 इसकी नकल करता है</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>छिपा हुआ; नकली चारा %1 इसे खोलता है</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>इस वॉल्यूम पर %2 को %1 से चलाता है</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>इस वॉल्यूम पर %1 को चलाता है</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>नकली चारा %1 इसे %2 के ज़रिए चलाता है</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>नकली चारा %1 इसे चलाता है</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>%1 इसे चलाता है (रेटिंग: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>वॉल्यूम के रूट में एक छिपी स्क्रिप्ट</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>वॉल्यूम के रूट में एक छिपा प्रोग्राम</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>वॉल्यूम के रूट के छिपे फ़ोल्डर %1 में एक स्क्रिप्ट</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>वॉल्यूम के रूट के छिपे फ़ोल्डर %1 में एक प्रोग्राम</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>नाम में दिशा चिह्न (%1) इसके अक्षरों को दूसरे क्रम में दिखाता है</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>एक्सटेंशन %1 से पहले स्पेस</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>एक्सटेंशन %1 से पहले बिंदु</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>एक्सटेंशन के बिंदु के बाद स्पेस</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>दोहरा एक्सटेंशन: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>एक शॉर्टकट</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>एक इंटरनेट शॉर्टकट</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>एक शेल कमांड फ़ाइल</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>एक प्रोग्राम जानकारी फ़ाइल</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>एक प्रोग्राम</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>गायब है, सूची वाली प्रविष्टि नहीं है, या इसे हटाया नहीं जा सका</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>फ़ाइल नाम:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>बनाई गई:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>बदली गई:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>विशेषताएँ:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>उत्पाद:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>कॉपीराइट:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>संस्करण:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>फ़ोल्डर %1 की जानकारी</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>फ़ाइल %1 की जानकारी</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>छिपी</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>सिस्टम फ़ाइल</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>केवल पढ़ने योग्य</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(अब मौजूद नहीं)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>शॉर्टकट (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>इंटरनेट शॉर्टकट (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>शेल कमांड फ़ाइल (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>प्रोग्राम जानकारी फ़ाइल (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>प्रोग्राम</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>निर्णय: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>कारण: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>प्रकार: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>लक्ष्य: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>तर्क: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>कार्य फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>आइकन: %1, क्रमांक %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>फ़ाइल अधूरी या ख़राब है: जितना पढ़ा जा सका, वह दिखाया गया है।</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>शॉर्टकट वायरस के निशान</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>शॉर्टकट वायरस ने क्या छोड़ा:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>प्रविष्टि</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>निर्णय</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>निशान</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>चुना गया निशान</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>फ़ाइल जानकारी</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>पुनर्स्थापित करें…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>नकली चारे और हानिकारक प्रोग्राम क्वारंटीन फ़ोल्डर में ले जाता है और वायरस ने जो छिपाया उसे दिखाता है; पहले योजना दिखती है, और Ctrl+Z इसे पूर्ववत करता है</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>क्वारंटीन हटाएँ…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>क्वारंटीन फ़ोल्डर %1 और उसमें मौजूद सब कुछ हटाएँ? इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>क्वारंटीन फ़ोल्डर %1 हटा दिया गया।</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>क्वारंटीन फ़ोल्डर %1 हटाया नहीं जा सका, या पूरा नहीं!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>स्कैन हेतु ड्राइव चुनें:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>सिस्टम फ़ाइलें नहीं</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>फ़ोल्डर नहीं</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>केवल प्रोग्राम</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>केवल निष्पादन योग्य फ़ाइलें स्कैन करता है (.exe, .dll, .drv और .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>सुरक्षा केंद्र चेतावनी</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Windows सुरक्षा केंद्र देखने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>स्कैन</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>स्कैन शुरू करें</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>स्कैन रोकें</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>स्कैन हुईं:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>छिपी फ़ाइलें:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>सिस्टम फ़ाइलें:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>चुनी गई छिपी फ़ाइलें दिखाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>चुनी गई फ़ाइलें हटाएँ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>स्कैन का परिणाम टेक्स्ट फ़ाइल में सहेजें।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>इस प्रोग्राम से बाहर निकलें</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>फ़ाइल जानकारी</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>यह मेनू बंद करें</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (हटाई गई)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>अब माउंट नहीं है: स्कैन नहीं हो सकता</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>इस तरह माउंट है कि छिपी प्रविष्टियाँ सूची में नहीं आतीं: स्कैन उन्हें नहीं देख सकता</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>इसके माउंट विकल्प पढ़े नहीं जा सकते: छिपी प्रविष्टियाँ शायद सूची में न आएँ</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>उपयोगकर्ता ने स्कैन रोक दिया।</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>सुरक्षा केंद्र ठीक</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;हाँ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;नहीं</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>पुनर्स्थापित करें दबाने तक कुछ नहीं बदलता; जो जैसा है वैसा रहना चाहिए, उसका निशान हटाएँ:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>प्रविष्टि</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>क्या होगा</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>क्यों</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>योजना</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>बाकी सभी छिपी प्रविष्टियाँ भी दिखाएँ</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>इस वॉल्यूम पर स्कैन में मिली हर छिपी प्रविष्टि, पर कभी वह नहीं जिसे छिपा रहना ही चाहिए</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>जर्नल के लिए कोई जगह नहीं है, इसलिए कुछ भी पुनर्स्थापित नहीं हुआ: जो पुनर्स्थापना पूर्ववत न हो सके, वह शुरू नहीं की जाती!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>जर्नल %1 लिखा नहीं जा सका (%2), इसलिए कुछ भी पुनर्स्थापित नहीं हुआ!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>जर्नल %1 अंत तक लिखा नहीं जा सका, इसलिए यह पूरी पुनर्स्थापना पूर्ववत नहीं हो सकती!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… और %1</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>जो ले जाया जाता है, वह वॉल्यूम पर छिपे फ़ोल्डर %1 में जाता है।</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>फ़ाइल &quot;%1&quot; नहीं बनाई जा सकी। %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>फ़ाइल लिखने में त्रुटि</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>अल्पविराम से अलग सूची इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>टेक्स्ट फ़ाइलें (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>पथ कॉपी करें</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>कोई भी फ़ाइल प्रबंधक फ़ोल्डर नहीं दिखा सका</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>हानिकारक प्रोग्राम: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>बदली गई</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n फ़ोल्डर</numerusform>
            <numerusform>%n फ़ोल्डर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n प्रविष्टि</numerusform>
            <numerusform>%n प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>%1 और %2 पढ़े नहीं जा सके</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>%1 पर छिपी प्रविष्टियाँ सूची में नहीं आतीं</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>%1 पर छिपी प्रविष्टियाँ शायद सूची में न आएँ</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>%1 की सूची नहीं बन सकी</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>%1 की विशेषताएँ पढ़ी नहीं जा सकीं</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: इस तरह माउंट है कि छिपी प्रविष्टियाँ सूची में नहीं आतीं (hide_hid_files या nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: इसके माउंट विकल्प पढ़े नहीं जा सकते, इसलिए छिपी प्रविष्टियाँ शायद सूची में न आएँ</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>निशान देखने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… और %1: सब देखने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>जो स्कैन पढ़ नहीं सका</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… और %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>पूर्ण विराम से शुरू होने वाले नाम की %n प्रविष्टि छोड़ी गई</numerusform>
            <numerusform>पूर्ण विराम से शुरू होने वाले नामों की %n प्रविष्टियाँ छोड़ी गईं</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: छोड़ा गया, जैसे पूर्ण विराम से शुरू होने वाला हर नाम; न इसे और न इसके भीतर कुछ जाँचा गया</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>कुल स्थिति:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>फ़ायरवॉल:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>इस कंप्यूटर के सभी फ़ायरवॉल का सार</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>स्वचालित अपडेट:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>इस कंप्यूटर की स्वचालित अपडेट सेटिंग</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>एंटीवायरस:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>इस कंप्यूटर के सभी एंटीवायरस का सार</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>एंटी-स्पाइवेयर:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>इस कंप्यूटर के सभी एंटी-स्पाइवेयर का सार</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>इंटरनेट सेटिंग:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>इस कंप्यूटर के हर इंटरनेट क्षेत्र में वेबसाइटों की पहुँच सीमित करने वाली सेटिंग</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>उपयोगकर्ता खाता नियंत्रण:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>इस कंप्यूटर की उपयोगकर्ता खाता नियंत्रण (UAC) सेटिंग</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>सुरक्षा केंद्र सेवा:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>इस कंप्यूटर पर WSC सेवा की स्थिति</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Windows सुरक्षा केंद्र की स्थिति</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 में लिखा नहीं जा सका</translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… और %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>जर्नल %1 लिखा नहीं जा सका (%2), इसलिए यह &quot;दिखाएँ&quot; पूर्ववत नहीं हो सकता!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>जर्नल %1 पूरा लिखा नहीं जा सका, इसलिए यह &quot;दिखाएँ&quot; पूरा पूर्ववत नहीं हो सकता!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>जर्नल %1 पढ़ा नहीं जा सका (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>जर्नल %1 ख़राब है (%2); कुछ भी पुनर्स्थापित नहीं हुआ!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>जर्नल %1 रखा गया: इसमें दर्ज कोई प्रविष्टि अपनी जगह नहीं मिली।</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>इसमें क्या है, यह देखने के लिए इसे Tarnwick में खोलें।</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Tarnwick में खोलें</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: ड्राइव पर नज़र रख रहा है</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>छिपी फ़ाइलें ढूँढता, जाँचता और लौटाता है</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>स्कैन परिणाम</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>पिछले स्कैन में मिली छिपी प्रविष्टियाँ। लाल पंक्तियाँ सिस्टम फ़ाइलें हैं, नीली फ़ोल्डर। Delete चुनी गई प्रविष्टियाँ हटाता है, मेनू कुंजी पंक्ति का मेनू खोलती है।</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>स्कैन के लिए ड्राइव</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>स्कैन के लिए ड्राइव चुनें; Enter स्कैन शुरू करता है।</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>सूची की सभी ड्राइव चुनता है।</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>सिस्टम विशेषता वाली फ़ाइलों को स्कैन से बाहर रखता है।</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>फ़ोल्डरों को स्कैन से बाहर रखता है।</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>पंक्ति मेनू</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>मिली autorun.inf फ़ाइलें</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>हर फ़ाइल अपने आकार और रेटिंग के साथ; वर्ग का रंग उसकी रेटिंग है।</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>चुनी गई autorun.inf की सामग्री</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>चुनी गई autorun.inf फ़ाइल दिखाएँ</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>चुनी गई autorun.inf फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Windows सुरक्षा केंद्र</translation>
    </message>
</context>
</TS>
