#pragma once

// The shape that the capabilities of all region events have. RegionAbilities.h names the types.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

namespace detail {

/// The size of the screen on which the points of a region are given.
struct ORVANE_API ScreenSizeCap {
  explicit ScreenSizeCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int normalizedScreenWidth = 0;
  unsigned int normalizedScreenHeight = 0;
};

/// A point of a region's outline.
struct ORVANE_API OutlinePointCap {
  explicit OutlinePointCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int positionX = 0;
  unsigned int positionY = 0;
};

/// A region's outline, of which the first point stands for all.
template <class Point>
struct OutlineCap {
  explicit OutlineCap(xmlNode* first = nullptr) { Parse(first); }
  ORVANE_API void Parse(xmlNode* first);

  bool present = false;
  Point point;
};

/// A region in which any entering or leaving counts.
template <class Outline>
struct PlainRegionCap {
  explicit PlainRegionCap(xmlNode* first = nullptr) { Parse(first); }
  ORVANE_API void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  MinMaxElement sensitivityLevel;
  Outline regionCoordinatesList;
};

/// A region in which an event counts once it has lasted long enough.
template <class Outline>
struct TimedRegionCap {
  explicit TimedRegionCap(xmlNode* first = nullptr) { Parse(first); }
  ORVANE_API void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  MinMaxElement sensitivityLevel;
  MinMaxElement timeThreshold;
  Outline regionCoordinatesList;
};

/// A region in which an event counts once enough of it is occupied.
template <class Outline>
struct CrowdRegionCap {
  explicit CrowdRegionCap(xmlNode* first = nullptr) { Parse(first); }
  ORVANE_API void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  MinMaxElement sensitivityLevel;
  MinMaxElement objectOccupation;
  Outline regionCoordinatesList;
};

/// An event's regions, of which the first stands for all.
template <class Region>
struct RegionListCap {
  explicit RegionListCap(xmlNode* first = nullptr) { Parse(first); }
  ORVANE_API void Parse(xmlNode* first);

  bool present = false;
  Region region;
};

/// How the detection of one event can be configured on a channel.
template <class ScreenSize, class RegionList>
struct RegionEventCap {
  bool present = false;
  std::string id;
  bool enabled = false;  ///< The event can be enabled; true for any text, even "false".
  ScreenSize normalizedScreenSize;
  RegionList regionList;
  int size = 0;                          ///< The most regions.
  OptElement<std::string> mutexAbility;  ///< The functions that exclude this one.
  bool isSupportMultiScene = false;
};

}  // namespace detail

}  // namespace Orvane
