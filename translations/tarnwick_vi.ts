<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Tìm, kiểm tra và khôi phục tệp ẩn</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>Đã tìm thấy tệp autorun.inf!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>Các tệp autorun.inf tìm thấy:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Nội dung autorun.inf đã chọn</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- Hiện, tệp thường</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- Ẩn, tệp thường</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- Hiện, chạy .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- Ẩn, chạy .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Bỏ ẩn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>Không thể bỏ ẩn tệp autorun.inf đã chọn!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>Bạn có chắc muốn xóa tệp autorun.inf đã chọn không?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>Không thể xóa tệp autorun.inf đã chọn!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>Đã xóa tệp autorun.inf đã chọn.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>Đã bỏ ẩn tất cả các tệp đã chọn.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>Không bỏ ẩn được tất cả các tệp đã chọn!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>Đã xóa tất cả các tệp và thư mục đã chọn.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>Không xóa được tất cả các tệp và thư mục đã chọn!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>mồi nhử</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>mã độc</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>tên đánh lừa</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>bị virus ẩn đi</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>vốn được ẩn</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>BÌNH THƯỜNG</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>ẨN</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>ĐÁNG NGỜ</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>NGUY HIỂM?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>TỐT</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>KÉM</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>MỘT SỐ BẢO VỆ CÓ THỂ ĐÃ TẮT HOẶC KHÔNG ĐƯỢC THEO DÕI</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>TƯỜNG LỬA KHÔNG ĐƯỢC THEO DÕI</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>BẢO VỆ KÉM</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ĐANG BẬT</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>ĐÃ TẮT</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>KHÔNG THEO DÕI</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>ĐANG CHẠY</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>KHÔNG ĐƯỢC SECURITY CENTER BẢO VỆ</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>đã khôi phục</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>vốn đã như trước</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>bỏ qua (không còn, hoặc mục khác mang tên này)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>bỏ qua (đã thay đổi sau khi bỏ ẩn)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>bỏ qua (không được ghi: việc bỏ ẩn bị ngắt)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>bỏ qua (không đọc hoặc ghi được thuộc tính)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>bỏ qua</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>Không có lần bỏ ẩn nào để hoàn tác.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>một autorun.inf không đọc được</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>một autorun.inf không gọi script nào</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>một autorun.inf ẩn</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>một autorun.inf gọi script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>một autorun.inf ẩn gọi script</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n lối tắt mồi nhử</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 và %2 trên %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n mã độc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n lối tắt mồi nhử trên %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n mã độc trên %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>không thấy gì ở thư mục gốc</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>Đã cắm %1 (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Hoàn tác lần bỏ ẩn gần nhất: %1, bỏ qua %n!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>đã khôi phục %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n mục ẩn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n vốn đã như trước</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>Hoàn tác lần bỏ ẩn gần nhất: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>bỏ qua (được ghi bởi phiên bản cũ, thiếu thông tin phân biệt nó với mục mới có cùng inode)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>bỏ qua (một mục khác đang mang tên của nó)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>chuyển vào khu cách ly</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>bỏ ẩn</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>giữ nguyên</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>bị ẩn</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>không đọc được định danh của nó khi liệt kê, nên không thể phân biệt nó với thứ mà đường dẫn đang trỏ tới</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>đã mất, không phải mục đã liệt kê, hoặc không đọc được thuộc tính</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>không ghi được thuộc tính</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>không ghi lại được trạng thái, nên việc di chuyển sẽ không thể hoàn tác</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>không ghi được nhật ký, nên thay đổi này sẽ không thể hoàn tác</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>đã chuyển, nhưng không gỡ được quyền chạy của nó</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>không tạo được thư mục cách ly: đã có một mục trùng tên</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>không tạo được thư mục cách ly: mọi tên đều đã có</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>không di chuyển được: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>không mở được thư mục gốc của ổ: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>không tạo được thư mục cách ly: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n mục đã chuyển vào khu cách ly</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n mục đã bỏ ẩn</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>Khôi phục: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>Khôi phục: %1, %2, %n mục thất bại!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>Hoàn tác lần khôi phục gần nhất: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Hoàn tác lần khôi phục gần nhất: %1, bỏ qua %n!</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>không ghi được trạng thái vào nhật ký, nên thay đổi này sẽ không thể hoàn tác</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows lưu điểm khôi phục và chỉ mục ở đây</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>Thùng rác của Windows Vista trở về sau</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>Thùng rác của Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>Thùng rác của Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows lưu giao diện của thư mục ở đây</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows lưu ảnh xem trước trong thư mục ở đây</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>một tệp khởi động của DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>trình quản lý khởi động của Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>một tệp khởi động của Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>tệp phân trang của Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>tệp ngủ đông của Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>tệp hoán đổi của Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows lưu cài đặt lưu trữ của ổ ở đây</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows Search đánh dấu ổ ở đây</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>thùng rác của các màn hình nền Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS lưu nhật ký sự kiện hệ thống tệp ở đây</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>chỉ mục tìm kiếm của macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>thùng rác của macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS lưu tệp tạm ở đây</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS lưu dữ liệu bổ sung của tệp ở đây</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS lưu giao diện của thư mục ở đây</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>vốn được ẩn: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 được đặt tên giống thư mục ẩn %2 bên cạnh</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 được đặt tên giống tệp ẩn %2 bên cạnh</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 được đặt tên giống nhãn ổ %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 mang biểu tượng thư mục (%2, %3) nhưng đích không phải thư mục</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 mang biểu tượng ổ đĩa (%2, %3) nhưng đích không phải thư mục</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>bị ẩn; mồi nhử %1 giả mạo nó</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>bị ẩn; mồi nhử %1 mở nó</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>chạy %2 trên ổ này bằng %1</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>chạy %1 trên ổ này</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>được mồi nhử %1 chạy qua %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>được mồi nhử %1 chạy</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>được %1 chạy (đánh giá: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>một script ẩn ở thư mục gốc của ổ</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>một chương trình ẩn ở thư mục gốc của ổ</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>một script trong thư mục ẩn %1 ở thư mục gốc của ổ</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>một chương trình trong thư mục ẩn %1 ở thư mục gốc của ổ</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>dấu hướng chữ (%1) trong tên khiến các chữ cái hiện theo thứ tự khác</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>có khoảng trắng trước phần mở rộng %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>có dấu chấm trước phần mở rộng %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>có khoảng trắng sau dấu chấm của phần mở rộng</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>phần mở rộng kép: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>một lối tắt</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>một lối tắt internet</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>một tệp lệnh shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>một tệp thông tin chương trình</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>một chương trình</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>đã mất, không phải mục đã liệt kê, hoặc không xóa được</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Tạo lúc:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Sửa lúc:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>Thuộc tính:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Sản phẩm:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Bản quyền:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>Thông tin thư mục %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>Thông tin tệp %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Chỉ đọc</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(không còn tồn tại)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>lối tắt (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>lối tắt internet (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>tệp lệnh shell (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>tệp thông tin chương trình (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>chương trình</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Mục: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Kết luận: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Lý do: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Loại: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Đích: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Tham số: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>Thư mục làm việc: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>Biểu tượng: %1, chỉ số %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>Tệp bị cắt cụt hoặc hỏng: hiển thị phần đọc được.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>Dấu vết virus shortcut</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>Virus shortcut để lại:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Mục</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Kết luận</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Lý do</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Dấu vết</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>Dấu vết đã chọn</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Thông tin tệp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Khôi phục…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>Chuyển mồi nhử và mã độc vào thư mục cách ly và bỏ ẩn những gì virus đã ẩn; kế hoạch được hiển thị trước, và Ctrl+Z hoàn tác</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>Xóa khu cách ly…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>Xóa thư mục cách ly %1 và mọi thứ bên trong? Không thể hoàn tác.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>Đã xóa thư mục cách ly %1.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>Không xóa được thư mục cách ly %1, hoặc không xóa hết!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>Chọn ổ đĩa để quét:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>Bỏ tệp hệ thống</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>Bỏ thư mục</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>Chỉ tệp chạy</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>Chỉ quét các tệp thực thi (.exe, .dll, .drv và .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>Cảnh báo Security Center</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Bấm để xem Windows Security Center.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Quét</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Bắt đầu quét</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>Dừng quét</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>Đã quét:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>Tệp ẩn:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>Tệp hệ thống:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Thư mục:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Bỏ ẩn</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>Bỏ ẩn các tệp ẩn đã chọn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Xóa các tệp đã chọn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>Lưu kết quả quét vào tệp văn bản.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Thoát chương trình</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Thông tin tệp</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>Đóng menu này</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (đã rút)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>Không còn được gắn: không thể quét</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>Được gắn theo cách không liệt kê mục ẩn: việc quét không thấy chúng</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>Không đọc được tùy chọn gắn: có thể mục ẩn không được liệt kê</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>Người dùng đã dừng quét.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>Security Center ổn</translation>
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
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>Không có gì thay đổi cho đến khi bạn bấm Khôi phục; bỏ chọn những gì cần giữ nguyên:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Mục</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>Việc sẽ làm</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Lý do</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>Kế hoạch</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>Bỏ ẩn cả mọi mục bị ẩn khác</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>Mọi mục bị ẩn mà lần quét tìm thấy trên ổ này, nhưng không bao giờ là mục vốn cần ẩn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>Không có chỗ cho nhật ký nên không khôi phục gì: không bắt đầu một lần khôi phục không thể hoàn tác!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>Không ghi được nhật ký %1 (%2) nên không khôi phục gì!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>Không ghi được nhật ký %1 đến cuối nên không thể hoàn tác toàn bộ lần khôi phục này!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… và %1 mục nữa</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>Những gì được chuyển sẽ vào thư mục ẩn %1 trên ổ này.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Không thể tạo tệp &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Lỗi khi ghi tệp</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>Lưu danh sách phân cách bằng dấu phẩy thành…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Mở thư mục chứa</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Sao chép đường dẫn</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>Không trình quản lý tệp nào mở được thư mục</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>Mã độc: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Sửa lúc</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n thư mục</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n mục</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>không đọc được %1 và %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>không đọc được %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>mục ẩn không được liệt kê trên %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>có thể mục ẩn không được liệt kê trên %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>Không thể liệt kê %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>Không đọc được thuộc tính của %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: được gắn theo cách không liệt kê mục ẩn (hide_hid_files hoặc nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: không đọc được tùy chọn gắn nên có thể mục ẩn không được liệt kê</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>Bấm để xem lại dấu vết</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… và %1 mục nữa: bấm để xem tất cả</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>Những gì việc quét không đọc được</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… và %1 mục nữa</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>đã bỏ qua %n mục có tên bắt đầu bằng dấu chấm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: bị bỏ qua, như mọi tên bắt đầu bằng dấu chấm; không kiểm tra mục này và nội dung bên trong</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>Tình trạng chung:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>Tường lửa:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>Tổng hợp mọi tường lửa trên máy tính này</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>Tự cập nhật:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>Thiết lập cập nhật tự động của máy tính này</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>Diệt virus:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>Tổng hợp mọi phần mềm diệt virus trên máy tính này</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>Chống gián điệp:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>Tổng hợp mọi phần mềm chống gián điệp trên máy này</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Thiết lập Internet:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>Thiết lập giới hạn quyền truy cập của trang web trong từng vùng Internet của máy tính này</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>Kiểm soát tài khoản:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>Thiết lập Kiểm soát tài khoản người dùng (UAC)</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>Dịch vụ:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>Trạng thái dịch vụ WSC trên máy tính này</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Trạng thái Windows Security Center</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Không thể ghi vào %1</translation>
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
        <translation>… và %1 mục nữa</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>Không ghi được nhật ký %1 (%2) nên không thể hoàn tác lần bỏ ẩn này!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>Không ghi hết được nhật ký %1 nên không thể hoàn tác toàn bộ lần bỏ ẩn này!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>Không đọc được nhật ký %1 (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>Nhật ký %1 bị hỏng (%2); chưa khôi phục gì!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>Giữ lại nhật ký %1: không tìm thấy mục nào ở vị trí cũ.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>Mở bằng Tarnwick để xem bên trong.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Mở bằng Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: đang theo dõi ổ đĩa</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Tìm, kiểm tra và khôi phục tệp ẩn</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Kết quả quét</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>Các mục ẩn lần quét gần nhất tìm thấy. Hàng đỏ là tệp hệ thống, hàng xanh là thư mục. Phím Delete xóa mục đã chọn, phím Menu mở menu của hàng.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>Ổ đĩa để quét</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>Chọn ổ đĩa để quét; Enter bắt đầu quét.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>Chọn mọi ổ đĩa trong danh sách.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>Không quét các tệp có thuộc tính hệ thống.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>Không quét thư mục.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>Menu của hàng</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>Tệp autorun.inf tìm thấy</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>Mỗi tệp kèm kích thước và mức đánh giá; màu ô vuông là mức đánh giá.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Nội dung autorun.inf đã chọn</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>Bỏ ẩn tệp autorun.inf đã chọn</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>Xóa tệp autorun.inf đã chọn</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Windows Security Center</translation>
    </message>
</context>
</TS>
