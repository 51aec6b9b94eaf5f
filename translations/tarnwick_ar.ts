<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>يعثر على الملفات المخفية ويفحصها ويستعيدها</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>عُثر على ملفات autorun.inf!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>عُثر على ملفات autorun.inf التالية:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>محتوى autorun.inf المحدد</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- ظاهر، ملف عادي</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- مخفي، ملف عادي</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- ظاهر، يشغّل ‎.bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- مخفي، يشغّل ‎.bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>تعذّر إظهار ملف autorun.inf المحدد!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>هل تريد بالتأكيد حذف ملف autorun.inf المحدد؟</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>تعذّر حذف ملف autorun.inf المحدد!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>حُذف ملف autorun.inf المحدد.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>أُظهرت كل الملفات المحددة.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>تعذّر إظهار بعض الملفات المحددة!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>حُذفت كل الملفات والمجلدات المحددة.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>تعذّر حذف بعض الملفات والمجلدات المحددة!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>طُعم</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>حمولة ضارة</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>اسم مضلِّل</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>أخفاه الفيروس</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>مخفي عن قصد</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>مريب</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>خطير؟</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>قد يكون بعض الحماية معطّلًا أو غير مراقَب</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>جدار الحماية غير مراقَب</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>حماية ضعيفة</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>غير مراقَب</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>غير محمي بمركز الأمان</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>استُعيد</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>كان كما كان من قبل</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>تُخطّي (لم يعد موجودًا أو يحمل اسمه عنصر آخر)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>تُخطّي (تغيّر بعد الإظهار)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>تُخطّي (غير مسجَّل: انقطع الإظهار)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>تُخطّي (تعذّرت قراءة سماته أو كتابتها)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>تُخطّي</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>لا يوجد إظهار للتراجع عنه.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>ملف autorun.inf تتعذّر قراءته</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>ملف autorun.inf لا يذكر أي سكربت</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>ملف autorun.inf مخفي</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>ملف autorun.inf يذكر سكربتًا</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>ملف autorun.inf مخفي يذكر سكربتًا</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n اختصار طُعم</numerusform>
            <numerusform>%n اختصار طُعم</numerusform>
            <numerusform>%n اختصار طُعم</numerusform>
            <numerusform>%n اختصارات طُعم</numerusform>
            <numerusform>%n اختصارًا طُعمًا</numerusform>
            <numerusform>%n اختصار طُعم</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 و%2 على %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n حمولة ضارة</numerusform>
            <numerusform>%n حمولة ضارة</numerusform>
            <numerusform>%n حمولة ضارة</numerusform>
            <numerusform>%n حمولات ضارة</numerusform>
            <numerusform>%n حمولة ضارة</numerusform>
            <numerusform>%n حمولة ضارة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n اختصار طُعم على %1</numerusform>
            <numerusform>%n اختصار طُعم على %1</numerusform>
            <numerusform>%n اختصار طُعم على %1</numerusform>
            <numerusform>%n اختصارات طُعم على %1</numerusform>
            <numerusform>%n اختصارًا طُعمًا على %1</numerusform>
            <numerusform>%n اختصار طُعم على %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n حمولة ضارة على %1</numerusform>
            <numerusform>%n حمولة ضارة على %1</numerusform>
            <numerusform>%n حمولة ضارة على %1</numerusform>
            <numerusform>%n حمولات ضارة على %1</numerusform>
            <numerusform>%n حمولة ضارة على %1</numerusform>
            <numerusform>%n حمولة ضارة على %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>لم يُعثر على شيء في جذره</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>وصل %1 (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر إظهار: %1، وتُخطّي %n!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>استُعيد %n</numerusform>
            <numerusform>استُعيد %n</numerusform>
            <numerusform>استُعيد %n</numerusform>
            <numerusform>استُعيد %n</numerusform>
            <numerusform>استُعيد %n</numerusform>
            <numerusform>استُعيد %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n عنصر مخفي</numerusform>
            <numerusform>%n عنصر مخفي</numerusform>
            <numerusform>%n عنصر مخفي</numerusform>
            <numerusform>%n عناصر مخفية</numerusform>
            <numerusform>%n عنصرًا مخفيًا</numerusform>
            <numerusform>%n عنصر مخفي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
            <numerusform>%1، و%n كان كما كان من قبل</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>التراجع عن آخر إظهار: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>تُخطّي (سجّله إصدار أقدم دون ما يميّزه عن عنصر جديد يحمل رقم inode نفسه)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>تُخطّي (عنصر آخر يحمل اسمه الآن)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>نقل إلى الحجر</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>تركه كما هو</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>تعذّرت قراءة هويته عند إدراجه، فلا يمكن تمييزه عمّا يشير إليه مساره الآن</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>اختفى، أو ليس العنصر المُدرج، أو تتعذّر قراءة سماته</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>تعذّرت كتابة سماته</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>تعذّر تسجيل حالته، فلن يمكن التراجع عن نقله</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>تعذّرت كتابة السجل، فلن يمكن التراجع عن هذا التغيير</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>نُقل، لكن تعذّر نزع إذن تشغيله</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>تعذّر إنشاء مجلد الحجر: يوجد عنصر بالاسم نفسه</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>تعذّر إنشاء مجلد الحجر: كل الأسماء مأخوذة</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>تعذّر نقله: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>تعذّر فتح جذر وحدة التخزين: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>تعذّر إنشاء مجلد الحجر: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
            <numerusform>نُقل إلى الحجر: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>أُظهر: %n</numerusform>
            <numerusform>أُظهر: %n</numerusform>
            <numerusform>أُظهر: %n</numerusform>
            <numerusform>أُظهر: %n</numerusform>
            <numerusform>أُظهر: %n</numerusform>
            <numerusform>أُظهر: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>الاستعادة: %1، %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
            <numerusform>الاستعادة: %1، %2، فشل: %n!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>التراجع عن آخر استعادة: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
            <numerusform>التراجع عن آخر استعادة: %1، وتُخطّي %n!</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>تعذّر تسجيل حالته في السجل، فلن يمكن التراجع عن هذا التغيير</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>يحفظ Windows هنا نقاط الاستعادة والفهرس</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>سلة محذوفات Windows Vista وما بعده</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>سلة محذوفات Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>سلة محذوفات Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>يحفظ Windows هنا مظهر المجلد</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>يحفظ Windows هنا معاينات صور المجلد</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>ملف من ملفات إقلاع DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>مدير إقلاع Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>ملف من ملفات إقلاع Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>ملف ترحيل الصفحات في Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>ملف الإسبات في Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>ملف التبديل في Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>يحفظ Windows هنا إعدادات التخزين الخاصة بوحدة التخزين</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>يحدّد بحث Windows هنا هوية وحدة التخزين</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>سلة المهملات في أسطح مكتب Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>يحفظ macOS هنا سجل أحداث نظام الملفات</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>فهرس البحث في macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>سلة المهملات في macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>يحفظ macOS هنا الملفات المؤقتة</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>يحفظ macOS هنا البيانات الإضافية للملف</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>يحفظ macOS هنا مظهر المجلد</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>مخفي عن قصد: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 يحمل اسم المجلد المخفي %2 المجاور له</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 يحمل اسم الملف المخفي %2 المجاور له</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 يحمل اسم تسمية وحدة التخزين %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 بأيقونة مجلد (%2، %3) لكن هدفه ليس مجلدًا</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 بأيقونة محرك أقراص (%2، %3) لكن هدفه ليس مجلدًا</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>مخفي؛ الطُعم %1 يقلّده</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>مخفي؛ الطُعم %1 يفتحه</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>يشغّل %2 على وحدة التخزين هذه بواسطة %1</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>يشغّل %1 على وحدة التخزين هذه</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>يشغّله الطُعم %1 بواسطة %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>يشغّله الطُعم %1</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>يشغّله %1 (التقييم: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>نص برمجي مخفي في جذر وحدة التخزين</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>برنامج مخفي في جذر وحدة التخزين</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>نص برمجي في المجلد المخفي %1 في جذر وحدة التخزين</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>برنامج في المجلد المخفي %1 في جذر وحدة التخزين</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>علامة اتجاه (%1) في الاسم تعرض حروفه بترتيب آخر</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>مسافات قبل الامتداد %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>نقاط قبل الامتداد %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>مسافات بعد نقطة الامتداد</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>امتداد مزدوج: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>اختصار إنترنت</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>ملف أوامر shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>ملف معلومات برنامج</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>اختفى، أو ليس العنصر المُدرج، أو تعذّر حذفه</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>الإنشاء:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>التعديل:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>السمات:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>المنتج:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>حقوق النشر:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>معلومات المجلد %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>معلومات الملف %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>ملف نظام</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(لم يعد موجودًا)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>اختصار (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>اختصار إنترنت (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>ملف أوامر shell ‏(.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>ملف معلومات برنامج (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>العنصر: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>الحكم: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>السبب: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>النوع: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>الهدف: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>الوسائط: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>مجلد العمل: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>الأيقونة: %1، الفهرس %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>الملف مبتور أو تالف: يُعرض ما أمكنت قراءته.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>نتائج فحص فيروس الاختصارات</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>ما تركه فيروس الاختصارات:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>الحكم</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>النتيجة المحددة</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>معلومات الملف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>استعادة…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>ينقل الطُعوم والحمولات الضارة إلى مجلد حجر ويُظهر ما أخفاه الفيروس؛ تُعرض الخطة أولًا، ويتراجع Ctrl+Z عنها</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>حذف الحجر…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>حذف مجلد الحجر %1 وكل ما فيه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>حُذف مجلد الحجر %1.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>تعذّر حذف مجلد الحجر %1، أو حذفه كله!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>اختر الأقراص لفحصها:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>دون ملفات النظام</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>دون المجلدات</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>التنفيذية فقط</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>يفحص الملفات التنفيذية فقط (.exe و.dll و.drv و.sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>تحذير مركز الأمان</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>انقر لفحص مركز أمان Windows.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>بدء الفحص</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>إيقاف الفحص</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>المفحوصة:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>المخفية:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>ملفات النظام:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>المجلدات:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>إظهار الملفات المخفية المحددة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>حذف الملفات المحددة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>حفظ نتيجة الفحص في ملف نصي.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>الخروج من البرنامج</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>معلومات الملف</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>إغلاق هذه القائمة</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (أُزيل)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>لم يعد موصولًا: لا يمكن فحصه</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>موصول بطريقة لا تُسرد فيها العناصر المخفية: لا يراها الفحص</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>تتعذّر قراءة خيارات وصله: قد لا تُسرد العناصر المخفية</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>أوقف المستخدم الفحص.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>مركز الأمان سليم</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>لا يتغيّر شيء حتى تنقر استعادة؛ ألغِ تحديد ما يجب أن يبقى كما هو:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>ما سيحدث</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>أظهِر أيضًا كل العناصر المخفية الأخرى</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>كل عنصر مخفي وجده الفحص على وحدة التخزين هذه، لكن ليس أبدًا ما يُقصد إخفاؤه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>لا مكان للسجل، فلم يُستعد شيء: لا تبدأ استعادة لا يمكن التراجع عنها!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>تتعذّر كتابة السجل %1 (%2)، فلم يُستعد شيء!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>تعذّرت كتابة السجل %1 حتى نهايته، فلا يمكن التراجع عن هذه الاستعادة كلها!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… و%1 غيرها</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>ما يُنقل يذهب إلى المجلد المخفي %1 على وحدة التخزين.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>حفظ القائمة المفصولة بفواصل باسم…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد الحاوي</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>لم يتمكن أي مدير ملفات من عرض المجلد</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>حمولة ضارة: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>التعديل</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>تعذّرت قراءة %1 و%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>لا تُسرد العناصر المخفية على %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>قد لا تُسرد العناصر المخفية على %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>تتعذّر قراءة محتوى %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>تتعذّر قراءة سمات %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: موصول بطريقة لا تُسرد فيها العناصر المخفية (hide_hid_files أو nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: تتعذّر قراءة خيارات وصله، فقد لا تُسرد العناصر المخفية</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>انقر لمراجعة النتائج</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… و%1 غيرها: انقر لرؤيتها كلها</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>ما تعذّر على الفحص قراءته</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… و%1 غيرها</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
            <numerusform>تُخطّي %n عنصر يبدأ اسمه بنقطة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: تُخطّي، مثل كل اسم يبدأ بنقطة؛ ولم يُفحص هو ولا شيء بداخله</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>الحالة العامة:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>جدار الحماية:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>مجموع جدران الحماية على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>التحديث التلقائي:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>إعدادات التحديث التلقائي لهذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>مكافحة الفيروسات:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>مجموع برامج مكافحة الفيروسات على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>مكافحة التجسس:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>مجموع برامج مكافحة التجسس على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>إعدادات الإنترنت:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>الإعدادات التي تقيّد وصول مواقع الويب في كل منطقة إنترنت على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>التحكم بحساب المستخدم:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>إعدادات التحكم بحساب المستخدم (UAC) لهذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>خدمة مركز الأمان:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>حالة تشغيل خدمة WSC على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>حالة مركز أمان Windows</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>تتعذّر الكتابة في %1</translation>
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
        <translation>… و%1 غيرها</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>تتعذّر كتابة السجل %1 (%2)، فلا يمكن التراجع عن هذا الإظهار!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>تعذّرت كتابة السجل %1 حتى نهايته، فلا يمكن التراجع عن هذا الإظهار كله!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>تتعذّر قراءة السجل %1 (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>السجل %1 تالف (%2)؛ لم يُستعَد شيء!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>أُبقي على السجل %1: لم يوجد أي عنصر مذكور فيه في مكانه.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>افتحه في Tarnwick لترى محتواه.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>فتح في Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: يراقب وصل الأقراص</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>يعثر على الملفات المخفية ويفحصها ويستعيدها</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>نتائج الفحص</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>العناصر المخفية التي وجدها آخر فحص. الصفوف الحمراء ملفات نظام والزرقاء مجلدات. يحذف مفتاح Delete العناصر المحددة، ويفتح مفتاح القائمة قائمة الصف.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>الأقراص المراد فحصها</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>اختر الأقراص لفحصها؛ يبدأ مفتاح Enter الفحص.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>يحدد كل الأقراص في القائمة.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>يستبعد من الفحص الملفات التي تحمل سمة النظام.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>يستبعد المجلدات من الفحص.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>قائمة الصف</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>ملفات autorun.inf التي عُثر عليها</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>كل ملف مع حجمه وتقييمه؛ لون المربع هو تقييمه.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>محتوى autorun.inf المحدد</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>إظهار ملف autorun.inf المحدد</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>حذف ملف autorun.inf المحدد</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>مركز أمان Windows</translation>
    </message>
</context>
</TS>
