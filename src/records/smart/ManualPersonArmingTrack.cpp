#include "Orvane/records/smart/ManualPersonArmingTrack.h"

#include "core/JsonWriter.h"

namespace Orvane {

std::string ManualPersonArmingTrack::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer rect = root["ManualPersonArmingTrack"]["TargetRect"];
    rect["StartPoint"].Write("positionX", startPositionX).Write("positionY", startPositionY);
    rect["EndPoint"].Write("positionX", endPositionX).Write("positionY", endPositionY);
  });
}

}  // namespace Orvane
