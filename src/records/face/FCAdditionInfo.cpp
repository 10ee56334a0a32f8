#include "Orvane/records/face/FCAdditionInfo.h"

#include "core/XmlReader.h"

namespace Orvane {

void FCAdditionInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "FCAdditionInfo", [&](xmlNode* root) {
    xml::Children(root)
        .Read("faceExpression", faceExpression)
        .Read("beard", beard)
        .Read("race", race)
        .Read("hat", hat)
        .Read("faceSnapThermometryEnabled", faceSnapThermometryEnabled, xml::kOnlyTrue)
        .NoteFound(present)
        .Read("currTemperature", currTemperature)
        .Read("isAbnomalTemperature", isAbnomalTemperature, xml::kOnlyTrue)
        .NoteFound(present)
        .Read("thermometryUnit", thermometryUnit)
        .Read("highAlarmTemperature", highAlarmTemperature, xml::kAsDouble);
  });
}

}  // namespace Orvane
