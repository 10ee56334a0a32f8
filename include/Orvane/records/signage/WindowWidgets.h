#pragma once

// The special contents that a window of a page can hold.

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/WindowContent.h"

namespace Orvane {

/// The style of the items of a queue-calling table.
struct ORVANE_API ItemStyle {
  explicit ItemStyle(xmlNode* element = nullptr) { Parser(element); }
  void Parser(xmlNode* element);

  bool present = false;
  ValueElement<int> id;
  MinMaxElement width;
  MinMaxElement fontSize;
  RGBValueColor fontColor;
  MinMaxElement backColor;
};

/// How many item styles a table can have, and what each may be.
struct ORVANE_API ItemStyleList {
  explicit ItemStyleList(xmlNode* element = nullptr) { Parse(element); }
  /// Reads the first element "ItemStyleList" from this one on, or else this one without its size.
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  ItemStyle itemStyle;
};

/// A header cell of a queue-calling table.
struct ORVANE_API HeadData {
  explicit HeadData(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> id;
  MinMaxElement data;
};

/// How many header cells a table can have, and what each may be.
struct ORVANE_API HeadDataList {
  explicit HeadDataList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  HeadData headData;
};

/// A table that calls the people in a queue.
struct ORVANE_API QueueManage {
  explicit QueueManage(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement tableRow;
  MinMaxElement tableColumn;
  OptElement<std::string> tableDirection;
  OptElement<std::string> tableType;
  ValueElement<int> backPicId;
  OptElement<std::string> alignType;
  OptElement<std::string> refreshDirection;
  HeadDataList headDataList;
  ItemStyleList itemStyleList;
};

/// A picture that pops up.
struct ORVANE_API PicPopup {
  explicit PicPopup(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> backPicId;
};

/// A clock with labels for the date, the time and the weekday.
struct ORVANE_API ClockParam {
  explicit ClockParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> backPicId;
  IConCap clockIcon;
  LabelCap ymdParam;
  LabelCap hmsParam;
  LabelCap weekParam;
};

/// When a weather panel was last updated. Of the base only `present` is used.
struct ORVANE_API UpdateTime : LabelCap {
  explicit UpdateTime(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  LabelCap label;
  ValueElement<std::string> refreshTime;
  MinMaxElement updateInterval;
};

/// A weather panel.
struct ORVANE_API WeatherParam {
  explicit WeatherParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> backPicId;
  IConCap weatherIcon;
  LabelCap date;
  LabelCap temperature;
  LabelCap weatherContent;
  LabelCap city;
  LabelCap humidity;
  LabelCap airQuality;
  UpdateTime updateTime;
  LabelCap wind;
};

/// A countdown to a point in time.
struct ORVANE_API Countdown {
  explicit Countdown(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<std::string> endTime;
  OptElement<std::string> templateValues;
  OptElement<std::string> timeUnit;
  ValueElement<int> backPicId;
  LabelCap timeFontCfg;
};

/// The local inputs that a window can show.
struct ORVANE_API LocalInputNo {
  explicit LocalInputNo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> localInputNo;
};

/// A button that leads to another page or window.
struct ORVANE_API HyperlinkBtn {
  explicit HyperlinkBtn(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> backPicId;
  OptElement<std::string> hyperlinkType;
  ValueElement<int> pageId;
  ValueElement<int> windowId;
};

/// A picture captured by a camera.
struct ORVANE_API CapturePic {
  explicit CapturePic(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> backPicId;
  ValueElement<int> ipcMaterialNo;
  OptElement<std::string> cancelType;
  MinMaxElement duration;
};

/// A device that events are taken from.
struct ORVANE_API EventResource {
  explicit EventResource(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> ipVersion;
  AttrElement<int> portNo{"max"};
  MinMaxElement userName;
  MinMaxElement passWord;
};

/// How many sources an event panel can have, and what each may be.
struct ORVANE_API EventResourceList {
  explicit EventResourceList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  EventResource eventResource;
};

/// A panel that shows how many people are inside and how many places are left.
struct ORVANE_API PeopleCount {
  explicit PeopleCount(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement maxPeopleNumber;
  OptElement<std::string> supportChangeByPeople;
  LabelCap prompt;
  IConCap peopleIcon;
  LabelCap insidePeopleTitle;
  LabelCap insidePeopleNumber;
  LabelCap availablePeopleTitle;
  LabelCap availablePeopleNumber;
};

/// A panel that shows events.
struct ORVANE_API EventParam {
  explicit EventParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  EventResourceList eventResourceList;
  AttrElement<int> backPicId{"max"};
  LabelCap title;
  PeopleCount peopleCounting;
  LabelCap mask;
};

}  // namespace Orvane
