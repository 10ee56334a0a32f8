#include "Orvane/records/alert/TemperatureWarningInfo.h"

#include "Base/StringUtil.h"
#include "records/alert/MarkupAlert.h"

namespace Orvane {
namespace {

void ReadCleaned(xmlNode* element, std::string& text) {
  using Base::StringUtil::StringReplace, Base::StringUtil::StringTrim;
  text = StringTrim(StringReplace(xml::LeafText(element), "\n", " "));
}

void ReadRule(xml::Cursor rule, TMPAInfo& out) {
  const auto readPosition = [&](xml::Cursor position) {
    position.Read("elevation", out.elevation)
        .Read("azimuth", out.azimuth)
        .Read("absoluteZoom", out.absoluteZoom);
  };
  const auto readSensor = [&](xml::Cursor sensor) {
    sensor.Read("id", out.sensorId)
        .Read("sensorName", out.sensorName, ReadCleaned)
        .Read("sensorType", out.sensorType, ReadCleaned)
        .Read("identificationCode", out.identificationCode, ReadCleaned);
  };
  bool hasFilteringTime = false;
  rule.Read("thermometryUnit", out.thermometryUnit, ReadCleaned)
      .Read("ruleTemperature", out.ruleTemperature)
      .Read("currTemperature", out.currTemperature)
      .Read("ruleCalibType", out.ruleCalibType, ReadCleaned)
      .Read("ruleType", out.ruleType, ReadCleaned)
      .Inside("AbsoluteHigh", readPosition)
      .Read("presetNo", out.presetNo)
      .Read("alarmRuleTemperature", out.alarmRuleTemperature)
      .Read("temperatureSuddenChangeCycle", out.temperatureSuddenChangeCycle)
      .Read("temperatureSuddenChangeValue", out.temperatureSuddenChangeValue)
      .Read("alertFilteringTime", out.alertFilteringTime)
      .NoteFound(hasFilteringTime);
  if (!hasFilteringTime) rule.Read("alarmFilteringTime", out.alertFilteringTime);
  rule.Inside("sensorInfo", readSensor);
}

/// The rule of a pre-alarm, or else that of an alarm.
xmlNode* TakeRule(xml::Cursor& level) {
  xmlNode* rule = level.Take("TMPA");
  return rule != nullptr ? rule : level.Take("TMA");
}

void ReadRegion(xml::Cursor region, DetectionRegionEntry& out) {
  region.Read("regionID", out.regionID);
  ReadRule(xml::Markup(TakeRule(region)), out.TMPA);
}

/// Reads the top level of a text, which is a record's element or else a row of its bare fields.
void ReadTopLevel(const std::string& text, FunctionRef<void(xml::Cursor)> read) {
  const auto readRoot = [&](xmlNode* root) { read({root, nullptr, xml::Cursor::Start::kMarkup}); };
  if (xml::ReadMarkup(text, xml::kAnyRoot, readRoot)) return;
  xml::ReadMarkup("<fields>" + text + "</fields>", xml::kAnyRoot,
                  [&](xmlNode* fields) { read(xml::Markup(fields)); });
}

}  // namespace

void TMPAInfo::Parse(const std::string& text) {
  ReadTopLevel(text, [&](xml::Cursor top) {
    xmlNode* rule = TakeRule(top);
    ReadRule(rule != nullptr ? xml::Markup(rule) : top, *this);
  });
}

void DetectionRegionEntry::Parse(const std::string& text) {
  ReadTopLevel(text, [&](xml::Cursor top) {
    xmlNode* entry = top.Take("DetectionRegionEntry");
    ReadRegion(entry != nullptr ? xml::Markup(entry) : top, *this);
  });
}

void TemperatureWarningInfo::Parse(const std::string& text) {
  const auto readRegions = [&](xml::Cursor list) {
    list.Each(
        "DetectionRegionEntry", DetectionRegionList,
        [](xmlNode* entry, DetectionRegionEntry& out) { ReadRegion(xml::Markup(entry), out); });
  };
  ReadMarkupAlert(text, [&](xml::Cursor alert) {
    alert.Read("channelID", channelID, ReadCleaned)
        .Read("releatedChannelList", releatedChannelList, ReadCleaned)
        .Read("dateTime", dateTime, ReadCleaned)
        .Read("eventType", eventType, ReadCleaned)
        .Inside("DetectionRegionList", readRegions)
        .Read("detectionPicturesNumber", detectionPicturesNumber)
        .Read("visibleLightURL", visibleLightURL, ReadCleaned)
        .Read("thermalURL", thermalURL, ReadCleaned)
        .Read("thermalInfoURL", thermalInfoURL, ReadCleaned)
        .Read("URLCertificationType", URLCertificationType, ReadCleaned);
  });
}

std::string XMLEventPaser::getType(const std::string& text) {
  std::string type;
  ReadMarkupAlert(text, [&](xml::Cursor alert) { alert.Read("eventType", type, ReadCleaned); });
  return type;
}

}  // namespace Orvane
