#include "Orvane/records/signage/BatchTerminalAbilitys.h"

#include "core/XmlReader.h"
#include "records/signage/SizedLists.h"

namespace Orvane::batchterminalset {

void TerminalPassword::Parse(xmlNode* element) {
  xml::Children(element, present).Read("oldPwd", oldPwd).Read("newPwd", newPwd);
}

void TemperatureCfgAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("enabled", enabled)
      .Read("securityValue", securityValue, xml::kFromChildren)
      .Read("protectValue", protectValue, xml::kFromChildren);
}

void DefaultScheduleAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("scheduleId", scheduleId)
      .Read("scheduleName", scheduleName)
      .Read("enable", enable);
}

void TerminalNoList::Parse(xmlNode* element) {
  signage::ReadNumberList(element, "terminalNo", terminalNo, *this);
}

void GroupNoList::Parse(xmlNode* element) {
  signage::ReadNumberList(element, "terminalGroupNo", terminalGroupNo, *this);
}

void OrgNoList::Parse(xmlNode* element) { signage::ReadNumberList(element, "orgNo", orgNo, *this); }

void PlayerParamAbility::Parse(xmlNode* element) {
  xml::Children(element, present).Read("volume", volume);
}

void ScreenParamAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("autoLightEnable", autoLightEnable)
      .Read("lightMode", lightMode)
      .Read("backLightLevel", backLightLevel)
      .Read("bootLogoEnabled", bootLogoEnabled);
}

void BatchTerminalAbilitys::Parse(const std::string& text) {
  xml::ReadDocument(text, "BatchTerminalConfig", [&](xmlNode* root) { Parse(root); });
}

void BatchTerminalAbilitys::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("cfgType", cfgType)
      .Read("volume", volume)
      .Read("autoLightEnable", autoLightEnable)
      .Read("lightMode", lightMode)
      .Read("backLightLevel", backLightLevel)
      .Read("bootLogoEnabled", bootLogoEnabled)
      .Read("DefaultSchedule", defaultSchedule)
      .Read("PasswordCfg", passwordCfg)
      .Read("TemperatureCfg", temperatureCfg)
      .Read("targetType", targetType)
      .Read("TerminalNoList", terminalNoList)
      .Read("TerminalGroupNoList", terminalGroupNoList)
      .Read("OrgNoList", orgNoList);
}

void TerminalConfigAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "TerminalConfig", [&](xmlNode* root) { Parse(root); });
}

void TerminalConfigAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("PlayerParam", playerParam)
      .Read("ScreenParam", screenParam)
      .Read("DefaultSchedule", defaultSchedule)
      .Read("PasswordCfg", passwordCfg)
      .Read("TemperatureCfg", temperatureCfg);
}

}  // namespace Orvane::batchterminalset
