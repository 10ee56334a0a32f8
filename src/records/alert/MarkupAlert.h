#pragma once

#include <string>

#include "core/XmlReader.h"

namespace Orvane {

/// Reads the fields of a pushed XML alert as `CMarkupSTL` sees them. Any other text is ignored.
inline void ReadMarkupAlert(const std::string& text, FunctionRef<void(xml::Cursor)> read) {
  xml::ReadMarkup(text, "EventNotificationAlert", [&](xmlNode* root) { read(xml::Markup(root)); });
}

}  // namespace Orvane
