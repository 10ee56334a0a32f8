#include "Orvane/records/face/CaptureSearchCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void CaptureSearchCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    present = true;
    root.Each("ageGroup", "value", ageGroup)
        .Each("gender", "value", gender)
        .Each("glasses", "value", glasses)
        .Each("smile", "value", smile);
    // Each list is read only where its options are not empty, and two of them only where their
    // key is not empty either.
    const auto offers = [&](const char* key) { return !root[key]["@opt"].IsEmpty(); };
    if (offers("faceExpression")) root.Options("faceExpression", faceExpression);
    if (!root["beard"].IsEmpty() && offers("beard")) root.Options("beard", beard);
    if (!root["mask"].IsEmpty() && offers("mask")) root.Options("mask", mask);
    if (!root["thermometryUnit"].IsEmpty()) {
      isSupportThermometryUnit = true;
      root.Options("thermometryUnit", thermometryUnit);
    }
  });
}

}  // namespace Orvane
