#include "Orvane/records/smart/EventAbility.h"

#include "core/AbilityQuery.h"
#include "core/Cache.h"
#include "core/OptionWords.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr Word<PulseDuration> kPulseDurationWords[] = {
    {"5", PulseDuration::k5Seconds},    {"10", PulseDuration::k10Seconds},
    {"30", PulseDuration::k30Seconds},  {"60", PulseDuration::k1Minute},
    {"120", PulseDuration::k2Minutes},  {"300", PulseDuration::k5Minutes},
    {"600", PulseDuration::k10Minutes}, {"manual", PulseDuration::kManual},
};
constexpr Vocabulary<PulseDuration> kPulseDurations{kPulseDurationWords, "PulseDuration"};

constexpr Word<AudioMode> kAudioModeWords[] = {
    {"sensitivityDetection", AudioMode::kBySensitivity},
    {"thresholdDetection", AudioMode::kByThreshold},
    {"all", AudioMode::kAll},
};
constexpr Vocabulary<AudioMode> kAudioModes{kAudioModeWords, "audioMode"};

constexpr Word<TrackType> kTrackTypeWords[] = {
    {"normalTrack", TrackType::kNormal},
    {"highSpeedRoadTrack", TrackType::kHighSpeedRoad},
    {"urbanRoadTrack", TrackType::kUrbanRoad},
};
constexpr Vocabulary<TrackType> kTrackTypes{kTrackTypeWords, "trackType"};

/// A visitor that hands an element's options to `use`. In this document an element counts as soon
/// as it has a list of options, whatever comes of them.
auto WithOptions(auto use) {
  return [use](xmlNode* element) {
    OptElement<std::string> options;
    options.ParseProp(element);
    use(options.opt);
    return options.present;
  };
}

auto FirstOption(bool& flag) {
  return WithOptions([&flag](const auto& words) { flag = !words.empty() && words[0] == "true"; });
}

/// Unknown words are logged as the record's `Parse` that `where` names.
auto HandleTypes(std::vector<AlarmHandleType::HandleType>& types, Where where) {
  return WithOptions(
      [&types, where](const auto& words) { kHandleTypes.Convert(types, words, where); });
}

/// A number that counts unless it is the one that stands for none.
auto IfReported(unsigned int& number) {
  return [&number](xmlNode* element) {
    number = GetNodeUInt(element);
    return number != kEventValueNotReported;
  };
}

Cache<Track> tracks;

}  // namespace

void ExceptionAlarm::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("exceptionType", xml::AppendOptions(exceptionType, kExceptionTypes))
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()));
}

void AlarmIn::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("alarmTime", IfReported(alarmTime))
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()));
}

void AlarmOut::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("alarmTime", IfReported(alarmTime))
      .Visit("pulseDuration", xml::AppendOptions(pulseDuration, kPulseDurations));
}

void FaceDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("detectFaceEnable", FirstOption(detectFaceEnable))
      .Read("detectFaceSensitive", detectFaceSensitive)
      .Visit("alarmTime", IfReported(alarmTime))
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("triggerRecord", triggerRecord, xml::kOnlyTrue);
}

void ManualTrace::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("enabled", enabled, xml::kTrueSets)
      .Visit("trackType", xml::AppendOptions(trackType, kTrackTypes));
}

void Track::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("trackEnable", FirstOption(trackEnable))
      .Visit("stopTrackWhenFindFace", FirstOption(stopTrackWhenFindFace))
      .Read("stopTrackThreshold", stopTrackThreshold)
      .Read("ManualTrace", manualTrace);
}

void Abnormal::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("sensitivityLevel", sensitivityLevel)
      .Visit("audioMode", xml::AppendOptions(audioMode, kAudioModes))
      .Visit("enable", FirstOption(enable))
      .Read("threshold", threshold);
}

void AudioSteepDrop::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enable", enable).Read("sensitivityLevel", sensitivityLevel);
}

void VoiceDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Read("Abnormal", abnormal)
      .Read("alarmTime", alarmTime)
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("audioSteepDrop", audioSteepDrop);
}

void AlertLine::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Visit("crossDirection", xml::AppendOptions(crossDirection, kCrossDirections))
      .Read("sensitivityLevel", sensitivityLevel);
}

void TraversingVirtualPlane::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Read("enableDualVca", enableDualVca)
      .Read("alertlineNum", alertlineNum)
      .Read("alertlineID", alertlineID)
      .Each("AlertLine", alertLine, xml::kSkipChildless | xml::kOnceFound)
      .Read("alarmTime", alarmTime)
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("recogRuleType", recogRuleType);
}

void Intrusiongion::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("regionNum", regionNum)
      .Read("duration", duration)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("rate", rate);
}

void FieldDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Read("enableDualVca", enableDualVca)
      .Read("intrusiongionNum", intrusiongionNum)
      .Read("intrusiongionID", intrusiongionID)
      .Each("Intrusiongion", intrusiongion, xml::kSkipChildless | xml::kOnceFound)
      .Read("alarmTime", alarmTime)
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()));
}

void DefousDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("sensitivityLevel", sensitivityLevel);
}

void SceneChangeDetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Read("sensitiveLevel", sensitiveLevel)
      .Read("alarmTime", alarmTime)
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("sceneChangeDetectionRecord", sceneChangeDetectionRecord, xml::kOnlyTrue);
}

void VCADetection::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Visit("enable", FirstOption(enable))
      .Visit("alarmTime", IfReported(alarmTime))
      .Visit("alarmHandleType", HandleTypes(alarmHandleType, Where::current()))
      .Read("preset", preset, xml::kTrueSets)
      .Read("cruise", cruise, xml::kTrueSets)
      .Read("ptzTrack", ptzTrack, xml::kTrueSets);
}

void EventAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Visit("channelNO", IfReported(channelNO))
        .Read("ExceptionAlarm", exceptionAlarm)
        .Read("AlarmIn", alarmIn)
        .Read("AlarmOut", alarmOut)
        .Read("FaceDetection", faceDetection)
        .Read("Track", track)
        .Read("VoiceDetection", voiceDetection)
        .Read("TraversingVirtualPlane", traversingVirtualPlane)
        .Read("FieldDetection", fieldDetection)
        .Read("DefousDetection", defousDetection)
        .Read("SceneChangeDetection", sceneChangeDetection)
        .Read("VCADetection", vcaDetection);
  });
}

bool EventAbility::GetEventAbility(EventAbility& out, unsigned int& error, int userId,
                                   unsigned int channel) {
  constexpr request::Message kFailure{"[KVD]failure to ", "CCapabilityApp::GetEventAbility"};
  return request::Fetch(out, error, userId, request::AbilityPart(17, "EventAbility", "", channel),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kFailure, .log = kFailure}});
}

bool EventAbility::SaveTrackAbility(const Track& track, const std::string& first,
                                    const std::string& second, unsigned int channel) {
  return tracks.Insert({first, second, static_cast<int>(channel)}, track);
}

bool EventAbility::GetTrackAbility(Track& track, const std::string& first,
                                   const std::string& second, unsigned int channel) {
  return tracks.Find({first, second, static_cast<int>(channel)}, track);
}

void ChannelEventAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "ChannelEventCap", [&](xmlNode* root) {
    xml::Children(root, present).Read("eventType", eventType, xml::kPresentOnHit);
  });
}

}  // namespace Orvane
