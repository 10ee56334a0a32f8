#include "Orvane/records/ptz/PTZControl.h"

#include "core/XmlWriter.h"

namespace Orvane {
namespace {

xml::Lines Body(const char* root) {
  return xml::Lines(xml::kCrLf).Declaration().Open(root, xml::NamespaceThenVersion());
}

}  // namespace

std::string PTZControlMoveCon::setPTZControlMoveConXML() const {
  return Body("PTZData").Leaf("pan", pan).Leaf("tilt", tilt).Leaf("zoom", zoom).Finish();
}

std::string PTZControl3DLocationCon::setPTZControl3DLocationConXML() const {
  return Body("Position3D")
      .Open("StartPoint")
      .Leaf("positionX", startX)
      .Leaf("positionY", startY)
      .Close()
      .Open("EndPoint")
      .Leaf("positionX", endX)
      .Leaf("positionY", endY)
      .Finish();
}

std::string PTZControlFocusCon::setPTZControlFocusConXML() const {
  return Body("FocusData").Leaf("focus", focus).Finish();
}

}  // namespace Orvane
