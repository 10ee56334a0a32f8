#include "Orvane/records/models/TopLevelKeys.h"

#include <cjson/cJSON.h>

#include <memory>

namespace Orvane {
namespace {

using OwnedTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
using OwnedText = std::unique_ptr<char, decltype(&cJSON_free)>;

OwnedTree ParseTree(const std::string& json) { return {cJSON_Parse(json.c_str()), cJSON_Delete}; }

}  // namespace

std::string ExtractObjectToString(std::string json, std::string key) {
  const OwnedTree root = ParseTree(json);
  const cJSON* value = cJSON_GetObjectItem(root.get(), key.c_str());
  if (value == nullptr) return {};
  const OwnedText text(cJSON_Print(value), cJSON_free);
  return text ? text.get() : "";
}

bool HasMember(std::string json, std::string key) {
  return cJSON_GetObjectItem(ParseTree(json).get(), key.c_str()) != nullptr;
}

}  // namespace Orvane
