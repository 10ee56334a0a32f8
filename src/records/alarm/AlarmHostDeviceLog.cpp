#include "Orvane/records/alarm/AlarmHostDeviceLog.h"

#include "Base/StringUtil.h"
#include "Orvane/core/Text.h"
#include "core/BuildSettings.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadDescriptor(json::Reader descriptor, AlarmHostDeviceLogMatchItem& out) {
  // "metaId" is the log's identifier, the major type and the minor type, joined by slashes.
  std::vector<std::string> path;
  Base::StringUtil::SplitString(path, descriptor["metaId"].As<std::string>(), "/");
  if (path.size() > 2) {
    out.majorType = std::move(path[1]);
    out.minorType = std::move(path[2]);
  }
  descriptor.Read("startDateTime", out.startDateTime)
      .Read("userName", out.userName)
      .Read("ipAddress", out.ipAddress)
      .Read("object", out.object)
      .Read("params", out.params)
      .Read("seq", out.seq)
      .Read("attachInfo", out.attachInfo);
}

void AppendMatch(json::Reader match, std::vector<AlarmHostDeviceLogMatchItem>& list) {
  const json::Reader descriptor = match["searchMatchItem"]["logDescriptor"];
  if (!descriptor.IsPresent()) return;
  AlarmHostDeviceLogMatchItem item;
  ReadDescriptor(descriptor, item);
  list.push_back(std::move(item));
}

}  // namespace

std::string AlarmHostLogConditionDescription::Make() const {
  // Devices expect the two misspelt keys, and the numbers as texts.
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = root["SearchDescription"];
    search.Write("searchID", searchID)
        .Write("metaID", kDeviceLogId)
        .Write("searchResultPostion", ToString(searchResultPosition))
        .Write("maxResults", ToString(maxResults));
    const json::Writer span = search["timeSpanList"].Append()["timeSpan"];
    span.Write("startTime", startTime).Write("endTIme", endTime);
  });
}

void AlarmHostDeviceLogMatchItem::Parse(const Json::Value& descriptor) {
  json::ReadValue(descriptor, *this, ReadDescriptor, json::kStopAtNullRoot);
}

void AlarmHostDeviceLogResult::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    const json::Reader result = root["SearchResult"];
    if (!result.IsPresent()) return;
    result.Read("searchID", searchID)
        .Read("responseStatus", responseStatus)
        .Read("responseStatusStrg", responseStatusStrg)
        .Read("numOfMatches", numOfMatches)
        .VisitEach("matchList", [&](json::Reader match) { AppendMatch(match, matchList); });
  };
  json::ReadReply(text, jsonStatus, read, json::kEmptyKeepsStatus);
}

}  // namespace Orvane
