#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The ranges of a point.
struct ORVANE_API CoordinateCap {
  explicit CoordinateCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement x;
  MinMaxElement y;
};

/// Where on which wall the screens to be controlled can lie.
struct ORVANE_API ScreenPosCap {
  explicit ScreenPosCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement wallNo;
  RectCap rectCap;
};

/// The positions of screens, of which the first stands for all.
struct ORVANE_API ScreenPosListCap {
  explicit ScreenPosListCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ScreenPosCap screenPos;
};

/// The inputs that a screen can be switched to.
struct ORVANE_API SignalCtrlCap {
  explicit SignalCtrlCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> switchTo;
  MinMaxElement value;  ///< No reader fills it.
};

/// The adjustments of a screen's picture.
struct ORVANE_API EffectCtrlCap {
  explicit EffectCtrlCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> type;
  MinMaxElement value;
};

/// How a screen's picture can be shifted.
struct ORVANE_API PositionCtrlCap {
  explicit PositionCtrlCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> direction;
  MinMaxElement value;
};

/// The commands that the screens of a wall accept.
struct ORVANE_API ScreenCtrlExCap {
  explicit ScreenCtrlExCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> command;
  SignalCtrlCap signalCtrl;
  EffectCtrlCap effectCtrl;
  PositionCtrlCap positionCtrl;
  ScreenPosListCap screenPosList;
};

}  // namespace Orvane
