// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_transfer.h"

namespace tarnwick::ui {

QByteArray FileUrl(std::string_view path) {
  QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
#ifdef _WIN32
  // C:\dir\x becomes file:///C:/dir/x and \\server\share\x file://server/share/x.
  bytes.replace('\\', '/');
  const QByteArray encoded = bytes.toPercentEncoding("/:");
  return encoded.startsWith("//") ? "file:" + encoded : "file:///" + encoded;
#else
  return "file://" + bytes.toPercentEncoding("/");
#endif
}

std::unique_ptr<QMimeData> PathsMimeData(const std::vector<std::string>& paths) {
  QByteArray text;
  QByteArray uris;
  for (const std::string& path : paths) {
    if (!text.isEmpty()) text += '\n';
    text.append(path.data(), static_cast<qsizetype>(path.size()));
    uris += FileUrl(path) + "\r\n";
  }
  auto data = std::make_unique<QMimeData>();
  data->setData(QString::fromLatin1(kPlainTextType), text);
  data->setData(QString::fromLatin1(kUriListType), uris);
  return data;
}

}  // namespace tarnwick::ui
