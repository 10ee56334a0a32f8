#include "Orvane/records/search/TextSearchCap.h"

#include "QorNetSDK/QorNetSDK.h"
#include "core/JsonReader.h"
#include "core/Request.h"

namespace Orvane {

void TextSearchCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader flag = root["isSupportVroSeekImageModel"];
    if (flag.IsPresent()) isSupportVroSeekImageModel = flag.As<bool>();
  });
}

void AsynSearchByTextTaskParamCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["AsynSearchByTextTaskCap"];
    if (!cap.IsPresent()) return;
    const json::Reader limits = cap["text"];
    if (limits.IsPresent()) limits.Read("@max", textMax);
  });
}

bool AsynSearchByTextTaskParamCap::getAsynSearchByTextTaskParamCap(
    AsynSearchByTextTaskParamCap& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/ContentMgmt/AsynSearchByTextTask/capabilities?format=json\r\n"),
      {.errors = request::kExtendedErrors});
}

void SearchTextTaskStatusCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["SearchTextTaskStatusCap"];
    if (!cap.IsPresent()) return;
    const json::Reader limits = cap["maxResults"];
    if (limits.IsPresent()) limits.Read("@max", maxResultsMax);
  });
}

void PicSearchByTextCamereList::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("enabled", enabled, json::kIfPresent).Each("channelList", channelList);
  });
}

bool PicSearchByTextCamereList::getPicSearchByTextCamereList(PicSearchByTextCamereList& out,
                                                             unsigned int& error, int userId) {
  const bool answered = request::Fetch(
      out, error, userId, request::Line("GET /KORVA/ContentMgmt/PicSearchByText?format=json\r\n"),
      {.errors = request::kExtendedErrors});
  for (int& channel : out.channelList) {
    channel = TRV_SDK_SDKChannelToKORVA(userId, channel, /*direction=*/0);
  }
  return answered;
}

}  // namespace Orvane
