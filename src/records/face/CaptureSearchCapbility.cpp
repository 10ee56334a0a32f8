#include "Orvane/records/face/CaptureSearchCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void CaptureSearchCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    present = true;
    root.Each("ageGroup", "value", ageGroup)
        .Each("gender", "value", gender)
        .Each("glasses", "value", glasses)
        .Each("smile", "value", smile)
        .Options("faceExpression", faceExpression);
    if (!root["beard"].IsEmpty()) root.Options("beard", beard);
    if (!root["mask"].IsEmpty()) root.Options("mask", mask);
    if (!root["thermometryUnit"].IsEmpty()) {
      isSupportThermometryUnit = true;
      root.Options("thermometryUnit", thermometryUnit);
    }
  });
}

}  // namespace Orvane
