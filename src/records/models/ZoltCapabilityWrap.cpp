#include "Orvane/records/models/ZoltCapabilityWrap.h"

#include <cjson/cJSON.h>

namespace Orvane {
namespace {

/// The first entry of the list `key` that has this identifier, or null.
cJSON* FindEntry(const cJSON* object, const char* key, const std::string& identifier) {
  cJSON* list = cJSON_GetObjectItem(object, key);
  for (cJSON* entry = list ? list->child : nullptr; entry != nullptr; entry = entry->next) {
    const char* text = cJSON_GetStringValue(cJSON_GetObjectItem(entry, "identifier"));
    if (text != nullptr && identifier == text) return entry;
  }
  return nullptr;
}

}  // namespace

CZoltCapabilityWrap::CZoltCapabilityWrap(const std::string& itemId, const std::string& listKey,
                                         const std::string& sectionKey,
                                         const std::shared_ptr<protocol::IReturnData>& model)
    : model_(model), itemId_(itemId), listKey_(listKey), sectionKey_(sectionKey) {}

bool CZoltCapabilityWrap::Parse(cJSON* root) const {
  if (listKey_ != "props" && listKey_ != "actions") return false;

  // A key looked up in null gives null, so a miss at any step ends as "no schema".
  const cJSON* holder = FindEntry(root, listKey_.c_str(), itemId_);
  if (listKey_ == "actions") holder = cJSON_GetObjectItem(holder, sectionKey_.c_str());
  cJSON* schema = cJSON_GetObjectItem(holder, "schema");
  if (schema == nullptr) return false;

  if (model_ && cJSON_HasObjectItem(schema, "properties")) model_->Parse(schema);
  return true;
}

CZoltGZipCapabilityWrap::CZoltGZipCapabilityWrap(
    const std::string& domainId, const std::string& itemId, const std::string& listKey,
    const std::string& sectionKey, const std::shared_ptr<protocol::IReturnData>& model)
    : domainId_(domainId), withinDomain_(itemId, listKey, sectionKey, model) {}

bool CZoltGZipCapabilityWrap::Parse(cJSON* root) const {
  const cJSON* resources = cJSON_GetObjectItem(root, "resources");
  if (resources == nullptr) return false;

  for (const cJSON* resource = resources->child; resource != nullptr; resource = resource->next) {
    if (cJSON* domain = FindEntry(resource, "domains", domainId_)) {
      return withinDomain_.Parse(domain);
    }
  }
  return true;
}

}  // namespace Orvane
