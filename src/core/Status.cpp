#include "Orvane/core/Status.h"

#include "core/JsonReader.h"
#include "core/XmlReader.h"

namespace Orvane {

void ResponseStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "ResponseStatus", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("requestURL", requestURL)
        .Read("statusCode", statusCode)
        .Read("statusString", statusString)
        .Read("subStatusCode", subStatusCode)
        .Read("MErrCode", MErrCode)
        .Read("lockStatus", lockStatus)
        .Read("retryTimes", retryTimes)
        .Read("resLockTime", resLockTime);
  });
}

void JsonStatus::Parse(const std::string& text) {
  json::ReadReply(text, *this, [](json::Reader) {});
}

void JsonErrorStatus::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader error) {
    if (!error.IsPresent()) return;
    id = ToString(error["id"].As<int>());
    error.Read("subStatusCode", subStatusCode);
  });
}

void JsonErrorStatusList::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("ErrorList", errorList, json::kOwnParse, json::kIfArray | json::kSkipNull);
  });
}

}  // namespace Orvane
