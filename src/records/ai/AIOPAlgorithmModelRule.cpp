#include "Orvane/records/ai/AIOPAlgorithmModelRule.h"

#include "core/JsonReader.h"

namespace Orvane {

void AIOPAlgorithmModelRule::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("AIAlgInfo", "modelType", modelType, json::kIfPresent);
  });
}

void ChannelSupportAIOP::Parse(const std::string& text) {
  bool found = false;
  const auto readFirstVideoEvent = [&](json::Reader event) {
    if (found || event["eventType"].As<std::string>() != "AIOP_Video") return;
    found = true;
    event.Each("AIAdditionalDescribeList", "channelID", channelID,
               json::kByIteration | json::kSkipNull);
  };
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.VisitEach("EventTypeNameDic", readFirstVideoEvent, json::kIfArray);
  });
}

}  // namespace Orvane
