#pragma once

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/WindowContent.h"
#include "Orvane/records/signage/WindowWidgets.h"

namespace Orvane {

/// The basic settings of a page.
struct ORVANE_API PageBasicInfo {
  explicit PageBasicInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> pageName{"max"};
  RGBValueColor backgroundColor;
  OptElement<std::string> playDurationMode;
  MinMaxElement playDuration;
  MinMaxElement playCount;
  MinMaxElement switchDuration;
  OptElement<std::string> switchEffect;
  ValueElement<int> backgroundPic;
};

/// One window of a page, with every kind of content that it can show.
struct ORVANE_API Windows {
  explicit Windows(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  /// The font sizes of the clock's time, else of the countdown's, else of the air quality.
  /// Only `min` and `max` are set, so the result is never `present`.
  MinMaxElement GetSubWindowFontSizeRange() const;

  bool present = false;
  ValueElement<int> id;
  Position position;
  MinMaxElement layerNo;
  WinMaterialInfoOpt winMaterialInfo;
  TouchProperty touchProperty;
  PlayItemList playItemList;
  OptElement<std::string> enabledAudio;
  QueueManage call;
  PicPopup dynamicPic;
  CapturePic capturePic;
  ClockParam clockParam;
  WeatherParam weatherParam;
  Countdown countdown;
  LocalInputNo localInputNo;
  HyperlinkBtn hyperlinkBtn;
  CharactersAttribute charactersAttribute;
  EventParam eventParam;
};

/// How many windows a page can have, and what each may be.
struct ORVANE_API WindowsList {
  explicit WindowsList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  Windows windows;
};

/// What a page of a program may hold.
struct ORVANE_API Page {
  explicit Page(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetPageAbility(Page& out, unsigned int& error, int userId);

  bool present = false;
  ValueElement<int> id;
  PageBasicInfo pageBasicInfo;
  WindowsList windowsList;
};

}  // namespace Orvane
