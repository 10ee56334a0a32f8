#pragma once

// Live broadcasts through audio outputs. The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A request to speak a text.
struct ORVANE_API RealTimeBroadcastTTS {
  explicit RealTimeBroadcastTTS(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  std::string command;
  std::string TTSContent;
  int audioLevel = 13;
  std::string TTSLanguageType;
  std::string voiceType;
  int audioVolume = 0;
  int audioOutID = 0;  ///< 0 is not sent.
};

/// The volume of one broadcast output.
struct ORVANE_API VolumeOutCfg {
  explicit VolumeOutCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  Json::Value Make() const;

  int audioID = 0;
  int volume = 0;
  int audioVolume = 0;
};

/// The volumes of the broadcast outputs.
struct ORVANE_API RealTimeBroadcastVolumeOutCfg {
  explicit RealTimeBroadcastVolumeOutCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<VolumeOutCfg> BroadcastAudioList;
};

/// What each audio output is broadcasting.
struct ORVANE_API AduioOutStatus {
  explicit AduioOutStatus(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<int> broadcastType;
};

/// A question about some audio outputs, and the answer: what they are broadcasting.
struct ORVANE_API SearchAduioOutStatus {
  explicit SearchAduioOutStatus(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<int> audioOutID;     ///< Only sent.
  std::vector<int> broadcastType;  ///< Only read.
};

}  // namespace Orvane
