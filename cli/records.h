// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records tarnwick-scan writes on standard output, in each output format.

#include <optional>
#include <string>

#include "cli/options.h"
#include "core/drive_table.h"
#include "core/findings.h"
#include "core/result_row.h"

namespace tarnwick::cli {

// What ends each record: NUL with -0; otherwise CR LF for CSV (RFC 4180) and LF for the rest.
std::string RecordEnd(OutputFormat format, bool nullTerminated);

// The header record of a scan's output, ended; empty for formats without one.
std::string ScanHeader(OutputFormat format, bool nullTerminated);

// One hidden entry as a record, without its end (RecordEnd). `isoModified` is
// its last-write time in ISO 8601 (empty when unknown), used by the CSV and JSON formats.
std::string ScanRecord(const ResultRow& row, const std::string& isoModified, OutputFormat format);

// The header record of the drive list, ended; empty for formats without one.
std::string DriveHeader(OutputFormat format, bool nullTerminated);

// One volume of the drive list as a record, without its end. `hidesHiddenEntries` says
// whether it is mounted so that listings leave hidden entries out; nullopt
// when that cannot be known.
std::string DriveRecord(const Drive& drive, std::optional<bool> hidesHiddenEntries,
                        OutputFormat format);

// The header record of --findings output, ended; empty for formats without one.
std::string FindingHeader(OutputFormat format, bool nullTerminated);

// One finding as a record, without its end. A shortcut's target, arguments,
// working directory and icon are fields of the CSV and JSON records (empty,
// or null in JSON, for an entry that is no shortcut).
std::string FindingRecord(const Finding& finding, OutputFormat format);

// The word for a kind in the CSV and JSON formats: "normal", "system" or "directory".
const char* KindWord(EntryKind kind);

}  // namespace tarnwick::cli
