// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts core gives in English, in the user's language. Core knows nothing
// of translations: its fixed texts are looked up here by their English words,
// and the texts it builds from parts (counts, names) are built again here from
// the same parts, each part translated.

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/drive_table.h"
#include "core/findings.h"
#include "core/recorded_restore.h"
#include "core/root_check.h"
#include "core/unhide_undo.h"

namespace tarnwick::ui {

// One of core's fixed texts (a report line, a verdict, a rating, a health
// value, an undo outcome) translated; a text not in the list as it is.
QString CoreText(std::string_view english);

// Every fixed text of core that CoreText translates, for the test that keeps
// the list complete.
const char* const* CoreTextList(std::size_t& count);

// "3 decoy shortcuts and 1 payload on /media/USBSTICK"; empty when none.
QString InfectionSummaryText(const VolumeFindings& volume, const QString& where);

// "USBSTICK (/media/anna/USBSTICK/) arrived: a hidden autorun.inf, 2 decoy shortcuts".
QString ArrivalNoticeLine(const Drive& drive, const RootCheck& findings);

// "USBSTICK: 214 hidden entries, 2 decoy shortcuts".
QString ArrivalNotificationLine(const Drive& drive, const RootCheck& findings);

// A translated text with %1, %2... filled in with bytes as they are (a path
// that is not valid UTF-8 keeps its bytes), as UTF-8 for an exception's text.
std::string FilledBytes(const QString& pattern, std::initializer_list<std::string_view> args);

// "Restore: 3 moved to the quarantine, 5 unhidden." (", 1 failed!" at its end when one failed).
QString RestoreSummaryLine(const RecordedRestore& done);

// A finding's reason ("runs cmd.exe with \\sysvolume\\x.vbs on this volume")
// built again from its parts, each name and path kept left to right in a
// right-to-left language; core's words escaped as paths are where the parts do
// not give them.
QString FindingReasonText(const Finding& finding);

// A Restore plan line's why ("decoy: runs cmd.exe with ...") or the reason a
// line was not carried out ("it could not be moved: Permission denied"): the
// fixed words translated, the system's words and the finding's reason as they are.
QString RestoreReasonText(std::string_view why);
// The same for the line of `finding`: its reason built again from its parts.
QString RestoreReasonText(std::string_view why, const Finding& finding);

// "Undo of the last Unhide: 3 restored, 1 skipped!".
// After a Restore's journal (`restore`), "Undo of the last Restore: ...".
QString UndoSummaryLine(const std::vector<UndoResult>& results, bool restore = false);

}  // namespace tarnwick::ui
