#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// An audio file that a device keeps for its broadcasts.
struct ORVANE_API CustomAudioInfo {
  std::string Make() const;

  int customAudioID = 0;  ///< Read, but never sent.
  std::string customAudioName;
  std::string filePathType = "binary";  ///< Sent, but never read.
  std::string spareText;                ///< Neither sent nor read.
  std::string audioFileFormat;
  int audioFileSize = 0;  ///< The low 32 bits of what a device lists.
};

/// The audio files that a device keeps.
struct ORVANE_API CustomAudioList {
  explicit CustomAudioList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CustomAudioInfo> customAudioInfoList;
};

/// A device's reply to a request about one audio file.
struct ORVANE_API CustomAudioRes {
  explicit CustomAudioRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  int customAudioID = 0;
};

/// The state of the audio of one child device.
struct ORVANE_API AudioStatusInfo {
  std::string childDevID;
  std::string status;
};

/// The state of the audio of each child device.
struct ORVANE_API AudioStatusRes {
  explicit AudioStatusRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<AudioStatusInfo> childList;
};

}  // namespace Orvane
