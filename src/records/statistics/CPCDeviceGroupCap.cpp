#include "Orvane/records/statistics/CPCDeviceGroupCap.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadRule(json::Reader rule, int& channel) { rule.Read("channelID", channel); }

void ReadGroup(json::Reader group, GroupChannelInfo& out) {
  group.With(json::kIfPresent)
      .Read("groupID", out.groupID)
      .Read("groupName", out.groupName)
      .Each("CameraRuleList", out.channelID, ReadRule, json::kSkipNull);
}

}  // namespace

void CPCDeviceGroupCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader size = root["groupSize"];
    if (!size.IsPresent()) return;
    isSupportGroup |= size.As<int>() > 0;
    present = true;
  });
}

void CPCDeviceGroupSearchCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Range("searchID", searchIDMin, searchIDMax)
        .NotePresent("searchID", present)
        .Range("maxResultNumber", maxResultNumberMin, maxResultNumberMax)
        .NotePresent("maxResultNumber", present)
        .Range("maxResults", maxResultsMin, maxResultsMax)
        .NotePresent("maxResults", present)
        .Read("CameraGroupList", "@size", CameraGroupListSize)
        .NotePresent("CameraGroupList", present)
        .Options("reportType", reportType)
        .NotePresent("reportType", present);
  });
}

void CPCDeviceGroupChannelInfo::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("CameraGroupList", CameraGroupList, ReadGroup, json::kSkipNull)
        .NotePresent("CameraGroupList", present);
  });
}

}  // namespace Orvane
