#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The receiving card of a fiber converter's slot.
struct ORVANE_API RecvCardInfo {
  void Parse(const Json::Value& value);

  std::string ipV4Address;
  std::string seq;
};

/// The sending card of a fiber converter's slot.
struct ORVANE_API SendCardInfo {
  void Parse(const Json::Value& value);

  std::string ipV4Address;
  std::string seq;
  std::string name;
};

/// One slot of a fiber converter.
struct ORVANE_API FiberConvertSlot {
  void Parse(const Json::Value& value);

  int id = 0;
  RecvCardInfo recvCardInfo;
  SendCardInfo sendCardInfo;
};

/// The slots of a fiber converter's chassis.
struct ORVANE_API FiberConvertSlotList {
  void Parse(const std::string& text);

  std::vector<FiberConvertSlot> slotList;
};

}  // namespace Orvane
