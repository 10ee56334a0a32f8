#pragma once

// Finding one schema in the capability document of a device that speaks the Zolt protocol.
// `listKey` is "props" for a property or "actions" for an action, `itemId` is its identifier, and
// `sectionKey` names the object of an action that holds the schema.

#include <memory>
#include <string>

#include "Orvane/core/Model.h"

namespace Orvane {

/// Lets a model read the schema of one property or action of a flat capability document.
class ORVANE_API CZoltCapabilityWrap {
 public:
  CZoltCapabilityWrap(const std::string& itemId, const std::string& listKey,
                      const std::string& sectionKey,
                      const std::shared_ptr<protocol::IReturnData>& model);

  /// Whether the document has the schema. One that describes no properties is not read.
  bool Parse(cJSON* root) const;

 private:
  std::shared_ptr<protocol::IReturnData> model_;
  const std::string itemId_;
  const std::string listKey_;
  const std::string sectionKey_;
};

/// The same for a document that groups its properties and actions by resource and domain.
class ORVANE_API CZoltGZipCapabilityWrap {
 public:
  CZoltGZipCapabilityWrap(const std::string& domainId, const std::string& itemId,
                          const std::string& listKey, const std::string& sectionKey,
                          const std::shared_ptr<protocol::IReturnData>& model);

  /// False when the document has no list of resources, or the domain lacks the schema. Without the
  /// domain there is nothing to do: the result is true and the model stays as it was.
  bool Parse(cJSON* root) const;

 private:
  const std::string domainId_;
  CZoltCapabilityWrap withinDomain_;
};

}  // namespace Orvane
