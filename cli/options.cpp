// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <getopt.h>

#include <cstring>

namespace tarnwick::cli {

const char* const kUsage =
    "Usage: tarnwick-scan [OPTION]... PATH...\n"
    "       tarnwick-scan --drives [--format=FORMAT] [--null]\n"
    "       tarnwick-scan --restore [--restore-all] [--yes] [--null] PATH...\n"
    "       tarnwick-scan --undo [--null]\n"
    "Lists every entry below each PATH that carries the hidden attribute, one\n"
    "record per entry, and prints the counters on standard error.\n"
    "\n"
    "  -s, --exclude-system       leave out hidden entries that are system entries\n"
    "  -d, --exclude-directories  leave out hidden directories (they are still entered)\n"
    "  -e, --exe-only             list only .exe, .dll, .sys and .drv entries\n"
    "  -a, --all                  also examine and enter entries whose names begin\n"
    "                             with a full stop (passed over otherwise, and counted\n"
    "                             on standard error; --findings always includes them)\n"
    "  -F, --findings             write what a shortcut virus leaves instead: decoy\n"
    "                             shortcuts, payloads, misleading names, entries\n"
    "                             hidden by the virus and entries meant to be hidden,\n"
    "                             each with its reason (each PATH is looked at as a\n"
    "                             volume's root: its entries and those one level\n"
    "                             below, and every hidden script or program below)\n"
    "  -u, --unhide               then clear the hidden attribute of every listed entry,\n"
    "                             recording each entry's attributes for --undo\n"
    "  -R, --restore              restore each PATH as a stick a shortcut virus hit:\n"
    "                             write the plan (a line per entry: what happens to\n"
    "                             it and why), then, asked on a terminal or given\n"
    "                             --yes, move the decoys and payloads into a hidden\n"
    "                             \"Tarnwick Quarantine\" folder at the root under\n"
    "                             names nothing runs, and unhide what the virus hid;\n"
    "                             every change is recorded for --undo\n"
    "      --restore-all          --restore, also unhiding every other hidden entry\n"
    "                             but those hidden on purpose\n"
    "  -y, --yes                  carry out the plan of --restore without asking\n"
    "      --undo                 take back the last unhide or restore (of this\n"
    "                             program or the window): put back the attributes\n"
    "                             each entry had and move back what was moved,\n"
    "                             skipping entries changed since; a line per entry\n"
    "  -f, --format=FORMAT        write records as FORMAT: line (the default), path,\n"
    "                             csv or json\n"
    "  -0, --null                 end every record with NUL instead of a line end\n"
    "  -D, --drives               list the volumes that can be scanned\n"
    "  -h, --help                 show this text\n"
    "  -V, --version              show the version\n"
    "\n"
    "line: kind, path, size, modified, as the window's export writes them.\n"
    "path: the path alone.  csv: RFC 4180 with a header row.  json: JSON Lines.\n"
    "\n"
    "Exit status: 0 when everything was read, 1 when something could not be read\n"
    "or written (or unhidden), 2 for a usage error, 3 when --findings found decoys\n"
    "or payloads (and every finding was written). --restore: 0 when the plan was\n"
    "written and, when carried out, every line of it was. --undo: 0 when every\n"
    "entry was restored, 1 when one was skipped or there was nothing to undo.\n";

namespace {

// Long options report themselves as their short letter plus this, so that an
// error on a long option can be told from one on a short option.
constexpr int kLong = 256;
// --undo and --restore-all have no short form.
constexpr int kUndo = 1024;
constexpr int kRestoreAll = 1025;

const option kLongOptions[] = {
    {"exclude-system", no_argument, nullptr, kLong + 's'},
    {"exclude-directories", no_argument, nullptr, kLong + 'd'},
    {"exe-only", no_argument, nullptr, kLong + 'e'},
    {"all", no_argument, nullptr, kLong + 'a'},
    {"unhide", no_argument, nullptr, kLong + 'u'},
    {"findings", no_argument, nullptr, kLong + 'F'},
    {"format", required_argument, nullptr, kLong + 'f'},
    {"null", no_argument, nullptr, kLong + '0'},
    {"drives", no_argument, nullptr, kLong + 'D'},
    {"undo", no_argument, nullptr, kUndo},
    {"restore", no_argument, nullptr, kLong + 'R'},
    {"restore-all", no_argument, nullptr, kRestoreAll},
    {"yes", no_argument, nullptr, kLong + 'y'},
    {"help", no_argument, nullptr, kLong + 'h'},
    {"version", no_argument, nullptr, kLong + 'V'},
    {nullptr, 0, nullptr, 0},
};
// The leading ':' has a missing argument reported apart from an unknown option.
constexpr const char* kShortOptions = ":sdeauFf:0DRyhV";

struct FormatName {
  const char* name;
  OutputFormat format;
};
constexpr FormatName kFormats[] = {
    {"line", OutputFormat::kLine},
    {"path", OutputFormat::kPath},
    {"csv", OutputFormat::kCsv},
    {"json", OutputFormat::kJson},
};

// A format by its name or an unambiguous start of it, as GNU tools take the
// arguments of their options.
std::optional<OutputFormat> FormatNamed(const std::string& text) {
  std::optional<OutputFormat> found;
  int matches = 0;
  for (const FormatName& f : kFormats) {
    if (text == f.name) return f.format;
    if (!text.empty() && std::strncmp(f.name, text.c_str(), text.size()) == 0) {
      found = f.format;
      ++matches;
    }
  }
  return matches == 1 ? found : std::nullopt;
}

// The message glibc would print for the long option `arg` that getopt_long refused.
std::string LongOptionError(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  const std::string name =
      arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  std::vector<const option*> matches;
  for (const option* o = kLongOptions; o->name; ++o) {
    if (name == o->name) {
      matches = {o};
      break;
    }
    if (std::strncmp(o->name, name.c_str(), name.size()) == 0) matches.push_back(o);
  }
  const std::string shown = "--" + name;
  if (matches.empty()) return "unrecognized option '" + shown + "'";
  if (matches.size() > 1) {
    std::string text = "option '" + shown + "' is ambiguous; possibilities:";
    for (const option* o : matches) text += std::string(" '--") + o->name + "'";
    return text;
  }
  const std::string full = std::string("--") + matches[0]->name;
  if (matches[0]->has_arg == no_argument) return "option '" + full + "' doesn't allow an argument";
  return "option '" + full + "' requires an argument";
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  // getopt_long wants a writable argv, and reorders it so that the paths come last.
  std::vector<std::string> storage = {"tarnwick-scan"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  Options options;
  bool scanOptionGiven = false;
  bool formatGiven = false;
  bool restore = false;
  opterr = 0;
  optind = 0;  // a fresh start, also when called again
  for (;;) {
    const int c = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (c == -1) break;
    if (c == kUndo) {
      if (options.mode == Options::Mode::kDrives) {
        return {std::nullopt, "--drives and --undo cannot be combined"};
      }
      options.mode = Options::Mode::kUndo;
      continue;
    }
    if (c == kRestoreAll) {
      restore = options.restoreEveryHidden = true;
      continue;
    }
    if (c == '?' || c == ':') {
      if (optopt >= kLong || optopt == 0) return {std::nullopt, LongOptionError(argv[optind - 1])};
      const std::string letter(1, static_cast<char>(optopt));
      if (c == ':') return {std::nullopt, "option requires an argument -- '" + letter + "'"};
      return {std::nullopt, "invalid option -- '" + letter + "'"};
    }
    switch (c >= kLong ? c - kLong : c) {
      case 's':
        options.filters.excludeSystem = scanOptionGiven = true;
        break;
      case 'd':
        options.filters.excludeDirectories = scanOptionGiven = true;
        break;
      case 'e':
        options.filters.exeOnly = scanOptionGiven = true;
        break;
      case 'a':
        options.includeDotNames = scanOptionGiven = true;
        break;
      case 'u':
        options.unhide = scanOptionGiven = true;
        break;
      case 'F':
        options.findings = scanOptionGiven = true;
        break;
      case 'f':
        if (const auto format = FormatNamed(optarg)) {
          options.format = *format;
          formatGiven = true;
        } else {
          return {std::nullopt, std::string("invalid argument '") + optarg +
                                    "' for '--format'; valid arguments are 'line', 'path', "
                                    "'csv' and 'json'"};
        }
        break;
      case '0':
        options.nullTerminated = true;
        break;
      case 'R':
        restore = true;
        break;
      case 'y':
        options.yes = true;
        break;
      case 'D':
        if (options.mode == Options::Mode::kUndo) {
          return {std::nullopt, "--drives and --undo cannot be combined"};
        }
        options.mode = Options::Mode::kDrives;
        break;
      case 'h':
        options.mode = Options::Mode::kHelp;
        return {options, {}};
      case 'V':
        options.mode = Options::Mode::kVersion;
        return {options, {}};
      default:
        return {std::nullopt, "unexpected option"};
    }
  }
  // The reordered argv, not `storage`, has the paths last.
  options.paths.assign(argv.begin() + optind, argv.begin() + argc);

  if (restore) {
    if (options.mode != Options::Mode::kScan) {
      return {std::nullopt, "--restore cannot be combined with --drives or --undo"};
    }
    // The plan decides what is unhidden: never everything a scan lists.
    if (options.unhide || options.findings) {
      return {std::nullopt, "--restore cannot be combined with --unhide or --findings"};
    }
    if (formatGiven) return {std::nullopt, "--format applies to records, not to --restore"};
    if (options.paths.empty()) return {std::nullopt, "no PATH given"};
    options.mode = Options::Mode::kRestore;
    return {options, {}};
  }
  if (options.yes) return {std::nullopt, "--yes applies to --restore"};
  if (options.mode == Options::Mode::kDrives) {
    if (!options.paths.empty()) {
      return {std::nullopt, "--drives takes no PATH ('" + options.paths.front() + "' given)"};
    }
    if (scanOptionGiven) {
      return {std::nullopt, "-s, -d, -e, -a, -u and -F apply to a scan, not to --drives"};
    }
  } else if (options.mode == Options::Mode::kUndo) {
    if (!options.paths.empty()) {
      return {std::nullopt, "--undo takes no PATH ('" + options.paths.front() + "' given)"};
    }
    if (scanOptionGiven) {
      return {std::nullopt, "-s, -d, -e, -a, -u and -F apply to a scan, not to --undo"};
    }
    if (formatGiven) return {std::nullopt, "--format applies to records, not to --undo"};
  } else if (options.paths.empty()) {
    return {std::nullopt, "no PATH given"};
  } else if (options.findings && options.unhide) {
    // Unhiding everything would unhide the payloads the findings warn of.
    return {std::nullopt, "--findings and --unhide cannot be combined"};
  }
  return {options, {}};
}

}  // namespace tarnwick::cli
