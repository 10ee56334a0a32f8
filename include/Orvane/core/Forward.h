#pragma once

// The third-party types that public signatures name. A client needs their headers only to call
// those signatures.

struct _xmlNode;  // NOLINT(bugprone-reserved-identifier): libxml2's own name
using xmlNode = _xmlNode;

struct cJSON;

namespace Json {
class Value;
}  // namespace Json
