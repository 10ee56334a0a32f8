#include "Orvane/records/thermal/ManualThermometryCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void ManualPoint::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("TempValue", tempValue);
}

void ManualRegion::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("highestTempValue", highestTempValue)
      .Read("lowestTempValue", lowestTempValue)
      .Read("averageTempValue", averageTempValue)
      .Read("diffTempValue", diffTempValue);
}

void Line::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("highestTempValue", highestTempValue)
      .Read("lowestTempValue", lowestTempValue);
}

void ThermometryRule::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ruleId", ruleId)
      .Read("enabled", enabled, xml::kOnlyTrue)
      .Read("type", type)
      .Read("Point", point)
      .Read("Region", region)
      .Read("Line", line);
}

void ThermometryRegionList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("size", size).Read("ThermometryRule", thermometryRule);
}

void ManualThermometryCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "ManualThermometry", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("id", id)
        .Read("temperatureUnit", temperatureUnit)
        .Read("ThermometryRuleList", thermometryRuleList);
  });
}

bool ManualThermometryCap::GetManualThermometryAbility(ManualThermometryCap& out,
                                                       unsigned int& error, int userId,
                                                       unsigned int channel) {
  return request::FetchPresent(
      out, error, userId, request::StandardAbility(6707, static_cast<int>(channel)),
      {.errors = request::kExtendedErrors,
       .atLimit = request::Debug("CCapabilityApp::GetManualThermometryAbility")});
}

}  // namespace Orvane
