#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Moves `cursor` to the first element called `name` at or after it; a miss leaves it alone.
ORVANE_API bool FindNode(xmlNode*& cursor, const char* name);

// An element's text, converted by `StringTo`. A null element gives false, 0 or the empty text.
ORVANE_API bool GetNodeBool(const xmlNode* element);
ORVANE_API int GetNodeInt(const xmlNode* element);
ORVANE_API unsigned int GetNodeUInt(const xmlNode* element);
ORVANE_API float GetNodeFloat(const xmlNode* element);
ORVANE_API std::string GetNodeString(const xmlNode* element);
ORVANE_API std::string GetNodeText(const xmlNode* element);

namespace detail {

using RootReader = void (*)(void* record, xmlNode* root);

ORVANE_API bool ParseDocument(const std::string& text, const char* rootName, void* record,
                              RootReader read);

/// Takes ownership of `root`.
ORVANE_API std::string WriteDocument(xmlNode* root, const std::string& version);

}  // namespace detail

/// Hands the root element of a document to the record's `Parse`. False, without a log line, when
/// the text is empty, malformed or has another root.
template <class Record>
bool ParseFromXmlString(Record& record, const std::string& text, const char* rootName) {
  return detail::ParseDocument(text, rootName, &record, [](void* target, xmlNode* root) {
    static_cast<Record*>(target)->Parse(root);
  });
}

/// The record's `CreateXmlNodePtr` as an indented UTF-8 document. A `version` that is not empty
/// becomes an attribute of the root.
template <class Record>
std::string MakeXmlString(const Record& record, const std::string& version) {
  return detail::WriteDocument(record.CreateXmlNodePtr(), version);
}

}  // namespace Orvane
