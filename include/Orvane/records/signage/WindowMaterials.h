#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The types of material that an audio window accepts.
struct ORVANE_API AudioWidMatarialAbility {
  explicit AudioWidMatarialAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetAudioWidMatarialAbility(AudioWidMatarialAbility& out, unsigned int& error,
                                         int userId);

  bool present = false;
  OptElement<std::string> materialType;
  OptElement<std::string> staticMaterialType;
  OptElement<std::string> dynamicType;
  OptElement<std::string> otherType;
};

/// The types of material that a touch window accepts.
struct ORVANE_API TouchWndMaterial {
  explicit TouchWndMaterial(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetTouchWndMaterialAbility(TouchWndMaterial& out, unsigned int& error, int userId);

  bool present = false;
  OptElement<std::string> materialType;
  OptElement<std::string> staticMaterialType;
  OptElement<std::string> dynamicMaterialType;
  OptElement<std::string> otherType;
};

}  // namespace Orvane
