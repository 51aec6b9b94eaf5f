// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's identity strings from its own version information, and the caption made of them.

#include <string>

namespace tarnwick {

struct ProgramIdentity {
  std::string productName;
  std::string fileVersion;
  std::string copyright;  // "LegalCopyright"
  std::string website;    // the program's own key "Website"
};

// ProductName + " V" + FileVersion + ", " + Copyright + "-" + Website.
inline std::string MainWindowCaption(const ProgramIdentity& config) {
  return config.productName + " V" + config.fileVersion + ", " + config.copyright + "-" +
         config.website;
}

// The text of an error box: a full stop is added unless the text is empty or
// ends in a full stop or a character that sorts before it (such as "!").
inline std::string WithClosingFullStop(std::string text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tarnwick
