#pragma once

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Where a feature of a scene can lie.
struct ORVANE_API SceneFeature {
  explicit SceneFeature(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  RectCap rectCap;
};

/// The features of a scene, of which the first stands for all.
struct ORVANE_API SceneFeatureListCap {
  explicit SceneFeatureListCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  SceneFeature sceneFeature;
};

}  // namespace Orvane
