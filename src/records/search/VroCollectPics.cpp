#include "Orvane/records/search/VroCollectPics.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"

namespace Orvane {
namespace {

void WriteMark(json::Writer out, const VroCollectTargetInfo& mark) {
  out.Write("subPicUUID", mark.subPicUUID)
      .Write("searchTaskID", mark.searchTaskID)
      .Write("targetType", mark.targetType)
      .Write("captureTime", mark.captureTime)
      .Write("collectEnabled", mark.collectEnabled);
}

void ReadFile(json::Reader file, VroCollectPicInfo& out) {
  file.Read("filePathType", out.filePathType).Read("filePath", out.filePath);
}

void ReadPicture(json::Reader picture, VroCollectPicInfo& out) {
  picture.With(json::kIfPresent)
      .Read("monitorPointName", out.monitorPointName)
      .Read("channelID", out.channelID)
      .Read("captureTime", out.captureTime)
      .Read("similarity", out.similarity)
      .Read("subPicUUID", out.subPicUUID)
      .Read("targetType", out.targetType)
      .Read("pic", out, ReadFile)
      .Read("targetRect", out.targetRect, json::kReadRect);
}

}  // namespace

void VroCollectTargetTypeInfo::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) { root["SearchVroCollectPicsCap"].Options("targetType", targetType); },
      json::kStopAtNullRoot);
}

std::string PostVroCollectPicsIn::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Each("picList", picList, WriteMark); });
}

void VroCollectPicInfo::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadPicture, json::kStopAtNullRoot);
}

void VroCollectPicsOut::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    root.Read("searchID", searchID, json::kIfPresent);
    json::ReadPageCounts(root.With(json::kIfPresent), *this)
        .Each("matchResults", matchResults, json::kOwnParse, json::kIfArray);
  };
  json::ReadReply(text, status, read, json::kEmptyKeepsStatus | json::kStopAtNullRoot);
}

}  // namespace Orvane
