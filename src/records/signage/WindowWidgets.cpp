#include "Orvane/records/signage/WindowWidgets.h"

#include "core/XmlReader.h"
#include "records/signage/SizedLists.h"

namespace Orvane {

void ItemStyle::Parser(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("width", width)
      .Read("fontSize", fontSize)
      .Read("FontColor", fontColor)
      .Read("BackColor", backColor, xml::kFromChildren);
}

void ItemStyleList::Parse(xmlNode* element) {
  if (FindNode(element, "ItemStyleList")) size.ParseProp(element);
  if (xmlNode* style = xml::Children(element).Take("ItemStyle")) itemStyle.Parser(style);
  present |= size.has || itemStyle.present;
}

void HeadData::Parse(xmlNode* element) {
  xml::Children(element, present).Read("id", id).Read("data", data);
}

void HeadDataList::Parse(xmlNode* element) {
  signage::ReadSizedList(element, "HeadData", headData, *this);
}

void QueueManage::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("tableRow", tableRow)
      .Read("tableColumn", tableColumn)
      .Read("tableDirection", tableDirection)
      .Read("tableType", tableType)
      .Read("backPicId", backPicId)
      .Read("alignType", alignType)
      .Read("refreshDirection", refreshDirection)
      .Read("HeadDataList", headDataList)
      .Read("ItemStyleList", itemStyleList);
}

void PicPopup::Parse(xmlNode* element) {
  xml::Children(element, present).Read("backPicId", backPicId);
}

void ClockParam::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("backPicId", backPicId)
      .Read("ClockIcon", clockIcon)
      .Read("YmdParam", ymdParam)
      .Read("HmsParam", hmsParam)
      .Read("WeekParam", weekParam);
}

void UpdateTime::Parse(xmlNode* element) {
  if (element == nullptr || element->children == nullptr) return;
  xml::Children(element, present)
      .Read("refreshTime", refreshTime)
      .Read("updateInterval", updateInterval);
  label.Parse(element);
  present |= label.present;
}

void WeatherParam::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("backPicId", backPicId)
      .Read("WeatherIcon", weatherIcon)
      .Read("Date", date)
      .Read("Temperature", temperature)
      .Read("WeatherContent", weatherContent)
      .Read("City", city)
      .Read("Humidity", humidity)
      .Read("AirQuality", airQuality)
      .Read("UpdateTime", updateTime)
      .Read("Wind", wind);
}

void Countdown::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("endTime", endTime)
      .Read("template", templateValues)
      .Read("timeUnit", timeUnit)
      .Read("backPicId", backPicId)
      .Read("TimeFontCfg", timeFontCfg);
}

void LocalInputNo::Parse(xmlNode* element) {
  localInputNo.ParseProp(element);
  present |= localInputNo.present;
}

void HyperlinkBtn::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("backPicId", backPicId)
      .Read("hyperlinkType", hyperlinkType)
      .Read("pageId", pageId)
      .Read("windowId", windowId);
}

void CapturePic::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("backPicId", backPicId)
      .Read("ipcMaterialNo", ipcMaterialNo)
      .Read("cancelType", cancelType)
      .Read("duration", duration);
}

void EventResource::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("ipVersion", ipVersion)
      .Read("portNo", portNo)
      .Read("userName", userName)
      .Read("passWord", passWord);
}

void EventResourceList::Parse(xmlNode* element) {
  signage::ReadSizedList(element, "EventResource", eventResource, *this);
}

void PeopleCount::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("maxPeopleNumber", maxPeopleNumber)
      .Read("supportChangeByPeople", supportChangeByPeople)
      .Read("Prompt", prompt)
      .Read("PeopleIcon", peopleIcon)
      .Read("InsidePeopleTitle", insidePeopleTitle)
      .Read("InsidePeopleNumber", insidePeopleNumber)
      .Read("AvailablePeopleTitle", availablePeopleTitle)
      .Read("AvailablePeopleNumber", availablePeopleNumber);
}

void EventParam::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("EventResourceList", eventResourceList)
      .Read("backPicId", backPicId)
      .Read("Title", title)
      .Read("PeopleCounting", peopleCounting)
      .Read("Mask", mask);
}

}  // namespace Orvane
