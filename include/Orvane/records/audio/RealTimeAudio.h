#pragma once

// Audio settings that the client sends and fetches itself. Only `AudioInVolumeCap` sets `present`.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// A request to set the level of two-way audio or of a broadcast.
struct ORVANE_API RealTimeEmegencyCfg {
  explicit RealTimeEmegencyCfg(const std::string& /*ignored*/ = "") {}

  static std::string StructToXML(RealTimeEmegencyCfg cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  int audioLevel = 0;
  bool isBroadCast = false;
};

/// A request to set the volume of an audio input.
struct ORVANE_API RealTimeAudioInCfg {
  explicit RealTimeAudioInCfg(const std::string& /*ignored*/ = "") {}

  static std::string StructToXML(RealTimeAudioInCfg cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  int volume = 0;
  int id = 0;
  std::string type;
};

/// A request to set the volume of an audio output.
struct ORVANE_API RealTimeAudioOutCfg {
  explicit RealTimeAudioOutCfg(const std::string& /*ignored*/ = "") {}

  static std::string StructToXML(RealTimeAudioOutCfg cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  int volume = 0;
  int id = 0;
  std::string type;
};

/// The volume of an audio input.
struct ORVANE_API RealTimeAudioInGet {
  explicit RealTimeAudioInGet(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  unsigned int volume = 0;
};

/// The volume of an audio output.
struct ORVANE_API RealTimeAudioOutGet {
  explicit RealTimeAudioOutGet(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  unsigned int volume = 0;
};

/// A device's answer to an audio test. Call `Parse` to fill it.
struct ORVANE_API RealTimeAudioTest {
  explicit RealTimeAudioTest(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  bool present = false;
  std::string statusString;
};

/// The modes that an audio input offers. Call `Parse` to fill it.
struct ORVANE_API AudioInVolumeCap {
  explicit AudioInVolumeCap(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  bool present = false;
  OptElement<std::string> audioInMode;
};

}  // namespace Orvane
