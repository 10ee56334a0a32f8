#include "Orvane/records/alarm/LightAlarmCap.h"

#include "core/JsonWriter.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

std::string TriggerBody(const char* key, const AlarmTriggerConfig& trigger) {
  return json::WriteDocument([&](json::Writer root) {
    root[key].Write("triggerType", trigger.triggerType).Write("frequency", trigger.frequency);
  });
}

}  // namespace

void LightAlarmCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventTriggersCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportWhiteLightAction", isSupportWhiteLightAction)
        .Read("isSupportAudioTrigger", isSupportAudioTrigger);
  });
}

bool LightAlarmCap::GetLightAlarmCapability(LightAlarmCap& out, unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/Event/triggersCap"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetLightAlarmCapability"}}});
}

std::string setAudioAlarmConfig::Make() const { return TriggerBody("AudioAlarmTrigger", *this); }

std::string setLightAlarmConfig::Make() const {
  return TriggerBody("whiteLightAlarmTrigger", *this);
}

}  // namespace Orvane
