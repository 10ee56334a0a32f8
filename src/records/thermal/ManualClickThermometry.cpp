#include "Orvane/records/thermal/ManualClickThermometry.h"

#include "core/JsonWriter.h"

namespace Orvane {

void ManualClickThermometry::Parse(const std::string& text) { status.Parse(text); }

std::string ManualClickThermometry::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["ClickToThermometryRule"]["Point"]
        .Write("positionX", positionX)
        .Write("positionY", positionY);
  });
}

}  // namespace Orvane
