#include "Orvane/records/storage/PlaybackAbilities.h"

#include "Orvane/records/device/OptionConverters.h"
#include "core/OptionWords.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

bool AppendNumbers(xmlNode* element, std::vector<int>& out) {
  std::vector<int> numbers;
  SplitByComma(numbers, GetNodeString(element));
  out.insert(out.end(), numbers.begin(), numbers.end());
  return !out.empty();
}

bool ReadHandleTypes(xmlNode* element, std::vector<AlarmHandleType::HandleType>& out) {
  OptElement<std::string> words;
  words.ParseProp(element);
  ConvertHandleTypeFromXmlStr(out, words, /*userId=*/-1);
  return words.present;
}

}  // namespace

void VideoResolutionEntryOfPlayConvert::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Index", index)
      .Read("Name", name)
      .Read("Resolution", resolution)
      .Visit("VideoFrameRate",
             [&](xmlNode* element) { return AppendNumbers(element, videoFrameRate); })
      .Visit("VideoFrameRateN",
             [&](xmlNode* element) { return AppendNumbers(element, videoFrameRateN); })
      .Visit("VideoBitrate", [&](xmlNode* element) {
        videoBitrate.Parse(element->children);
        if (videoBitrate.present) return true;
        hasBitrateList |= AppendNumbers(element, bitrateList);
        return hasBitrateList;
      });
}

void PlayConvert::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("VideoEncodeType", videoEncodeType)
      .Read("VideoEncodeEfficiency", videoEncodeEfficiency)
      .Read("VideoCabac", videoCabac, xml::kTrueOrFalse)
      .EachIn("VideoResolutionList", "VideoResolutionEntry", videoResolutionList)
      .Read("IntervalBPFrame", intervalBPFrame)
      .Read("EFrame", eFrame);
}

void HumanFeature::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ageGroup", ageGroup)
      .Read("sex", sex)
      .Read("withEyeGlass", withEyeGlass);
}

void ObjectFeature::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("colorRatel", colorRatel)
      .Read("supportRGB", supportRGB, xml::kExists | xml::kNotCounted);
}

void AlertLineOfRA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Visit("crossDirection", xml::AppendOptions(crossDirection, kCrossDirections))
      .Read("sensitivityLevel", sensitivityLevel);
}

void IntrusiongionOfRA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("regionNum", regionNum)
      .Read("duration", duration)
      .Read("sensitivityLevel", sensitivityLevel)
      .Read("rate", rate);
}

void TraverVirtualPlane::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("alertlineNum", alertlineNum)
      .Each("AlertLine", alertLine, xml::kSkipChildless | xml::kOnceFound)
      .Visit("alarmHandleType",
             [&](xmlNode* element) { return ReadHandleTypes(element, alarmHandleType); })
      .Read("HumanFeature", humanFeature)
      .Read("ObjectFeature", objectFeature);
}

void FieldDetectionOfRA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("intrusiongionNum", intrusiongionNum)
      .Each("Intrusiongion", intrusiongion, xml::kSkipChildless | xml::kOnceFound)
      .Visit("alarmHandleType",
             [&](xmlNode* element) { return ReadHandleTypes(element, alarmHandleType); })
      .Read("HumanFeature", humanFeature)
      .Read("ObjectFeature", objectFeature);
}

}  // namespace Orvane
