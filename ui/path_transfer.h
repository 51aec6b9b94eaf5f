// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths handed to other programs: the clipboard, a drag to a file manager, the
// desktop's calls. They carry the path bytes, never the decoded text on screen.

#include <QByteArray>
#include <QMimeData>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::ui {

inline constexpr const char* kPlainTextType = "text/plain";
inline constexpr const char* kUriListType = "text/uri-list";

// "file://" and the path, every byte outside the unreserved characters and the
// delimiter percent-encoded, so that any name, UTF-8 or not, survives the trip.
QByteArray FileUrl(std::string_view path);

// The paths as text/plain (the bytes, one path per line, no line end after the
// last) and as text/uri-list (one file URL per line, each ended by CR LF).
std::unique_ptr<QMimeData> PathsMimeData(const std::vector<std::string>& paths);

}  // namespace tarnwick::ui
