#pragma once

// The presets, patrols and patterns that are configured on a PTZ channel.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A stored position.
struct ORVANE_API CPTZPresetCfg {
  explicit CPTZPresetCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  std::string id;
  std::string presetName;
};

/// A recorded movement.
struct ORVANE_API CPTZPatternCfg {
  explicit CPTZPatternCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  std::string id;
  std::string patternName;
};

/// One step of a patrol.
struct ORVANE_API PatrolCfg {
  explicit PatrolCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int presetID = 0;
  int delay = 0;  ///< The time spent at the preset.
  int seqSpeed = 0;
};

/// A tour of presets.
struct ORVANE_API CPTZPatrolCfg {
  explicit CPTZPatrolCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  std::string id;
  std::string patrolName;
  std::vector<PatrolCfg> sequence;
};

/// The presets of a channel.
struct ORVANE_API CPTZPresetListCfg {
  explicit CPTZPresetListCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< No reader sets it.
  std::vector<CPTZPresetCfg> presets;
};

/// The patrols of a channel.
struct ORVANE_API CPTZPatrolListCfg {
  explicit CPTZPatrolListCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< No reader sets it.
  std::vector<CPTZPatrolCfg> patrols;
};

/// The patterns of a channel.
struct ORVANE_API CPTZPatternListCfg {
  explicit CPTZPatternListCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< No reader sets it.
  std::vector<CPTZPatternCfg> patterns;
};

}  // namespace Orvane
