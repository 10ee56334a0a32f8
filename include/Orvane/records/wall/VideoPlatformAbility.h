#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/wall/WallFeature.h"

namespace Orvane {

/// The big screens that a platform can drive.
struct ORVANE_API BigScreenAccess {
  enum Mode : int { kClient, kDevice };

  explicit BigScreenAccess(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement bigScreenNo;
  int bigScreenScreenNum = 0;
  int bigScreenLayerNum = 0;
  std::vector<int> bigScreenMode;  ///< Values of `Mode`.
};

/// Working behind network address translation.
struct ORVANE_API NAT : WallFeature {
  using WallFeature::WallFeature;
};

/// Showing live video.
struct ORVANE_API Preview : WallFeature {
  using WallFeature::WallFeature;
};

/// Recording to network storage.
struct ORVANE_API NetStorage : WallFeature {
  using WallFeature::WallFeature;
};

/// The background pictures that a platform can hold.
struct ORVANE_API BaseMap {
  explicit BaseMap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement baseMapNo;
};

/// The boards that a video platform holds, and what it offers as a whole.
struct ORVANE_API VideoPlatformAbility {
  enum VcaChanMode : int { kUseDecodeChan, kUseDisplayChan };

  explicit VideoPlatformAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `element` names the one part wanted, or is empty for all. One that is no XML name is refused.
  static bool GetVideoPlatformAbility(VideoPlatformAbility& out, unsigned int& error, int userId,
                                      const std::string& element);

  bool present = false;
  int codeSubSystemNum = 0;
  int decodeSubSystemNum = 0;
  int inputSubSystemNum = 0;
  int outputSubSystemNum = 0;
  int codeSpitterSubSystemNum = 0;
  int alarmHostSubSystemNum = 0;
  int vcaSubSystemNum = 0;
  int cascadeSubSystemNum = 0;
  int cascadeDecoderSubSystemNum = 0;
  BigScreenAccess bigScreenAccess;
  MinMaxElement sceneNo;
  MinMaxElement rs232PortNo;
  MinMaxElement rs485PortNo;
  NAT nat;
  Preview preview;
  NetStorage netStorage;
  std::vector<int> vcaChanMode;  ///< Values of `VcaChanMode`.
  BaseMap baseMap;
};

}  // namespace Orvane
