// SPDX-License-Identifier: GPL-3.0-or-later
// Save, driven from the main window's button: the dialog, the forced name,
// the bytes of the file, replacing, and the error texts.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/temp_tree.h"
#include "ui/result_export.h"
#include "ui/widgets/result_model.h"
#include "window_fixture.h"

namespace tarnwick {
namespace {

using testing::Control;
using ::testing::ElementsAre;
using testing::FolderNames;
using testing::ReadAll;
using testing::TempTree;
using testing::WindowFixture;

// Clicks the Save button of a main window and compares the bytes that reach the disk with the
// expected text. The fixture's dialogs object answers the save dialog from `saveAnswer` and
// records the boxes as strings in `shown`, so a test sets the answer before the click and clears
// `shown` before each new case. SetUp fills the list with three rows, and the saved files go under
// `target`. One test takes its row from a real scan instead, and the last one calls
// ui::WriteFileReplacing without a window.
ResultRow Row(std::string path, std::uint64_t size, std::string modified, EntryKind kind) {
  ResultRow row;
  row.path = std::move(path);
  row.size = size;
  row.modifiedText = std::move(modified);
  row.kind = kind;
  return row;
}

// Reads the bytes as UTF-8, so it suits the paths and messages here but not the raw bytes of the
// third row.
QString Q(const std::string& bytes) { return QString::fromStdString(bytes); }

// Nothing follows the last separator while no name has been chosen; later the offered name stands
// there.
const char* const kSaveAsked = "save: Save comma separated list as... | Text files (*.txt) | ";

// Compares only the start, so it also fits once an earlier save has changed the offered name.
MATCHER(AskedForAName, "the save dialog") { return arg.startsWith(kSaveAsked); }

class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &fixture.Create();
    std::vector<ResultRow> rows;
    rows.push_back(
        Row("/home/anna/notes.txt", 1234, "03/15/2021 01:45 07 pm", EntryKind::kHiddenFile));
    // The commas in the path must come out unquoted, and the size does not fit in 32 bits.
    rows.push_back(Row("/srv/a,b,c.txt", 5000000000, "12/31/1999 11:59 59 pm", EntryKind::kSystem));
    // The bytes E9 and FF are not valid UTF-8 here; the saved file must carry them unchanged.
    rows.push_back(
        Row("/srv/caf\xe9 \xff.dat", 0, "01/01/2020 12:00 00 am", EntryKind::kDirectory));
    Control<ui::ResultModel>(*form, "resultModel")->appendRows(std::move(rows));
  }

  // Clicks Save with the dialog answering `name`.
  void Save(const std::string& name) {
    fixture.dialogs.saveAnswer = Q(name);
    QTest::mouseClick(Control<QToolButton>(*form, "saveButton"), Qt::LeftButton);
  }

  // There is no header line, and each row, the last included, ends in CR LF. The kind is padded to
  // 18 characters: "HIDDEN DIRECTORY" has 16, so two spaces come before the comma.
  static constexpr const char* kExpected =
      "HIDDEN NORMAL FILE,/home/anna/notes.txt,1234,03/15/2021 01:45 07 pm\r\n"
      "HIDDEN SYSTEM FILE,/srv/a,b,c.txt,5000000000,12/31/1999 11:59 59 pm\r\n"
      "HIDDEN DIRECTORY  ,/srv/caf\xe9 \xff.dat,0,01/01/2020 12:00 00 am\r\n";

  TempTree target;
  WindowFixture fixture{{}};
  ui::MainWindow* form = nullptr;
};

TEST_F(Export, WritesEveryRowAsTheListShowsItUnderTheForcedName) {
  ASSERT_TRUE(Control<QToolButton>(*form, "saveButton")->isEnabled());
  // The dot in the folder's name checks that only the last part of the path loses its extension:
  // my.dir/list.csv becomes my.dir/list.txt.
  target.Dir("my.dir");
  Save(target.Path("my.dir/list.csv"));
  EXPECT_THAT(fixture.dialogs.shown, ElementsAre(QString(kSaveAsked)));
  EXPECT_EQ(ReadAll(target.Path("my.dir/list.txt")), kExpected);
  // Neither list.csv nor a temporary file may remain beside the result.
  EXPECT_EQ(FolderNames(target.Path("my.dir")), std::vector<std::string>{"list.txt"});
  EXPECT_EQ(Control<ui::ResultModel>(*form, "resultModel")->rowCount(), 3);
}

TEST_F(Export, TheFieldsAreTheListsOwnTexts) {
  // A row as the scan makes it, checked against what the list displays.
  TempTree scanned;
  scanned.File("big.bin");
  // 4294967301 is 2^32 + 5, so a size cut to 32 bits would show as 5. Growing the file this way
  // writes no data.
  ASSERT_EQ(::truncate(scanned.Path("big.bin").c_str(), 4294967301), 0);
  scanned.SetDos("big.bin", kAttrHidden);
  scanned.SetLocalMtime("big.bin", 2021, 3, 15, 13, 45, 7);
  WindowFixture scan({&scanned});
  ui::MainWindow& window = scan.Create();
  Control<QListWidget>(window, "driveList")->item(0)->setSelected(true);
  testing::ScanAndWait(window);
  ASSERT_EQ(Control<ui::ResultModel>(window, "resultModel")->rowCount(), 1);
  scan.dialogs.saveAnswer = Q(target.Path("scan"));
  QTest::mouseClick(Control<QToolButton>(window, "saveButton"), Qt::LeftButton);
  const auto shown = [&](int column) {
    return Control<ui::ResultModel>(window, "resultModel")
        ->data(Control<ui::ResultModel>(window, "resultModel")->index(0, column), Qt::DisplayRole)
        .toString()
        .toStdString();
  };
  // Pins the size to a literal, because the next check takes it from the list and would pass if
  // list and file were wrong alike.
  EXPECT_EQ(shown(1), "4294967301");
  EXPECT_EQ(ReadAll(target.Path("scan.txt")), "HIDDEN NORMAL FILE," + scanned.Path("big.bin") +
                                                  "," + shown(1) + "," + shown(2) + "\r\n");
}

TEST_F(Export, TheDialogOffersTheNameChosenLastAndCancelWritesNothing) {
  // An empty answer stands for a cancelled dialog.
  fixture.dialogs.saveAnswer.clear();
  QTest::mouseClick(Control<QToolButton>(*form, "saveButton"),
                    Qt::LeftButton);  // cancelled before any choice
  EXPECT_TRUE(FolderNames(target.Root()).empty());
  Save(target.Path("first.csv"));
  EXPECT_EQ(ReadAll(target.Path("first.txt")), kExpected);
  // Removed so that the empty folder at the end proves the two cancelled saves wrote nothing.
  std::remove(target.Path("first.txt").c_str());
  fixture.dialogs.saveAnswer.clear();
  QTest::mouseClick(Control<QToolButton>(*form, "saveButton"),
                    Qt::LeftButton);  // cancelled: the name stays
  QTest::mouseClick(Control<QToolButton>(*form, "saveButton"), Qt::LeftButton);
  // The dialog offers the name as it was chosen, first.csv, not the forced first.txt.
  const QString offered = QString(kSaveAsked) + Q(target.Path("first.csv"));
  EXPECT_THAT(fixture.dialogs.shown,
              ElementsAre(QString(kSaveAsked), QString(kSaveAsked), offered, offered));
  EXPECT_TRUE(FolderNames(target.Root()).empty());
}

TEST_F(Export, ReplacesAnExistingFileWithoutAQuestion) {
  // Longer than the new text, so a file only overwritten from its start would show a tail.
  const std::string old(4096, 'o');
  // The three choices all end at list.txt: kept as it is, with its extension replaced, and with
  // one added.
  for (const char* chosen : {"list.txt", "list.csv", "list"}) {
    SCOPED_TRACE(chosen);
    target.File("list.txt", old);
    target.Chmod("list.txt", 0640);
    target.SetDos("list.txt", kAttrArchive);
    fixture.dialogs.shown.clear();
    Save(target.Path(chosen));
    // Exactly one entry means that no question about overwriting followed the save dialog.
    EXPECT_THAT(fixture.dialogs.shown, ElementsAre(AskedForAName()));
    EXPECT_EQ(ReadAll(target.Path("list.txt")), kExpected);
    EXPECT_EQ(FolderNames(target.Root()), std::vector<std::string>{"list.txt"});
    // What the replaced file carried stays with the name.
    struct stat st {};
    ASSERT_EQ(::stat(target.Path("list.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(target.DosRaw("list.txt"), "0x20");
  }
}

TEST_F(Export, ALinkLeadsToTheFileThatIsReplaced) {
  target.File("kept/real.txt", "old contents");
  target.Link("list.txt", "kept/real.txt");
  Save(target.Path("list.csv"));
  EXPECT_EQ(ReadAll(target.Path("kept/real.txt")), kExpected);
  // lstat describes the link itself; stat would follow it and S_ISLNK could not hold.
  struct stat st {};
  ASSERT_EQ(::lstat(target.Path("list.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(FolderNames(target.Path("kept")), std::vector<std::string>{"real.txt"});
}

TEST_F(Export, ANameThatCannotBeCreatedEndsInTheErrorBox) {
  target.Dir("list.txt");  // a folder of the forced name
  target.Dir("locked");
  std::string lockedFolder = target.Path("locked");
  if (::geteuid() == 0) {
    lockedFolder = "/sys";  // permissions do not stop root; sysfs refuses new files
  } else {
    target.Chmod("locked", 0555);
  }
  const struct {
    std::string chosen, created;
    std::vector<std::string> reasons;  // the system's text, any one of them
  } cases[] = {
      {target.Path("list.csv"), target.Path("list.txt"), {"Is a directory"}},
      {target.Path("missing/list"), target.Path("missing/list.txt"), {"No such file or directory"}},
      {lockedFolder + "/tarnwick-list",
       lockedFolder + "/tarnwick-list.txt",
       {"Permission denied", "Read-only file system"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    fixture.dialogs.shown.clear();
    Save(c.chosen);
    // Stops here on any other count, since both entries are read by index below.
    ASSERT_EQ(fixture.dialogs.shown.size(), 2);
    EXPECT_THAT(fixture.dialogs.shown[0], AskedForAName());
    std::vector<QString> texts;
    for (const std::string& reason : c.reasons) {
      texts.push_back(Q("error: Cannot create file \"" + c.created + "\". " + reason + "."));
    }
    EXPECT_THAT(texts, ::testing::Contains(fixture.dialogs.shown[1]));
    EXPECT_EQ(Control<ui::ResultModel>(*form, "resultModel")->rowCount(), 3);
  }
  // The absent folder "missing" is not in the list: a save does not create parent folders.
  EXPECT_EQ(FolderNames(target.Root()), (std::vector<std::string>{"list.txt", "locked"}));
  EXPECT_TRUE(FolderNames(target.Path("list.txt")).empty());
  EXPECT_TRUE(FolderNames(target.Path("locked")).empty());
}

// Files may grow only to `bytes` while it lives; beyond that writes fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error the code can handle.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit drops. The hard one stays, so the destructor may raise the soft limit
    // again without privileges.
    limit.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // Comes after the limit is restored, so no write meets the low limit with the signal active
    // again.
    std::signal(SIGXFSZ, previous_);
  }
  bool Ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
  bool ok_ = false;
};

TEST_F(Export, AFailedWriteLeavesTheFileThatWasThereWhole) {
  const std::string old = "HIDDEN NORMAL FILE,/old,1,x\r\n";
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed);
    std::remove(target.Path("list.txt").c_str());
    if (existed) target.File("list.txt", old);
    fixture.dialogs.shown.clear();
    {
      // The first row alone takes 69 bytes, so the save must fail, while the 29 bytes of `old`
      // fit. The block ends before the checks, so their output is not limited.
      const FileSizeLimit limit(40);  // the new text is longer
      ASSERT_TRUE(limit.Ok());
      Save(target.Path("list.csv"));
    }
    EXPECT_THAT(fixture.dialogs.shown, ElementsAre(AskedForAName(), "error: Stream write error."));
    // An existing file keeps every byte; one the save created is not left behind.
    if (existed) {
      EXPECT_EQ(ReadAll(target.Path("list.txt")), old);
    }
    EXPECT_EQ(FolderNames(target.Root()),
              existed ? std::vector<std::string>{"list.txt"} : std::vector<std::string>{});
    EXPECT_EQ(Control<ui::ResultModel>(*form, "resultModel")->rowCount(), 3);
  }
}

TEST(WriteFileReplacing, APipeIsWrittenNotReplaced) {
  TempTree tree;
  const std::string pipe = tree.Path("list.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Without a reader the pipe cannot be opened for writing.
  try {
    // The open must not wait for a reader, or the test would hang here. The expected text below is
    // the system's wording for ENXIO.
    ui::WriteFileReplacing(pipe, "x");
    ADD_FAILURE() << "written without a reader";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + pipe + "\". No such device or address");
  }
  // Opened before the write, which needs a reader. O_NONBLOCK lets this open return although
  // nobody writes yet.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ui::WriteFileReplacing(pipe, "line one\r\nline two\r\n");
  char buffer[64] = {};
  // The 20 bytes wait in the pipe after the writer is done, and one read into 64 bytes takes them
  // all.
  const ssize_t got = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  // A failed read gives -1, which must not turn into a huge unsigned length.
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0),
            "line one\r\nline two\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(FolderNames(tree.Root()), std::vector<std::string>{"list.txt"});
}

}  // namespace
}  // namespace tarnwick
