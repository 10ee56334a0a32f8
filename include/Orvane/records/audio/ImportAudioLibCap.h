#pragma once

#include <string>
#include <vector>

#include "Orvane/core/JsonElements.h"
#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits on naming the sound that is imported.
struct ORVANE_API ImportAudioLibSourceData {
  MisinfoMinMaxElement UUID;
};

/// The limits on naming the sample that a sound becomes.
struct ORVANE_API ImportAudioLibDestinationData {
  MisinfoMinMaxElement audioLibID;
  MisinfoMinMaxElement audioSampleID;
  MisinfoMinMaxElement audioID;
  MisinfoMinMaxElement sampleName;
  std::vector<std::string> sampleType;
};

/// The limits of importing a detected sound into an audio library.
struct ORVANE_API ImportAudioLibCap {
  explicit ImportAudioLibCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  ImportAudioLibSourceData SourceData;
  ImportAudioLibDestinationData DestinationData;
  JsonStatus status;
};

}  // namespace Orvane
