<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>查找、检查并还原隐藏文件</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>发现 autorun.inf 文件！</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>发现以下 autorun.inf 文件：</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>所选 autorun.inf 的内容</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- 可见，普通文件</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- 隐藏，普通文件</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- 可见，运行 .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- 隐藏，运行 .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>无法取消隐藏所选的 autorun.inf！</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>确实要删除所选的 autorun.inf 文件吗？</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>无法删除所选的 autorun.inf！</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>已删除所选的 autorun.inf 文件。</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>已取消隐藏所有选定的文件。</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>部分选定的文件无法取消隐藏！</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>已删除所有选定的文件和文件夹。</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>部分选定的文件和文件夹无法删除！</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>诱饵</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>恶意程序</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>误导性名称</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>被病毒隐藏</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>本应隐藏</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>可疑</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>危险？</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>部分安全功能可能已禁用或未受监视</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>防火墙未受监视</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>保护较差</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>未受监视</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>未受安全中心保护</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>已还原</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>已是原样</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>已跳过（已不存在，或其名称已被其他项目占用）</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>已跳过（取消隐藏后已被更改）</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>已跳过（未记录：取消隐藏中途中断）</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>已跳过（无法读取或写入其属性）</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>没有可撤销的取消隐藏操作。</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>一个无法读取的 autorun.inf</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>一个未指定脚本的 autorun.inf</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>一个隐藏的 autorun.inf</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>一个指定了脚本的 autorun.inf</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>一个指定了脚本的隐藏 autorun.inf</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n 个诱饵快捷方式</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%3 上有 %1 和 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n 个恶意程序</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%1 上有 %n 个诱饵快捷方式</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%1 上有 %n 个恶意程序</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>根目录下未发现任何内容</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>已接入 %1 (%2)：%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>撤销上次取消隐藏：%1，已跳过 %n 个！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>已还原 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n 个隐藏项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1，%n 个已是原样</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>撤销上次取消隐藏：%1。</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>已跳过（由旧版本记录，缺少将其与使用同一 inode 的新项目区分开的信息）</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>已跳过（其名称现已被另一项目占用）</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>移入隔离区</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>列出时无法读取其标识，因此无法将它与其路径现在所指的项目区分开</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>已不存在、不是列出的项目，或无法读取其属性</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>无法写入其属性</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>无法记录其状态，因此其移动将无法撤销</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>无法写入日志，因此此更改将无法撤销</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>已移动，但无法去除其运行权限</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>无法创建隔离文件夹：已有同名项目</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>无法创建隔离文件夹：所有名称均已被占用</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>无法移动：%1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>无法打开卷的根目录：%1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>无法创建隔离文件夹：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n 个已移入隔离区</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n 个已取消隐藏</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>恢复：%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>恢复：%1，%2，%n 个失败！</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>撤销上次恢复：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>撤销上次恢复：%1，已跳过 %n 个！</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>无法在日志中记录其状态，因此此更改将无法撤销</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows 在此保存还原点和索引</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>Windows Vista 及更高版本的回收站</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>Windows XP 的回收站</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>Windows 98 的回收站</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows 在此保存文件夹的外观</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows 在此保存文件夹中图片的预览</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>DOS 启动文件</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>Windows 启动管理器</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>Windows 启动文件</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>Windows 页面文件</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>Windows 休眠文件</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>Windows 交换文件</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows 在此保存卷的存储设置</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows 搜索在此标识该卷</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>Linux 桌面的回收站</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS 在此保存文件系统事件日志</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>macOS 搜索索引</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>macOS 废纸篓</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS 在此保存临时文件</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS 在此保存文件的附加数据</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS 在此保存文件夹的外观</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>本应隐藏：%1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>与旁边的隐藏文件夹 %2 同名的%1</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>与旁边的隐藏文件 %2 同名的%1</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>与卷标 %2 同名的%1</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>带有文件夹图标 (%2, %3) 但目标不是文件夹的%1</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>带有驱动器图标 (%2, %3) 但目标不是文件夹的%1</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>已隐藏；诱饵 %1 冒充它</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>已隐藏；诱饵 %1 会打开它</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>用 %1 运行此卷上的 %2</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>运行此卷上的 %1</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>由诱饵 %1 通过 %2 运行</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>由诱饵 %1 运行</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>由 %1 运行（评级：%2）</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>卷根目录下的隐藏脚本</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>卷根目录下的隐藏程序</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>卷根目录下隐藏文件夹 %1 中的脚本</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>卷根目录下隐藏文件夹 %1 中的程序</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>名称中的方向标记 (%1) 使字母以另一种顺序显示</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>扩展名 %1 前有空格</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>扩展名 %1 前有句点</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>扩展名的句点后有空格</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>双重扩展名：%1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>Internet 快捷方式</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>Shell 命令文件</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>程序信息文件</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>已不存在、不是列出的项目，或无法删除</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>产品：</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>版权：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>文件夹 %1 的信息</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>文件 %1 的信息</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>系统文件</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>（已不存在）</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>快捷方式 (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>Internet 快捷方式 (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>Shell 命令文件 (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>程序信息文件 (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>判定：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>类型：%1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>目标：%1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>参数：%1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>工作目录：%1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>图标：%1，索引 %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>文件不完整或已损坏：仅显示能读取的部分。</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>快捷方式病毒检查结果</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>快捷方式病毒留下的内容：</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>所选结果</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>将诱饵和恶意程序移入隔离文件夹，并取消病毒所做的隐藏；会先显示计划，按 Ctrl+Z 可撤销</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>删除隔离区…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>删除隔离文件夹 %1 及其中的所有内容？此操作无法撤销。</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>隔离文件夹 %1 已删除。</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>无法删除隔离文件夹 %1，或未能全部删除！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>要扫描的驱动器：</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>排除系统文件</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>排除文件夹</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>仅可执行文件</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>仅扫描可执行文件（.exe、.dll、.drv 和 .sys）</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>安全中心警告</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>单击以查看 Windows 安全中心。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>中止扫描</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>已扫描：</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>隐藏文件：</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>系统文件：</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>取消隐藏所选的隐藏文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>删除所选文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>将扫描结果保存到文本文件。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>退出本程序</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>关闭此菜单</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1（已移除）</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>已不再挂载：无法扫描</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>挂载方式不列出隐藏项目：扫描无法看到它们</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>无法读取其挂载选项：隐藏项目可能不会列出</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>用户已中止扫描。</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>安全中心正常</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>在您点击“恢复”之前不会做任何更改；取消勾选应保持原样的项目：</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>将执行的操作</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>同时取消隐藏其他所有隐藏项目</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>扫描在此卷上找到的所有隐藏项目，但绝不包括本应隐藏的项目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>没有可存放日志的位置，因此未恢复任何内容：无法撤销的恢复不会开始！</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>无法写入日志 %1（%2），因此未恢复任何内容！</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>日志 %1 未能完整写入，因此本次恢复无法全部撤销！</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… 还有 %1 项</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>移动的项目将放入此卷上的隐藏文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>写入文件时出错</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>将逗号分隔列表另存为…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>没有文件管理器能够显示该文件夹</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>恶意程序：%1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 个文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>无法读取 %1 和 %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>%1 上的隐藏项目不会列出</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>%1 上的隐藏项目可能不会列出</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>无法列出 %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>无法读取 %1 的属性</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1：挂载方式不列出隐藏项目（hide_hid_files 或 nohidden）</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1：无法读取其挂载选项，隐藏项目可能不会列出</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>单击以查看检查结果</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… 还有 %1 项：单击查看全部</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>扫描无法读取的内容</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… 还有 %1 项</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>已略过 %n 个名称以句点开头的项目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1：已略过（名称以句点开头的项目均会略过）；未检查它及其下的任何内容</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>总体状况：</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>防火墙：</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>此计算机上所有防火墙的汇总</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>自动更新：</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>此计算机的自动更新设置</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>病毒防护：</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>此计算机上所有防病毒产品的汇总</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>间谍软件防护：</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>此计算机上所有反间谍软件产品的汇总</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Internet 设置：</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>限制此计算机各 Internet 区域中网站访问权限的设置</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>用户帐户控制：</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>此计算机的用户帐户控制 (UAC) 设置</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>安全中心服务：</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>此计算机上 WSC 服务的运行状态</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Windows 安全中心状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… 还有 %1 项</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>无法写入日志 %1（%2），因此本次取消隐藏无法撤销！</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>日志 %1 未能完整写入，因此本次取消隐藏无法全部撤销！</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>无法读取日志 %1（%2）！</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>日志 %1 已损坏（%2）；未还原任何内容！</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>已保留日志 %1：其中记录的项目均不在原处。</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>在 Tarnwick 中打开以查看其内容。</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>在 Tarnwick 中打开</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick：正在监视驱动器</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>查找、检查并还原隐藏文件</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>扫描结果</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>上次扫描发现的隐藏项目。红色行是系统文件，蓝色行是文件夹。按 Delete 删除所选项目，按菜单键打开行菜单。</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>要扫描的驱动器</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>选择要扫描的驱动器；按 Enter 开始扫描。</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>选择列表中的所有驱动器。</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>扫描时跳过带有系统属性的文件。</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>扫描时跳过文件夹。</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>行菜单</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>发现的 autorun.inf 文件</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>每个文件及其大小和评级；方块的颜色表示评级。</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>所选 autorun.inf 的内容</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>取消隐藏所选的 autorun.inf 文件</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>删除所选的 autorun.inf 文件</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Windows 安全中心</translation>
    </message>
</context>
</TS>
