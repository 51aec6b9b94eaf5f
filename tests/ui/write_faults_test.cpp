// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two writes keep the old file whole on every fault and say so
// with the texts the window already uses: the settings on close ("Unable to
// write to ...") and the export ("Stream write error", "Cannot create file
// ..."), on a 64 KiB disk filled to the brim, on a read-only mount and over a
// read-only file, as root.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using testing::ReadAll;
using testing::TempTree;
using testing::WindowFixture;

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

QString Q(const std::string& bytes) { return QString::fromStdString(bytes); }

enum class Fault { kFullDisk, kReadOnlyMount, kReadOnlyFile };

// A 64 KiB tmpfs on `folder` (made if missing), unmounted at the end.
class SmallVolume {
 public:
  explicit SmallVolume(const std::string& folder) : folder_(folder) {
    ::mkdir(folder.c_str(), 0755);
    mounted_ = ::geteuid() == 0 &&
               ::mount("tarnwick-small", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
  }
  ~SmallVolume() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

  // Brings `path` (on this volume) to the fault.
  void Apply(Fault fault, const std::string& path) {
    switch (fault) {
      case Fault::kFullDisk: {
        const int fd = ::open((folder_ + "/filler").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        while (::write(fd, "ffffffffffffffff", 16) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
        break;
      }
      case Fault::kReadOnlyMount:
        ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        break;
      case Fault::kReadOnlyFile:
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        break;
    }
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

const struct {
  const char* name;
  Fault fault;
  const char* exportError;  // after "error: "; %s is the file's path
} kFaults[] = {
    {"full disk", Fault::kFullDisk, "Stream write error."},
    {"read-only mount", Fault::kReadOnlyMount, "Cannot create file \"%s\". Read-only file system."},
    {"read-only file", Fault::kReadOnlyFile, "Cannot create file \"%s\". Permission denied."},
};

TEST(WriteFaults, SettingsStayWholeAndEveryCloseFails) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  // Another section and a comment, which a complete write keeps and a lost file would not.
  const std::string old = "; mine\r\n[Other]\r\nKey=value\r\n[Filter]\r\nExeOnly=0\r\n" +
                          std::string(3000, ';') + "\r\n";
  for (const auto& c : kFaults) {
    SCOPED_TRACE(c.name);
    TempTree drive;
    WindowFixture fixture{{&drive}};
    SmallVolume volume(fixture.config.Path("Tarnwick"));
    if (!volume.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string file = fixture.config.Path("Tarnwick/settings.ini");
    Put(file, old);
    ui::MainWindow& form = fixture.Create();
    form.show();
    Control<QCheckBox>(form, "executableOnlyBox")->setChecked(true);  // the new file would differ
    volume.Apply(c.fault, file);

    const QString expected = Q("error: Unable to write to " + file + ".");
    EXPECT_FALSE(form.close());
    EXPECT_THAT(fixture.dialogs.shown, ElementsAre(expected));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(ReadAll(file) == old) << "the settings file changed";
  }
}

TEST(WriteFaults, ExportKeepsTheOldListWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  const std::string old = "HIDDEN NORMAL FILE,/old,1,x\r\n";
  for (const auto& c : kFaults) {
    SCOPED_TRACE(c.name);
    TempTree target;
    SmallVolume volume(target.Path("disk"));
    if (!volume.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    WindowFixture fixture{{}};
    ui::MainWindow& form = fixture.Create();
    std::vector<ResultRow> rows(200);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i].path = "/a/rather/long/path/to/a/hidden/file/number/" + std::to_string(i) + ".exe";
      rows[i].modifiedText = "03/15/2021 01:45 07 pm";
    }
    // The list's new rows enable Save, as a scan's do.
    Control<ui::ResultModel>(form, "resultModel")->appendRows(std::move(rows));
    const std::string file = target.Path("disk/list.txt");
    Put(file, old);
    volume.Apply(c.fault, file);

    fixture.dialogs.saveAnswer = Q(file);
    QTest::mouseClick(Control<QToolButton>(form, "saveButton"), Qt::LeftButton);
    ASSERT_EQ(fixture.dialogs.shown.size(), 2);
    EXPECT_EQ(fixture.dialogs.shown[1], "error: " + QString(c.exportError).replace("%s", Q(file)));
    EXPECT_TRUE(ReadAll(file) == old) << "the old list changed";
    EXPECT_EQ(Control<ui::ResultModel>(form, "resultModel")->rowCount(), 200);
  }
}

}  // namespace
}  // namespace tarnwick
