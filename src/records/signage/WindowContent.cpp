#include "Orvane/records/signage/WindowContent.h"

#include "core/XmlReader.h"
#include "records/signage/SizedLists.h"

namespace Orvane {

void Position::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("positionX", positionX)
      .Read("positionY", positionY)
      .Read("height", height)
      .Read("width", width);
}

void RGBValueColor::Parse(xmlNode* element) { xml::Children(element, present).Read("RGB", rgb); }

void IConCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("enabled", enabled)
      .Read("type", type)
      .Read("Position", position);
}

void LabelCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("fontSize", fontSize)
      .Read("FontColor", fontColor)
      .Read("BackColor", backColor)
      .Read("Position", position);
}

void WinMaterialInfoOpt::Parse(xmlNode* element) {
  if (element == nullptr || element->children == nullptr) return;
  xml::Children(element, present)
      .Read("staticMaterialType", staticMaterialType)
      .Read("dynamicType", dynamicType)
      .Read("otherType", otherType);

  allTypes = staticMaterialType.opt;
  allTypes.insert(allTypes.end(), dynamicType.opt.begin(), dynamicType.opt.end());
  allTypes.insert(allTypes.end(), otherType.opt.begin(), otherType.opt.end());
}

void TouchProperty::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("windType", windType)
      .Read("hyperlinkType", hyperlinkType)
      .Read("windowId", windowId)
      .Read("pageId", pageId);
}

void MarqueeInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("scrollType", scrollType)
      .Read("scrollDeriction", scrollDeriction)
      .Read("scrollSpeed", scrollSpeed);
}

void PlayDuration::Parse(xmlNode* element) {
  xml::Children(element, present).Read("durationType", durationType).Read("duration", duration);
}

void CharactersEffect::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("fontSize", fontSize)
      .Read("FontColor", fontColor)
      .Read("BackColor", backColor)
      .Read("backTransparent", backTransparent)
      .Read("subtitlesEnabled", subtitlesEnabled)
      .Read("scrollDirection", scrollDirection)
      .Read("scrollSpeed", scrollSpeed);
}

void PlayItem::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("materialNo", materialNo)
      .Read("inputChannel", inputChannel)
      .Read("playEffect", playEffect)
      .Read("MarqueeInfo", marqueeInfo)
      .Read("PlayDuration", playDuration)
      .Read("CharactersEffect", charactersEffect)
      .Read("switchEffect", switchEffect)
      .Read("pageTime", pageTime)
      .Read("scrollSpeed", scrollSpeed);
}

void PlayItemList::Parse(xmlNode* element) {
  signage::ReadSizedList(element, "PlayItem", playItem, *this);
}

CharactersAttribute::CharactersAttribute(const std::string& text) {
  xml::ReadDocument(text, "CharactersAttribute", [&](xmlNode* root) { Parse(root); });
}

void CharactersAttribute::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("fontSize", fontSize)
      .Read("FontColor", fontColor)
      .Read("BackColor", backColor)
      .Read("backTransparent", backTransparent)
      .Read("alignType", alignType)
      .Read("verticaAlignType", verticaAlignType)
      .Read("characterContent", characterContent)
      .Read("characterStyle", characterStyle);
}

}  // namespace Orvane
