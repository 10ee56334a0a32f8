#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// How large the video of a notice may be.
struct ORVANE_API noticeVideo {
  explicit noticeVideo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement fileSize;
};

/// Whether an intercom takes notices with a video.
struct ORVANE_API IntercomNoticeVideoAbility {
  explicit IntercomNoticeVideoAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetNoticeVideoCapability(IntercomNoticeVideoAbility& out, unsigned int& error,
                                       int userId, int /*unused*/);

  bool present = false;
  noticeVideo noticeVideoData;
};

/// The commands that the gate of an intercom accepts.
struct ORVANE_API ControlGatewayAbility {
  explicit ControlGatewayAbility(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> command;
};

/// What a video intercom can control.
struct ORVANE_API VideoIntercomAbility {
  explicit VideoIntercomAbility(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  ControlGatewayAbility controlGateway;
};

/// The video intercom of a device; read from the same reply as `IntercomNoticeVideoAbility`.
struct ORVANE_API IntercomDeviceIpViewAbility {
  explicit IntercomDeviceIpViewAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetIntercomDeviceIpViewAbility(IntercomDeviceIpViewAbility& out, unsigned int& error,
                                             int userId, int /*unused*/);

  bool present = false;
  VideoIntercomAbility videoIntercom;
};

/// Whether the issuing of cards can be switched on and off at an intercom.
struct ORVANE_API VideoIntercomCapAbility {
  explicit VideoIntercomCapAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetVideoIntercomCapability(VideoIntercomCapAbility& out, unsigned int& error,
                                         int userId, int /*unused*/);
  /// True once the device has answered, and then `error` is left as it was.
  static bool SetSendCardConfig(unsigned int& error, bool enabled, int userId);

  bool present = false;
  bool isSupportSendCardCfg = false;
};

}  // namespace Orvane
