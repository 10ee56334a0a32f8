#include "Orvane/records/search/HumanModelByPic.h"

#include "core/JsonGeometry.h"

namespace Orvane {

std::string HumanModelByPicIn::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("Rect", Rect, json::kWriteRect).WriteUnlessEmpty("URL", URL);
  });
}

void HumanModelByPicOut::Parse(const std::string& text) {
  const auto read = [&](json::Reader root) {
    root.With(json::kIfPresent).Read("modelData", modelData).Read("confidence", confidence);
  };
  json::ReadReply(text, status, read, json::kEmptyKeepsStatus | json::kStopAtNullRoot);
}

}  // namespace Orvane
