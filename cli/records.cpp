// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include "cli/record_text.h"
#include "core/export_line.h"

namespace tarnwick::cli {

namespace {

// `name` and its value as JSON members; a value that is not UTF-8 also comes
// as `name`_base64, its exact bytes, since a JSON string cannot carry them.
std::string JsonTextMember(const char* name, const std::string& value) {
  // The value appears twice when it is not UTF-8, first readable, then exact. The two bytes 61 FF
  // under "path" give "path":"a" plus U+FFFD, then "path_base64":"Yf8=". The name goes in
  // unescaped, so callers must pass a plain key without quotes or backslashes.
  std::string out = std::string("\"") + name + "\":" + JsonString(value);
  if (!IsValidUtf8(value)) out += std::string(",\"") + name + "_base64\":\"" + Base64(value) + "\"";
  return out;
}

}  // namespace

// A hidden file leaves the switch by break and gets "normal" from the last line, as would a value
// outside the enumeration. The records place the word in CSV and JSON without quoting or escaping,
// so a new word must hold no comma, quote or backslash.
const char* KindWord(EntryKind kind) {
  switch (kind) {
    case EntryKind::kSystem:
      return "system";
    case EntryKind::kDirectory:
      return "directory";
    case EntryKind::kHiddenFile:
      break;
  }
  return "normal";
}

std::string RecordEnd(OutputFormat format, bool nullTerminated) {
  // The count constructor is needed: a string made from the literal "\0" would stop at the NUL and
  // come out empty. This test comes first, so -0 overrides the CSV line end too, header included.
  if (nullTerminated) return std::string(1, '\0');
  return format == OutputFormat::kCsv ? "\r\n" : "\n";
}

std::string ScanHeader(OutputFormat format, bool nullTerminated) {
  if (format != OutputFormat::kCsv) return {};
  // These names must keep the order and number of the fields ScanRecord joins in its CSV case.
  // Nothing checks one against the other.
  return "kind,path,size,modified,attributes" + RecordEnd(format, nullTerminated);
}

// The format picks the fields, and the caller adds RecordEnd. The line and path forms ignore
// isoModified, so a caller may pass it empty for them.
std::string ScanRecord(const ResultRow& row, const std::string& isoModified, OutputFormat format) {
  const std::string size = std::to_string(row.size);
  std::string record;
  switch (format) {
    case OutputFormat::kLine:
      record = ExportLine(row.kind, row.path, size, row.modifiedText);
      break;
    case OutputFormat::kPath:
      record = row.path;
      break;
    case OutputFormat::kCsv:
      // Only the path goes through CsvField; the other fields are joined as they stand. An empty
      // isoModified leaves its field empty between two commas, so attributes stays the fifth
      // column.
      record = std::string(KindWord(row.kind)) + "," + CsvField(row.path) + "," + size + "," +
               isoModified + "," + std::to_string(row.attributes);
      break;
    case OutputFormat::kJson:
      // Size and attributes are bare JSON numbers. An unknown time becomes null and not "", so a
      // reader can tell it from a text, and the key is present either way.
      record = std::string("{\"kind\":\"") + KindWord(row.kind) + "\"," +
               JsonTextMember("path", row.path) + ",\"size\":" + size +
               ",\"modified\":" + (isoModified.empty() ? "null" : JsonString(isoModified)) +
               ",\"attributes\":" + std::to_string(row.attributes) + "}";
      break;
  }
  return record;
}

std::string FindingHeader(OutputFormat format, bool nullTerminated) {
  if (format != OutputFormat::kCsv) return {};
  return "verdict,path,reason,target,arguments,working_directory,icon_location,icon_index" +
         RecordEnd(format, nullTerminated);
}

// An entry without shortcut details still yields every CSV column and every JSON key, so that
// readers can rely on one shape. A new shortcut field therefore has to be added to both branches
// of each format and to FindingHeader.
std::string FindingRecord(const Finding& finding, OutputFormat format) {
  const std::string verdict(VerdictWords(finding.verdict));
  const std::optional<ShortcutDetails>& shortcut = finding.shortcut;
  std::string record;
  switch (format) {
    case OutputFormat::kLine:
      // As compilers and grep say things of a file: the file first.
      record = finding.path + ": " + verdict + ": " + finding.reason;
      break;
    case OutputFormat::kPath:
      record = finding.path;
      break;
    case OutputFormat::kCsv:
      // The trailing comma opens the target field, so both branches below must begin with that
      // field's value, even when it is empty.
      record = verdict + "," + CsvField(finding.path) + "," + CsvField(finding.reason) + ",";
      if (shortcut) {
        record += CsvField(shortcut->target) + "," + CsvField(shortcut->arguments) + "," +
                  CsvField(shortcut->workingDirectory) + "," + CsvField(shortcut->iconLocation) +
                  "," + std::to_string(shortcut->iconIndex);
      } else {
        // Four commas after the one already written make five empty fields, target to icon_index.
        // With verdict, path and reason that is eight, as in the header.
        record += ",,,,";
      }
      break;
    case OutputFormat::kJson:
      record.push_back('{');
      record += "\"verdict\":" + JsonString(verdict) + ",";
      record += JsonTextMember("path", finding.path);
      record += ',';
      record += JsonTextMember("reason", finding.reason);
      // Each text member may bring its own _base64 companion, so the commas are written between
      // calls here and not inside JsonTextMember. The icon index is a number and needs neither.
      if (shortcut) {
        record += ',';
        record += JsonTextMember("target", shortcut->target);
        record += ',';
        record += JsonTextMember("arguments", shortcut->arguments);
        record += ',';
        record += JsonTextMember("working_directory", shortcut->workingDirectory);
        record += ',';
        record += JsonTextMember("icon_location", shortcut->iconLocation);
        record += ",\"icon_index\":" + std::to_string(shortcut->iconIndex);
      } else {
        record +=
            ",\"target\":null,\"arguments\":null,\"working_directory\":null,"
            "\"icon_location\":null,\"icon_index\":null";
      }
      record += '}';
      break;
  }
  return record;
}

std::string DriveHeader(OutputFormat format, bool nullTerminated) {
  if (format != OutputFormat::kCsv) return {};
  return "label,mount_point,file_system,hides_hidden_entries" + RecordEnd(format, nullTerminated);
}

std::string DriveRecord(const Drive& drive, std::optional<bool> hidesHiddenEntries,
                        OutputFormat format) {
  // Three states in one text: empty for unknown, else "true" or "false". CSV takes it as it is, so
  // unknown is an empty last field.
  const std::string hides = !hidesHiddenEntries ? "" : *hidesHiddenEntries ? "true" : "false";
  std::string record;
  switch (format) {
    case OutputFormat::kLine:
      record = DriveListText(drive);
      break;
    case OutputFormat::kPath:
      record = drive.root;
      break;
    case OutputFormat::kCsv:
      record = CsvField(drive.label) + "," + CsvField(drive.root) + "," +
               CsvField(drive.fileSystem) + "," + hides;
      break;
    case OutputFormat::kJson:
      // Appended piece by piece, from a single character: "{" + std::string,
      // and even record = "{", draw GCC 12's false -Wrestrict at -O3 (GCC bug 105651).
      record.push_back('{');
      record += JsonTextMember("label", drive.label);
      record += ',';
      record += JsonTextMember("mount_point", drive.root);
      record += ',';
      record += JsonTextMember("file_system", drive.fileSystem);
      record += ",\"hides_hidden_entries\":";
      // The words go in unquoted because true and false are JSON literals as well; the empty text
      // would break the record, so it turns into null.
      record += hides.empty() ? "null" : hides;
      record += '}';
      break;
  }
  return record;
}

}  // namespace tarnwick::cli
