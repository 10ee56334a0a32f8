#pragma once

// The parts of a `RecordAbility` that describe converting and searching during playback.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"

namespace Orvane {

/// A resolution that playback can be converted to, with its frame and bit rates.
struct ORVANE_API VideoResolutionEntryOfPlayConvert {
  explicit VideoResolutionEntryOfPlayConvert(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int index = 0;
  std::string name;
  std::string resolution;
  std::vector<int> videoFrameRate;
  std::vector<int> videoFrameRateN;
  MinMaxElement videoBitrate;
  bool hasBitrateList = false;  ///< The device lists bit rates instead of giving their range.
  std::vector<int> bitrateList;
};

/// What a recording can be converted to while it is played back.
struct ORVANE_API PlayConvert {
  explicit PlayConvert(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement videoEncodeType;
  RangeElement videoEncodeEfficiency;
  bool videoCabac = false;
  std::vector<VideoResolutionEntryOfPlayConvert> videoResolutionList;
  RangeElement intervalBPFrame;
  unsigned int eFrame = 0;
};

/// The traits by which a search can pick people.
struct ORVANE_API HumanFeature {
  explicit HumanFeature(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> ageGroup;
  OptElement<std::string> sex;
  OptElement<std::string> withEyeGlass;
};

/// The traits by which a search can pick objects.
struct ORVANE_API ObjectFeature {
  explicit ObjectFeature(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement colorRatel;
  bool supportRGB = false;  ///< True when listed, whatever the text.
};

/// A line whose crossings can be searched for.
struct ORVANE_API AlertLineOfRA {
  explicit AlertLineOfRA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::vector<CrossDirection::Type> crossDirection;
  MinMaxElement sensitivityLevel;
};

/// A region whose intrusions can be searched for.
struct ORVANE_API IntrusiongionOfRA {
  explicit IntrusiongionOfRA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  MinMaxElement regionNum;
  MinMaxElement duration;
  MinMaxElement sensitivityLevel;
  MinMaxElement rate;
};

/// Searching a recording for targets that cross a line.
struct ORVANE_API TraverVirtualPlane {
  explicit TraverVirtualPlane(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int alertlineNum = 0;
  std::vector<AlertLineOfRA> alertLine;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  HumanFeature humanFeature;
  ObjectFeature objectFeature;
};

/// Searching a recording for targets that intrude into a region.
struct ORVANE_API FieldDetectionOfRA {
  explicit FieldDetectionOfRA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int intrusiongionNum = 0;
  std::vector<IntrusiongionOfRA> intrusiongion;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
  HumanFeature humanFeature;
  ObjectFeature objectFeature;
};

}  // namespace Orvane
