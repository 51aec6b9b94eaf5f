// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-make-tree: builds a reproducible tree for the scan benchmarks.
//
//   tarnwick-make-tree [--entries N] [--fanout N] [--dir-share F] [--hidden F]
//                      [--seed N] [--bare] ROOT
//
// ROOT is created (it must not exist, or be an empty directory) and receives
// exactly N entries below it: N * dir-share directories, each with up to
// `fanout` subdirectories, filled breadth first, and the remaining files
// spread at random over all of the directories and ROOT itself.
//
// Exactly round(N * hidden) entries, picked at random, are hidden; a quarter
// of them are system as well. Every entry carries a user.DOSATTRIB value in
// the text form Samba and Wine write:
//
//   hidden file "0x2"   hidden+system file "0x6"
//   hidden dir  "0x12"  hidden+system dir  "0x16"
//   plain file  "0x20"  plain dir          "0x10"
//
// ROOT itself gets the plain directory value. --bare leaves ROOT and the
// plain entries without a value, as on a volume that Samba never wrote to.
//
// The same arguments give the same tree: names, shape and attributes depend
// on the seed alone (a SplitMix64 sequence, not the standard library's
// distributions, whose results differ between implementations).

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDosAttribute = "user.DOSATTRIB";

struct Settings {
  std::uint64_t entries = 500000;
  std::uint64_t fanout = 4;
  double dirShare = 0.1;
  double hiddenShare = 0.02;
  std::uint64_t seed = 1;
  bool bare = false;
  std::string root;
};

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // In [0, bound); the modulo bias is far below anything a benchmark tree could show.
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

 private:
  std::uint64_t state_;
};

const char* const kExtensions[] = {".txt", ".doc", ".jpg", ".exe", ".dll", ".ini",
                                   ".pdf", ".png", ".lnk", ".dat", ".xml", ".mp3"};
constexpr std::size_t kExtensionCount = sizeof kExtensions / sizeof kExtensions[0];

const char* const kStems[] = {"report", "photo", "setup", "notes",  "backup", "invoice",
                              "readme", "data",  "song",  "thumbs", "config", "draft"};
constexpr std::size_t kStemCount = sizeof kStems / sizeof kStems[0];

const char* const kFolderWords[] = {"Documents", "Pictures",  "Music", "Projects",
                                    "Archive",   "Downloads", "Work",  "Old"};
constexpr std::size_t kFolderWordCount = sizeof kFolderWords / sizeof kFolderWords[0];

int Usage(const char* message) {
  if (message) std::fprintf(stderr, "tarnwick-make-tree: %s\n", message);
  std::fputs(
      "usage: tarnwick-make-tree [--entries N] [--fanout N] [--dir-share F] [--hidden F]\n"
      "                          [--seed N] [--bare] ROOT\n"
      "  --entries N    entries below ROOT, files and directories (default 500000)\n"
      "  --fanout N     subdirectories of each directory, filled breadth first (default 4)\n"
      "  --dir-share F  share of the entries that are directories (default 0.1)\n"
      "  --hidden F     share of the entries that are hidden (default 0.02)\n"
      "  --seed N       seed of the names, shape and attributes (default 1)\n"
      "  --bare         write user.DOSATTRIB on hidden entries only\n",
      stderr);
  return 2;
}

bool ParseUnsigned(std::string_view text, std::uint64_t& out) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseShare(const char* text, double& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text, &end);
  return errno == 0 && end != text && *end == '\0' && out >= 0.0 && out <= 1.0;
}

// The settings of argv; nullptr and the reason when they are not usable.
const char* ParseArguments(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--bare") {
      s.bare = true;
    } else if (arg == "--entries" && hasValue) {
      if (!ParseUnsigned(argv[++i], s.entries) || s.entries == 0 || s.entries > 0xFFFFFFFFull) {
        return "--entries wants a count from 1 to 4294967295";
      }
    } else if (arg == "--fanout" && hasValue) {
      if (!ParseUnsigned(argv[++i], s.fanout) || s.fanout == 0 || s.fanout > 1000000) {
        return "--fanout wants a count from 1 to 1000000";
      }
    } else if (arg == "--dir-share" && hasValue) {
      if (!ParseShare(argv[++i], s.dirShare)) return "--dir-share wants a number from 0 to 1";
    } else if (arg == "--hidden" && hasValue) {
      if (!ParseShare(argv[++i], s.hiddenShare)) return "--hidden wants a number from 0 to 1";
    } else if (arg == "--seed" && hasValue) {
      if (!ParseUnsigned(argv[++i], s.seed)) return "--seed wants an unsigned number";
    } else if (!arg.empty() && arg.front() == '-') {
      return "unknown option or missing value";
    } else if (s.root.empty()) {
      s.root = arg;
    } else {
      return "only one ROOT";
    }
  }
  if (s.root.empty()) return "ROOT is missing";
  return nullptr;
}

// The attribute word each entry gets; 0 for "no value" (a plain entry under --bare).
struct Plan {
  std::uint32_t directories = 0;        // directory i is entry i
  std::vector<std::uint32_t> parentOf;  // of each directory; UINT32_MAX for a child of ROOT
  std::vector<std::uint32_t> filesIn;   // files of each directory; the last slot is ROOT
  std::vector<std::uint8_t> flags;      // per entry: 1 hidden, 2 system
  std::uint32_t hidden = 0;
  std::uint32_t system = 0;
};

Plan MakePlan(const Settings& s, SplitMix64& random) {
  Plan plan;
  const auto entries = static_cast<std::uint32_t>(s.entries);
  plan.directories =
      static_cast<std::uint32_t>(std::llround(static_cast<double>(entries) * s.dirShare));
  if (plan.directories > entries) plan.directories = entries;

  // Breadth first: ROOT gets the first `fanout` directories, directory 0 the next ones, and so on.
  plan.parentOf.resize(plan.directories);
  for (std::uint32_t d = 0; d < plan.directories; ++d) {
    const std::uint64_t parent = d / s.fanout;  // 0 is ROOT, k is directory k-1
    plan.parentOf[d] = parent == 0 ? UINT32_MAX : static_cast<std::uint32_t>(parent - 1);
  }

  plan.filesIn.assign(plan.directories + 1u, 0);
  for (std::uint32_t f = plan.directories; f < entries; ++f) {
    ++plan.filesIn[random.Below(plan.directories + 1u)];
  }

  // Exactly round(N * share) hidden entries: the head of a partial shuffle.
  plan.flags.assign(entries, 0);
  const auto hidden =
      static_cast<std::uint32_t>(std::llround(static_cast<double>(entries) * s.hiddenShare));
  std::vector<std::uint32_t> order(entries);
  for (std::uint32_t i = 0; i < entries; ++i) order[i] = i;
  for (std::uint32_t i = 0; i < hidden; ++i) {
    const auto j = i + static_cast<std::uint32_t>(random.Below(entries - i));
    std::swap(order[i], order[j]);
    plan.flags[order[i]] = (random.Below(4) == 0) ? 3 : 1;
    ++plan.hidden;
    if (plan.flags[order[i]] & 2) ++plan.system;
  }
  return plan;
}

const char* ValueFor(bool isDirectory, std::uint8_t flags, bool bare) {
  if (flags & 1) {
    if (flags & 2) return isDirectory ? "0x16" : "0x6";
    return isDirectory ? "0x12" : "0x2";
  }
  if (bare) return nullptr;
  return isDirectory ? "0x10" : "0x20";
}

bool Fail(const std::string& what) {
  std::fprintf(stderr, "tarnwick-make-tree: %s: %s\n", what.c_str(), std::strerror(errno));
  return false;
}

bool SetValue(int fd, const char* value, const std::string& where) {
  if (!value) return true;
  if (::fsetxattr(fd, kDosAttribute, value, std::strlen(value), 0) != 0) {
    return Fail("cannot write " + std::string(kDosAttribute) + " on " + where);
  }
  return true;
}

bool Build(const Settings& s, const Plan& plan, SplitMix64& random) {
  if (::mkdir(s.root.c_str(), 0755) != 0 && errno != EEXIST) return Fail("cannot create " + s.root);
  // ROOT is a plain directory of the share too.
  if (const char* value = ValueFor(true, 0, s.bare)) {
    if (::setxattr(s.root.c_str(), kDosAttribute, value, std::strlen(value), 0) != 0) {
      return Fail("cannot write " + std::string(kDosAttribute) + " on " + s.root);
    }
  }

  // Paths of the directories, built in the same breadth-first order.
  std::vector<std::string> paths(plan.directories);
  std::vector<std::uint32_t> childNumber(plan.directories + 1u, 0);
  for (std::uint32_t d = 0; d < plan.directories; ++d) {
    const std::uint32_t parent = plan.parentOf[d];
    const std::string& base = parent == UINT32_MAX ? s.root : paths[parent];
    const std::uint32_t number = childNumber[parent == UINT32_MAX ? plan.directories : parent]++;
    char name[64];
    std::snprintf(name, sizeof name, "%s %u", kFolderWords[random.Below(kFolderWordCount)], number);
    paths[d] = base + "/" + name;
    if (::mkdir(paths[d].c_str(), 0755) != 0) return Fail("cannot create " + paths[d]);
    const int fd = ::open(paths[d].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open " + paths[d]);
    const bool ok = SetValue(fd, ValueFor(true, plan.flags[d], s.bare), paths[d]);
    ::close(fd);
    if (!ok) return false;
  }

  // Files, directory by directory, each created relative to its open parent.
  std::uint32_t entry = plan.directories;
  for (std::uint32_t slot = 0; slot <= plan.directories; ++slot) {
    const std::string& dir = slot == plan.directories ? s.root : paths[slot];
    if (plan.filesIn[slot] == 0) continue;
    const int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0) return Fail("cannot open " + dir);
    for (std::uint32_t k = 0; k < plan.filesIn[slot]; ++k, ++entry) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_%06u%s", kStems[random.Below(kStemCount)], entry,
                    kExtensions[random.Below(kExtensionCount)]);
      const int fd = ::openat(dirfd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) {
        ::close(dirfd);
        return Fail("cannot create " + dir + "/" + name);
      }
      const bool ok = SetValue(fd, ValueFor(false, plan.flags[entry], s.bare), name);
      ::close(fd);
      if (!ok) {
        ::close(dirfd);
        return false;
      }
    }
    ::close(dirfd);
  }
  return true;
}

bool RootIsUsable(const std::string& root) {
  struct stat st {};
  if (::stat(root.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return false;
  // An existing ROOT must be empty, so that the tree holds exactly what was asked for.
  DIR* dir = ::opendir(root.c_str());
  if (!dir) return false;
  bool empty = true;
  while (const dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) empty = false;
  }
  ::closedir(dir);
  return empty;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (const char* error = ParseArguments(argc, argv, settings)) return Usage(error);
  if (!RootIsUsable(settings.root)) {
    std::fprintf(stderr, "tarnwick-make-tree: %s exists and is not an empty directory\n",
                 settings.root.c_str());
    return 2;
  }
  SplitMix64 random(settings.seed);
  const Plan plan = MakePlan(settings, random);
  if (!Build(settings, plan, random)) return 1;

  std::uint32_t depth = 0;
  for (std::uint32_t d = plan.directories; d > 0;) {
    ++depth;
    const std::uint32_t parent = plan.parentOf[d - 1];
    d = parent == UINT32_MAX ? 0 : parent + 1;
  }
  std::printf(
      "%s: %llu entries (%u directories, %llu files), %u hidden (%u also system), depth %u\n",
      settings.root.c_str(), static_cast<unsigned long long>(settings.entries), plan.directories,
      static_cast<unsigned long long>(settings.entries - plan.directories), plan.hidden,
      plan.system, depth);
  return 0;
}
