// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's identity strings from its own version information, and the caption made of them.

#include <string>

namespace tarnwick {

struct TConfig {
  std::string ProductName;
  std::string FileVersion;
  std::string Copyright;  // "LegalCopyright"
  std::string Website;    // the program's own key "Website"
};

// ProductName + " V" + FileVersion + ", " + Copyright + "-" + Website.
inline std::string MainWindowCaption(const TConfig& config) {
  return config.ProductName + " V" + config.FileVersion + ", " + config.Copyright + "-" +
         config.Website;
}

// The text of an error box: a full stop is added unless the text is empty or
// ends in a full stop or a character that sorts before it (such as "!").
inline std::string WithClosingFullStop(std::string text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tarnwick
