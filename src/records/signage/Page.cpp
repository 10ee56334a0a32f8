#include "Orvane/records/signage/Page.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"
#include "records/signage/SizedLists.h"

namespace Orvane {
namespace {

MinMaxElement FontSizeBounds(const LabelCap& label) {
  MinMaxElement bounds;
  bounds.min = label.fontSize.min;
  bounds.max = label.fontSize.max;
  return bounds;
}

}  // namespace

void PageBasicInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("pageName", pageName)
      .Read("BackgroundColor", backgroundColor)
      .Read("playDurationMode", playDurationMode)
      .Read("playDuration", playDuration)
      .Read("playCount", playCount)
      .Read("switchDuration", switchDuration)
      .Read("switchEffect", switchEffect)
      .Read("backgroundPic", backgroundPic);
}

void Windows::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("Position", position)
      .Read("layerNo", layerNo)
      .Read("WinMaterialInfo", winMaterialInfo)
      .Read("TouchProperty", touchProperty)
      .Read("PlayItemList", playItemList)
      .Read("enabledAudio", enabledAudio)
      .Read("Call", call)
      .Read("DynamicPic", dynamicPic)
      .Read("CapturePic", capturePic)
      .Read("ClockParam", clockParam)
      .Read("WeatherParam", weatherParam)
      .Read("Countdown", countdown)
      .Read("localInputNo", localInputNo)
      .Read("HyperlinkBtn", hyperlinkBtn)
      .Read("EventParam", eventParam)
      .Read("CharactersAttribute", charactersAttribute);
}

MinMaxElement Windows::GetSubWindowFontSizeRange() const {
  if (clockParam.present) return FontSizeBounds(clockParam.hmsParam);
  if (countdown.present) return FontSizeBounds(countdown.timeFontCfg);
  if (weatherParam.present) return FontSizeBounds(weatherParam.airQuality);
  return MinMaxElement();
}

void WindowsList::Parse(xmlNode* element) {
  signage::ReadSizedList(element, "Windows", windows, *this);
}

void Page::Parse(const std::string& text) {
  xml::ReadDocument(text, "Page", [&](xmlNode* root) { Parse(root); });
}

void Page::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("PageBasicInfo", pageBasicInfo)
      .Read("WindowsList", windowsList);
}

bool Page::GetPageAbility(Page& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/ProgramMgr/program/1/page/1/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::GetPageAbility"));
}

}  // namespace Orvane
