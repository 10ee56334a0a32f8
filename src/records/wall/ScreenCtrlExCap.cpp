#include "Orvane/records/wall/ScreenCtrlExCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void CoordinateCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("x", x, xml::kFromChildren).Read("y", y, xml::kFromChildren);
}

void ScreenPosCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("wallNo", wallNo, xml::kFromChildren)
      .Read("RectCap", rectCap);
}

void ScreenPosListCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("ScreenPos", screenPos);
}

void SignalCtrlCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("switchTo", switchTo);
}

void EffectCtrlCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("type", type).Read("value", value, xml::kFromChildren);
}

void PositionCtrlCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("direction", direction).Read("value", value);
}

void ScreenCtrlExCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("command", command)
      .Read("SignalCtrl", signalCtrl)
      .Read("EffectCtrl", effectCtrl)
      .Read("PositionCtrl", positionCtrl)
      .Read("ScreenPosList", screenPosList);
}

}  // namespace Orvane
