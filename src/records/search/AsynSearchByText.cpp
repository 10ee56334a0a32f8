#include "Orvane/records/search/AsynSearchByText.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"

namespace Orvane {
namespace {

/// Which matches are wanted, and in what order.
template <class Request>
json::Writer WriteSelection(json::Writer out, const Request& request) {
  return out.Each("channelList", request.channelList, json::kOmitEmpty)
      .Write("similarity", request.similarity)
      .WriteUnlessEmpty("timeSortType", request.timeSortType)
      .WriteUnlessEmpty("similaritySortType", request.similaritySortType);
}

/// A text for which no number or flag may stand.
void ReadString(json::Reader value, std::string& out) {
  if (!value.Is<std::string>()) json::Stop();
  out = value.As<std::string>();
}

void ReadImage(json::Reader image, struSearchTargets& out) {
  image.With(json::kIfPresent)
      .Read("filePathType", out.filePathType, ReadString)
      .Read("filePath", out.filePath, ReadString);
}

void ReadCentre(json::Reader centre, TargetPose& out) {
  centre.With(json::kIfPresent)
      .Read("positionX", out.positionX, json::kAsDouble)
      .Read("positionY", out.positionY, json::kAsDouble);
}

void ReadMatch(json::Reader match, struSearchTargets& out) {
  match.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("image", out, ReadImage)
      .Read("time", out.time)
      .Read("similarity", out.similarity)
      .Read("channelID", out.channelID)
      .Read("recordID", out.recordID)
      .Read("targetType", out.targetType)
      .Read("targetRect", out.targetRect, json::Guarded(json::kReadRectOfDoubles, json::kIfPresent))
      .Read("targetCenterPoint", out.targetCenterPoint, ReadCentre);
}

}  // namespace

std::string AsynSearchByTextTask::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteSelection(root, *this)
        .WriteUnlessEmpty("taskID", taskID)
        .Write("startTime", startTime)
        .Write("endTime", endTime)
        .Write("text", text)
        .Each("streamIDList", streamIDList, json::kOmitEmpty)
        .Each("cameraIndexCodeList", cameraIndexCodeList, json::kOmitEmpty)
        .Each("recordIDList", recordIDList, json::kOmitEmpty);
  });
}

std::string TextSearchCondition::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this);
    WriteSelection(root, *this)
        .Write("taskID", taskID)
        .WriteUnlessEmpty("searchResultUUID", searchResultUUID);
  });
}

void TextSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Read("runStatus", runStatus)
        .Read("numOfMatches", numOfMatches)
        .Read("totalMatches", totalMatches)
        .Read("progress", progress)
        .Read("taskID", taskID, ReadString);
    if (progress == json::kSearchFinished) root.Each("matchResults", matchResults, ReadMatch);
  });
}

std::string DeleteAsynSearchByTextTask::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("taskID", taskID); });
}

void DeleteAsynSearchByTextTask::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("statusCode", statusCode)
        .Read("errorCode", errorCode)
        .With(json::kIfPresent)
        .Read("errorMsg", errorMsg, ReadString)
        .Read("MErrCode", MErrCode, ReadString)
        .Read("MErrDevSelfEx", MErrDevSelfEx, ReadString);
  });
}

}  // namespace Orvane
