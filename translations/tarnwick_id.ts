<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Cari, periksa, pulihkan berkas tersembunyi</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>Berkas autorun.inf ditemukan!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>Berkas autorun.inf yang ditemukan:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Isi autorun.inf terpilih</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nama berkas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- Tampak, biasa</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- Tersembunyi, biasa</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- Tampak, skrip .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- Sembunyi, skrip .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>Tidak dapat menampilkan autorun.inf terpilih!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>Yakin ingin menghapus berkas autorun.inf terpilih?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>Tidak dapat menghapus autorun.inf terpilih!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>Berkas autorun.inf terpilih telah dihapus.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>Semua berkas terpilih telah ditampilkan.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>Tidak semua berkas terpilih dapat ditampilkan!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>Semua berkas dan folder terpilih telah dihapus.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>Tidak semua berkas dan folder terpilih dapat dihapus!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>umpan</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>muatan berbahaya</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>nama menyesatkan</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>disembunyikan virus</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>memang disembunyikan</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>TERSEMBUNYI</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>MENCURIGAKAN</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>BERBAHAYA?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BAIK</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>LEMAH</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>KEAMANAN MUNGKIN NONAKTIF ATAU TIDAK DIPANTAU</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>FIREWALL TIDAK DIPANTAU</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>PERLINDUNGAN LEMAH</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>AKTIF</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>NONAKTIF</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>TIDAK DIPANTAU</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>BERJALAN</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>TIDAK DILINDUNGI SECURITY CENTER</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>dipulihkan</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>sudah seperti semula</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>dilewati (sudah tidak ada, atau entri lain memakai namanya)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>dilewati (berubah sejak ditampilkan)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>dilewati (tidak tercatat: proses terputus)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>dilewati (atributnya tidak dapat dibaca atau ditulis)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>dilewati</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>Tidak ada Tampilkan yang dapat dibatalkan.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>autorun.inf yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>autorun.inf tanpa skrip</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>autorun.inf tersembunyi</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>autorun.inf yang menyebut skrip</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>autorun.inf tersembunyi yang menyebut skrip</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n pintasan umpan</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 dan %2 di %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n muatan berbahaya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n pintasan umpan di %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n muatan berbahaya di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>tidak ada temuan di akarnya</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>%1 (%2) tersambung: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Batalkan Tampilkan terakhir: %1, %n dilewati!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n dipulihkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n entri tersembunyi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n sudah seperti semula</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>Batalkan Tampilkan terakhir: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>dilewati (dicatat oleh versi lama, tanpa penanda yang membedakannya dari entri baru dengan inode yang sama)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>dilewati (entri lain kini memakai namanya)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>pindahkan ke karantina</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>tampilkan</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>biarkan apa adanya</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>tersembunyi</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>identitasnya tidak dapat dibaca saat didaftar, jadi tidak dapat dibedakan dari apa yang kini ditunjuk jalurnya</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>hilang, bukan entri yang didaftar, atau atributnya tidak dapat dibaca</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>atributnya tidak dapat ditulis</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>keadaannya tidak dapat dicatat, jadi pemindahannya tidak akan dapat dibatalkan</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>jurnal tidak dapat ditulis, jadi perubahan ini tidak akan dapat dibatalkan</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>dipindahkan, tetapi izin menjalankannya tidak dapat dicabut</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>folder karantina tidak dapat dibuat: sudah ada entri dengan nama itu</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>folder karantina tidak dapat dibuat: semua nama sudah dipakai</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>tidak dapat dipindahkan: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>akar volume tidak dapat dibuka: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>folder karantina tidak dapat dibuat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n dipindahkan ke karantina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n ditampilkan</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>Pemulihan: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>Pemulihan: %1, %2, %n gagal!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>Batalkan Pulihkan terakhir: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Batalkan Pulihkan terakhir: %1, %n dilewati!</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>keadaannya tidak dapat dicatat di jurnal, jadi perubahan ini tidak akan dapat dibatalkan</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows menyimpan titik pemulihan dan indeks di sini</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>Recycle Bin Windows Vista dan yang lebih baru</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>Recycle Bin Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>Recycle Bin Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows menyimpan tampilan folder di sini</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows menyimpan pratinjau gambar folder di sini</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>berkas boot DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>pengelola boot Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>berkas boot Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>berkas paging Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>berkas hibernasi Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>berkas swap Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows menyimpan pengaturan penyimpanan volume di sini</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows Search menandai volume di sini</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>tempat sampah desktop Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS menyimpan log peristiwa sistem berkas di sini</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>indeks pencarian macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>tempat sampah macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS menyimpan berkas sementara di sini</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS menyimpan data tambahan berkas di sini</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS menyimpan tampilan folder di sini</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>memang disembunyikan: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 yang bernama seperti folder tersembunyi %2 di sebelahnya</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 yang bernama seperti berkas tersembunyi %2 di sebelahnya</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 yang bernama seperti label volume %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 dengan ikon folder (%2, %3) yang targetnya bukan folder</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 dengan ikon drive (%2, %3) yang targetnya bukan folder</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>tersembunyi; umpan %1 meniru namanya</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>tersembunyi; umpan %1 membukanya</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>menjalankan %1 dengan %2 di volume ini</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>menjalankan %1 di volume ini</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>dijalankan oleh umpan %1 melalui %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>dijalankan oleh umpan %1</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>dijalankan oleh %1 (penilaian: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>skrip tersembunyi di akar volume</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>program tersembunyi di akar volume</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>skrip di folder tersembunyi %1 di akar volume</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>program di folder tersembunyi %1 di akar volume</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>tanda arah (%1) di nama menampilkan hurufnya dalam urutan lain</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>spasi sebelum ekstensi %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>titik sebelum ekstensi %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>spasi setelah titik ekstensi</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>ekstensi ganda: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>pintasan</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>pintasan internet</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>berkas perintah shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>berkas informasi program</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>program</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>hilang, bukan entri yang didaftar, atau tidak dapat dihapus</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Dibuat:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Diubah:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>Atribut:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produk:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Hak cipta:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>Info folder %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>Info berkas %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Tersembunyi</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Hanya-baca</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>T/A</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(sudah tidak ada)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>pintasan (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>pintasan internet (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>berkas perintah shell (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>berkas informasi program (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Entri: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Putusan: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Alasan: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Jenis: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumen: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>Folder kerja: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>Ikon: %1, indeks %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>Berkas terpotong atau rusak: yang dapat dibaca ditampilkan.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>Temuan virus shortcut</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>Jejak virus shortcut:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entri</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Putusan</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Temuan</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>Temuan terpilih</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informasi berkas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>Memindahkan umpan dan muatan berbahaya ke folder karantina dan menampilkan apa yang disembunyikan virus; rencananya ditampilkan dulu, dan Ctrl+Z membatalkannya</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>Hapus karantina…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>Hapus folder karantina %1 beserta seluruh isinya? Ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>Folder karantina %1 sudah dihapus.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>Folder karantina %1 tidak dapat dihapus, atau tidak seluruhnya!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>Drive yang dipindai:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>Tanpa berkas sistem</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>Tanpa folder</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>Hanya program</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>Hanya memindai berkas yang dapat dijalankan (.exe, .dll, .drv, dan .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>Peringatan Security Center</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Klik untuk memeriksa Windows Security Center.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Pindai</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Mulai memindai</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>Hentikan pemindaian</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>Dipindai:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>Tersembunyi:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>Sistem:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>Tampilkan berkas tersembunyi yang dipilih</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Hapus berkas yang dipilih</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>Simpan hasil pindai ke berkas teks.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Keluar dari program ini</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informasi berkas</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>Tutup menu ini</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (dilepas)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>Sudah tidak terpasang: tidak dapat dipindai</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>Dipasang tanpa menampilkan entri tersembunyi: pemindaian tidak dapat melihatnya</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>Opsi pemasangannya tidak dapat dibaca: entri tersembunyi mungkin tidak terdaftar</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>Pemindaian dihentikan oleh pengguna.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>Security Center OK</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>Tidak ada yang berubah sampai Anda mengklik Pulihkan; hapus centang yang harus tetap apa adanya:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entri</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>Yang akan dilakukan</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>Rencana</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>Tampilkan juga semua entri tersembunyi lainnya</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>Semua entri tersembunyi yang ditemukan pemindaian di volume ini, tetapi tidak pernah yang memang seharusnya tersembunyi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>Tidak ada tempat untuk jurnal, jadi tidak ada yang dipulihkan: pemulihan yang tidak dapat dibatalkan tidak dimulai!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>Jurnal %1 tidak dapat ditulis (%2), jadi tidak ada yang dipulihkan!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>Jurnal %1 tidak dapat ditulis sampai selesai, jadi tidak semua pemulihan ini dapat dibatalkan!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… dan %1 lagi</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>Yang dipindahkan masuk ke folder tersembunyi %1 di volume ini.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Tidak dapat membuat berkas &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Galat saat menulis berkas</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>Simpan daftar dipisah koma sebagai…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Berkas teks (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Buka folder induk</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Salin path</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>Tidak ada pengelola berkas yang dapat menampilkan folder</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>Muatan berbahaya: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nama berkas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Diubah</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n entri</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>%1 dan %2 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>entri tersembunyi tidak terdaftar di %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>entri tersembunyi mungkin tidak terdaftar di %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>Tidak dapat membuka daftar %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>Tidak dapat membaca atribut %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: dipasang tanpa menampilkan entri tersembunyi (hide_hid_files atau nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: opsi pemasangannya tidak dapat dibaca, jadi entri tersembunyi mungkin tidak terdaftar</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>Klik untuk meninjau temuan</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… dan %1 lagi: klik untuk melihat semuanya</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>Yang tidak dapat dibaca pemindaian</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… dan %1 lagi</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>%n entri yang namanya diawali titik dilewati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: dilewati, seperti setiap nama yang diawali titik; isinya juga tidak diperiksa</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>Kondisi umum:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>Firewall:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>Gabungan semua firewall di komputer ini</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>Pembaruan otomatis:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>Pengaturan pembaruan otomatis komputer ini</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>Antivirus:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>Gabungan semua antivirus di komputer ini</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>Antispyware:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>Gabungan semua antispyware di komputer ini</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Pengaturan internet:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>Pengaturan yang membatasi akses situs web di setiap zona internet komputer ini</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>Kontrol Akun Pengguna:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>Pengaturan Kontrol Akun Pengguna (UAC) komputer ini</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>Layanan:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>Status layanan WSC di komputer ini</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Status Windows Security Center</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Tidak dapat menulis ke %1</translation>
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
        <translation>… dan %1 lagi</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>Jurnal %1 tidak dapat ditulis (%2), jadi Tampilkan ini tidak dapat dibatalkan!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>Jurnal %1 tidak dapat ditulis sampai selesai, jadi Tampilkan ini tidak dapat dibatalkan seluruhnya!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>Jurnal %1 tidak dapat dibaca (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>Jurnal %1 rusak (%2); tidak ada yang dipulihkan!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>Jurnal %1 disimpan: tidak ada entri di dalamnya yang ditemukan di tempatnya.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>Buka di Tarnwick untuk melihat isinya.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Buka di Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: memantau drive</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Menemukan, memeriksa, dan memulihkan berkas tersembunyi</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Hasil pindai</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>Entri tersembunyi yang ditemukan pemindaian terakhir. Baris merah adalah berkas sistem, baris biru folder. Delete menghapus entri terpilih, tombol Menu membuka menu baris.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>Drive yang dipindai</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>Pilih drive untuk dipindai; Enter memulai pemindaian.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>Memilih semua drive dalam daftar.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>Tidak memindai berkas dengan atribut sistem.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>Tidak memindai folder.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>Menu baris</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>Berkas autorun.inf yang ditemukan</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>Setiap berkas dengan ukuran dan penilaiannya; warna kotak menunjukkan penilaian.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Isi autorun.inf terpilih</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>Tampilkan berkas autorun.inf terpilih</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>Hapus berkas autorun.inf terpilih</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nama berkas</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Windows Security Center</translation>
    </message>
</context>
</TS>
