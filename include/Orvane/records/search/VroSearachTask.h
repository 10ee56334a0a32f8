#pragma once

// The first step of a search by picture: the device finds the targets that the picture shows.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Where a target lies in a picture, in the device's units.
struct ORVANE_API VroSearchTargetRect {
  void Parse(const Json::Value& value);

  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// A picture that is sent as data, as an address, or as both.
struct ORVANE_API PictureDataIn {
  explicit PictureDataIn(const std::string& /*ignored*/ = "") {}
  Json::Value Make() const;

  std::string dataType;
  std::string picData;
  std::string URL;
};

/// A request to find the targets in a picture.
struct ORVANE_API VroSearachTaskIn {
  explicit VroSearachTaskIn(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  PictureDataIn picture;
};

/// One target that was found in a picture.
struct ORVANE_API VroSearachTargetRes {
  VroSearachTargetRes() = default;
  explicit VroSearachTargetRes(const Json::Value& value) { Parse(value); }
  /// The value is the rectangle itself.
  void Parse(const Json::Value& value);

  VroSearchTargetRect rect;
};

/// A group of targets that were found, by kind.
struct ORVANE_API VroSearachTagetInfo {
  explicit VroSearachTagetInfo(const std::string& /*ignored*/ = "") {}

  std::vector<VroSearachTargetRes> face;
  std::vector<VroSearachTargetRes> human;
  std::vector<VroSearachTargetRes> vehicle;
};

/// The targets that a device found in a picture.
struct ORVANE_API VroSearachTaskOut {
  explicit VroSearachTaskOut(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<VroSearachTagetInfo> target;
};

}  // namespace Orvane
