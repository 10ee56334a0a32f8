#include "Orvane/records/ptz/PTZAbility.h"

#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

Cache<Preset> presetCache;
Cache<Patrol> patrolCache;
Cache<Pattern> patternCache;
Cache<OptElement<std::string>> wiperStatusCache;

CacheKey Key(const std::string& key1, const std::string& key2, unsigned int channel) {
  return {key1, key2, static_cast<int>(channel)};
}

void ReadRangeAndDefault(xmlNode* element, MinMaxElement& out) {
  out.ParseProp(element);
  if (const auto text = xml::AttributeText(element, "default")) {
    out.defaultValue = static_cast<int>(StringTo<unsigned int>(*text));
    out.hasDefault = true;
  }
}

}  // namespace

void PTZControl::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("controlType", controlType);
}

void Patrol::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("patrolNum", patrolNum)
      .Read("presetNum", presetNum)
      .Read("dwellTime", dwellTime, ReadRangeAndDefault)
      .Read("speed", speed, ReadRangeAndDefault);
}

void Preset::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("presetNum", presetNum)
      .Read("nameLen", nameLen)
      .Read("specialNo", specialNo);
}

void PTZZoomIn::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kTrueSets);
}

void Pattern::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("operateType", operateType).Read("patternID", patternID);
}

void ParkAction::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("parkTime", parkTime)
      .Read("actionType", actionType)
      .Read("patrolID", patrolID)
      .Read("presetID", presetID)
      .Read("patternID", patternID);
}

void SchduleTask::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enable", enable)
      .Read("maxTimeNum", maxTimeNum)
      .Read("parkTime", parkTime)
      .Read("actionType", actionType)
      .Read("patrolID", patrolID)
      .Read("presetID", presetID)
      .Read("patternID", patternID)
      .Read("auxoutput", auxoutput);
}

void LinearScanCfg::Parse(xmlNode* first) { xml::Siblings(first, present).Read("type", type); }

void PTZAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "PTZAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO)
        .Read("PTZControl", ptzControl)
        .Read("Patrol", patrol)
        .Read("Preset", preset)
        .Read("PTZZoomIn", ptzZoomIn)
        .Read("Pattern", pattern)
        .Read("ParkAction", parkAction)
        .Read("SchduleTask", schduleTask)
        .Read("LinearScanCfg", linearScanCfg)
        .Read("WiperCfg", wiperCfg)
        .Read("WiperStatus", wiperStatus)
        .Read("PtzBasicCfg", ptzBasicCfg)
        .Read("LimitCfg", limitCfg)
        .Read("LimitCtrl", limitCtrl)
        .Read("ClearCfg", clearCfg)
        .Read("PtzPrioritizeCfg", ptzPrioritizeCfg)
        .Read("InitalPostionCtrl", initalPostionCtrl)
        .Read("PrivacyMaskCfg", privacyMaskCfg)
        .Read("SmartTrackCfg", smartTrackCfg)
        .Read("ZoomRatioCtrl", zoomRatioCtrl)
        .Read("PTZLOCK", ptzLock)
        .Read("Support3DPTZ", support3DPTZ);
  });
}

bool PTZAbility::GetPTZAbility(PTZAbility& out, unsigned int& error, int userId, int channel) {
  const std::string query = xml::Lines(xml::kOneLine)
                                .Open("PTZAbility", xml::kVersion)
                                .Leaf("channelNO", channel < 0 ? "0xff" : ToString(channel))
                                .Finish();
  return request::Fetch(out, error, userId, request::Ability(17, query),
                        {.buffer = {.step = 1024, .limit = 1024000},
                         .atLimit = {.debug = {"[qo]failure to ", "CCapabilityApp::GetPTZAbility"}},
                         .keeps = request::kKeepError});
}

bool PTZAbility::SavePresetAbility(const Preset& preset, const std::string& key1,
                                   const std::string& key2, unsigned int channel) {
  return presetCache.Insert(Key(key1, key2, channel), preset);
}

bool PTZAbility::GetPresetAbility(Preset& out, const std::string& key1, const std::string& key2,
                                  unsigned int channel) {
  return presetCache.Find(Key(key1, key2, channel), out);
}

bool PTZAbility::SavePatrolAbility(const Patrol& patrol, const std::string& key1,
                                   const std::string& key2, unsigned int channel) {
  return patrolCache.Insert(Key(key1, key2, channel), patrol);
}

bool PTZAbility::GetPatrolAbility(Patrol& out, const std::string& key1, const std::string& key2,
                                  unsigned int channel) {
  return patrolCache.Find(Key(key1, key2, channel), out);
}

bool PTZAbility::SavePatternAbility(const Pattern& pattern, const std::string& key1,
                                    const std::string& key2, unsigned int channel) {
  return patternCache.Insert(Key(key1, key2, channel), pattern);
}

bool PTZAbility::GetPatternAbility(Pattern& out, const std::string& key1, const std::string& key2,
                                   unsigned int channel) {
  return patternCache.Find(Key(key1, key2, channel), out);
}

bool PTZAbility::SaveRemoveWiperStatusAbility(const OptElement<std::string>& status,
                                              const std::string& key1, const std::string& key2,
                                              unsigned int channel) {
  return wiperStatusCache.Insert(Key(key1, key2, channel), status);
}

bool PTZAbility::GetRemoveWiperStatusAbility(OptElement<std::string>& out, const std::string& key1,
                                             const std::string& key2, unsigned int channel) {
  return wiperStatusCache.Find(Key(key1, key2, channel), out);
}

}  // namespace Orvane
