#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The display modes that a fish-eye camera offers for one way of mounting it.
struct ORVANE_API DisplayModeEntry {
  explicit DisplayModeEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  std::string mountMode;
  OptElement<int> mode;
};

/// The display modes of a fish-eye camera, by way of mounting.
struct ORVANE_API DisplayMode {
  explicit DisplayMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<DisplayModeEntry> displayModeEntry;
};

/// The correction that a fish-eye camera does in its own chip.
struct ORVANE_API ChipCorrect {
  explicit ChipCorrect(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  DisplayMode displayMode;
};

/// How a fish-eye camera can follow motion.
struct ORVANE_API MotionDetectTrack {
  explicit MotionDetectTrack(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> trackMode;
};

/// How a fish-eye channel can be mounted and its picture corrected.
struct ORVANE_API FishEyeAbility {
  explicit FishEyeAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Asks for the element `part` alone, or for the whole document when that is empty.
  static bool GetFishEyeAbility(FishEyeAbility& out, unsigned int& error, int userId,
                                unsigned int channel, const std::string& part);

  bool present = false;
  unsigned int channelNO = 0;
  OptElement<std::string> correctMode;
  OptElement<std::string> mountType;
  ChipCorrect chipCorrect;
  MotionDetectTrack motionDetectTrack;
};

}  // namespace Orvane
