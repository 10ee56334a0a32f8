#include "Orvane/records/storage/RecordAbility.h"

#include "core/Cache.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

Cache<RecordAbility> recordAbilityCache;

}  // namespace

void PlayBack::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("controlSpeed", controlSpeed)
      .Read("playBackReverseByName", playBackReverseByName, xml::kTrueSets)
      .Read("playBackReverseByTime", playBackReverseByTime, xml::kTrueSets)
      .Read("playbackBackupRecordAbility", playbackBackupRecordAbility, xml::kTrueSets)
      .Read("supportInvalidChannelPlaybackByName", supportInvalidChannelPlaybackByName,
            xml::kTrueSets)
      .Read("supportInvalidChannelPlaybackByTime", supportInvalidChannelPlaybackByTime,
            xml::kTrueSets)
      .Read("PlayConvert", playConvert)
      .Read("TraversingVirtualPlane", traversingVirtualPlane)
      .Read("FieldDetection", fieldDetection);
}

void RecordLockTime::Parse(xmlNode* first) { xml::Siblings(first, present).Read("rate", rate); }

void RecordAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "RecordAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("Label", label, xml::kTrueSets)
        .Read("CmdTriggerRecord", cmdTriggerRecord, xml::kTrueSets)
        .Read("PackRecord", packRecord, xml::kTrueSets)
        .Read("RecordScheduleNum", recordScheduleNum)
        .Read("MonthlyDistribution", monthlyDistribution, xml::kTrueSets)
        .Read("monthlyDistributionAndRecodeType", monthlyDistributionAndRecodeType, xml::kTrueSets)
        .Read("DailyDistribution", dailyDistribution, xml::kTrueSets)
        .Read("findWithATMCond", findWithATMCond, xml::kTrueSets)
        .Read("PlayBack", playBack)
        .Read("RecordLockTime", recordLockTime);
  });
}

bool RecordAbility::GetRecordAbility(RecordAbility& out, unsigned int& error, int userId) {
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetRecordAbility"};
  return request::Fetch(out, error, userId,
                        request::Ability(17, R"(<RecordAbility version="2.0"></RecordAbility>)"),
                        {.buffer = {.step = 8192, .limit = 8192000},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

bool RecordAbility::GetRecordAbilityTryCache(RecordAbility& out, unsigned int& error, int userId,
                                             const std::string& key) {
  return recordAbilityCache.FindOrFetch({.first = key}, out,
                                        [&] { return GetRecordAbility(out, error, userId); });
}

}  // namespace Orvane
