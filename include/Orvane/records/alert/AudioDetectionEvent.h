#pragma once

#include <limits>
#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A piece of audio, or where to fetch it.
struct ORVANE_API AudioDetectionFile {
  std::string resourcesContentType;
  std::string resourcesContent;
};

/// The sample of the audio library that a sound matched, and how well.
struct ORVANE_API AudioDetectionInfo {
  int audioID = -1;
  int matchLevel = -1;
  std::string uuid;
  std::string audioName;
  std::string sampleName;
  AudioDetectionFile audioFile;  ///< What the device recorded.
  AudioDetectionFile sampleAudioFile;
};

/// A characteristic value of a sound, for the client's own use; no event fills it.
struct ORVANE_API AudioDetectionEigenvalue {
  int value = std::numeric_limits<int>::min();
};

/// A device's report that it has recognised a sound.
struct ORVANE_API AudioDetectionEvent {
  explicit AudioDetectionEvent(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int portNo = -1;
  int channelID = -1;
  int activePostCount = -1;
  std::string ipAddress;
  std::string protocol;
  std::string dateTime;
  std::string eventType;
  std::string eventState;
  std::string eventDescription;
  std::string deviceID;
  AudioDetectionInfo audioDetectionInfo;
};

}  // namespace Orvane
