#include "Orvane/records/search/VroSearachByPicTask.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"

namespace Orvane {
namespace {

using Search = VroSearachByPicTaskIn;

constexpr char kPictureType[] = "image/jpeg";

void WriteChannel(json::Writer out, unsigned int channel) {
  out.Write("channelID", std::to_string(channel));
}

void WriteIdentifier(json::Writer out, const Search& search) {
  if (search.useTaskID) {
    out.WriteUnlessEmpty("taskID", search.searchTaskID)
        .Write("similarityMin", 0.0)
        .Write("similarityMax", 1.0);
  } else if (search.useSearchID) {
    out.Write("searchID", search.searchTaskID);
  } else {
    out.WriteUnlessEmpty("searchTaskID", search.searchTaskID);
  }
}

/// When to look, and for which part of the picture.
json::Writer WriteScope(json::Writer out, const Search& search, const char* rectKey) {
  if (search.rect.height != 0 && search.rect.width != 0) {
    out.Write(rectKey, search.rect, json::kWriteRect);
  }
  return out.WriteUnlessEmpty("startTime", search.startTime)
      .WriteUnlessEmpty("endTime", search.endTime);
}

json::Writer WriteChannels(json::Writer out, const Search& search) {
  return out.Each("choiceChannel", search.channelList, WriteChannel, json::kOmitEmpty);
}

/// What the tasks for all kinds of target have in common.
json::Writer WriteTask(json::Writer out, const Search& search) {
  WriteScope(out, search, "Rect");
  return WriteChannels(out, search);
}

json::Writer WriteTaskPage(json::Writer out, const Search& search) {
  const char* sortKey = search.sortType == "similarity" ? "similaritySortType" : "timeSortType";
  return json::WritePageWindow(out, search)
      .Each("channelList", search.channelList, json::kOmitEmpty)
      .Write("similarity", search.similarity)
      .Write(sortKey, search.orderType);
}

/// The key under which an object holds a value that has two names.
const char* Either(json::Reader object, const char* key, const char* otherKey) {
  return object[key].IsPresent() ? key : otherKey;
}

void ReadYes(json::Reader word, bool& flag) { flag = word.As<std::string>() == "yes"; }

void ReadMatch(json::Reader match, VroSearachByPicTarget& out) {
  match.With(json::kIfPresent)
      .Read(Either(match, "subPicUUID", "traceUUID"), out.subPicUUID)
      .Read("monitorPointName", out.monitorPointName)
      .Read(Either(match, "channelID", "monitorPointID"), out.channelID)
      .Read("captureTime", out.captureTime)
      .Read("similarity", out.similarity)
      .Read("collectEnabled", out.collectEnabled, ReadYes)
      .Read("picUrl", out.picUrl)
      .Read(Either(match, "subPicUrl", "subpicUrl"), out.subPicUrl)
      .Read(Either(match, "targetRect", "rect"), out.targetRect, json::kReadRect);
}

void ReadPage(json::Reader page, VroSearachByPicTaskOut& out) {
  page.Read(Either(page, "searchTaskID", "taskID"), out.searchTaskID, json::kIfPresent);
  const char* listKey = page["targetInfo"].IsArray() ? "targetInfo" : "targets";
  json::ReadPageCounts(page.With(json::kIfPresent), out)
      .Each(listKey, out.targetInfo, json::kOwnParse, json::kIfArray);
}

}  // namespace

std::string VroSearachByPicTaskIn::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this);
    WriteIdentifier(root, *this);
    WriteScope(useVehicleInfo ? root["vehicleInfo"] : root, *this, useVehicleInfo ? "Rect" : "rect")
        .Write("similarity", similarity)
        .WriteUnlessEmpty("modelData", modelData);
    WriteChannels(root, *this)
        .WriteUnlessEmpty("sortType", sortType)
        .WriteUnlessEmpty("orderType", orderType)
        .WriteUnlessEmpty("collectEnabled", collectEnabled)
        .WriteUnlessEmpty("targetType", targetType)
        .Write("filterEnabled", filterEnabled);
  });
}

std::string VroSearachByPicTaskIn::MakeAsyncSearchFaceJson() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteTask(root, *this)
        .Write("similarityMin", similarity)
        .Write("sortType", sortType)
        .Write("contentID", kPictureType);
  });
}

std::string VroSearachByPicTaskIn::MakeAsyncSearchHumanJson() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteTask(root, *this).Write("similarity", similarity);
    root["picInfo"].Write("filePathType", "multipart").Write("filePath", "faceImage");
  });
}

std::string VroSearachByPicTaskIn::MakeAsyncSearchVehicleJson() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteTask(root["vehicleInfo"], *this)
        .Write("similarity", similarity)
        .Write("contentID", kPictureType);
  });
}

std::string VroSearachByPicTaskIn::MakeAsyncGetFaceResultJson() const {
  return json::WriteDocument([&](json::Writer root) { WriteTaskPage(root, *this); });
}

std::string VroSearachByPicTaskIn::MakeAsyncGetHumanResultJson() const {
  return json::WriteDocument(
      [&](json::Writer root) { WriteTaskPage(root, *this).Write("taskID", searchTaskID); });
}

std::string VroSearachByPicTaskIn::MakeAsyncGetVehicleResultJson() const {
  return MakeAsyncGetFaceResultJson();
}

void VroSearachByPicTarget::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadMatch, json::kStopAtNullRoot);
}

void VroSearachByPicTaskOut::Parse(const std::string& text) {
  json::ReadReply(
      text, status, [&](json::Reader root) { ReadPage(root, *this); },
      json::kEmptyKeepsStatus | json::kStopAtNullRoot);
}

}  // namespace Orvane
