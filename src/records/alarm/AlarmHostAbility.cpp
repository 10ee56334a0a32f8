#include "Orvane/records/alarm/AlarmHostAbility.h"

#include <algorithm>

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/alarm/CapabilityFetches.h"

namespace Orvane {
namespace {

bool FetchJsonForm(AlarmHostAbility& out, unsigned int& error, int userId, Where where) {
  bool answered = FetchAlarmHostCapability(out.capability, error, userId, where);
  answered |= FetchAlarmHostCapability(out.operateCapability, error, userId, where);
  answered |= FetchAlarmHostCapability(out.statusCapability, error, userId, where);
  return answered;
}

bool FetchXmlForm(AlarmHostAbility& out, unsigned int& error, int userId, Where where) {
  if (userId < 0) return false;
  request::Reply reply = request::Send(
      error, userId, request::Ability(17, R"(<AlarmHostAbility version="2.0"></AlarmHostAbility>)"),
      {.buffer = {.step = 8192, .limit = 819200},
       .errors = request::kExtendedErrors,
       .atLimit = request::DebugAndLog("CCapabilityApp::GetAlarmHostAbility"),
       .keeps = request::kKeepError},
      where);
  if (!reply) return false;
  out.Parse(reply.text);
  out.replyText = std::move(reply.text);
  return true;
}

}  // namespace

void AlarmHostSwitchAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled);
}

void ZoneConfigAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled).Read("zoneType", zoneType);
}

void ZoneBypassAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("disable", disable);
}

void ZoneAbility::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ZoneConfig", zoneConfig)
      .Read("ZoneArmDisarm", zoneArmDisarm)
      .Read("ZoneBypass", zoneBypass)
      .Read("emergencyCallZone", emergencyCallZone)
      .Read("consultZone", consultZone);
}

void SubSystemAbility::Parse(xmlNode* first) {
  bool numbered = false;
  xml::Siblings(first, present)
      .Read("subSystemNo", subSystemNo)
      .NoteReported(numbered)
      .Read("subSystemArmType", subSystemArmType)
      .Read("SubSystemDisarm", subSystemDisarm)
      .Read("SubSystemClearAlarm", subSystemClearAlarm)
      .Read("SubSystemGroupBypass", subSystemGroupBypass);
  if (!numbered) return;
  subSystemNum = static_cast<int>(subSystemNo.opt.size());
  if (std::ranges::count(subSystemNo.opt, "0xffffffff") != 0) --subSystemNum;
}

void AlarmHostAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "AlarmHostAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("Zone", zone)
        .Read("assistantControl", assistantControl)
        .Read("SubSystem", subSystem);
  });
}

bool AlarmHostAbility::GetAlarmHostAbility(AlarmHostAbility& out, unsigned int& error, int userId,
                                           bool asJson) {
  if (asJson) out = AlarmHostAbility();
  out.isJson = asJson;
  return asJson ? FetchJsonForm(out, error, userId, Where::current())
                : FetchXmlForm(out, error, userId, Where::current());
}

}  // namespace Orvane
