#pragma once

// These records are only written, by `ConfigCapXML::SetFCDataPackageXML`, whatever their flags say.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A face model and the similarity that a match must reach.
struct ORVANE_API FaceModeInfo {
  explicit FaceModeInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  int similarity = 0;
  std::string modeData;
};

/// A face to look for.
struct ORVANE_API FaceMode {
  explicit FaceMode(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  FaceModeInfo modeInfo;
};

/// The faces to look for.
struct ORVANE_API FaceModeList {
  explicit FaceModeList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::vector<FaceMode> modes;
};

/// A name to look for.
struct ORVANE_API NameSearch {
  explicit NameSearch(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::string name;
};

/// A channel to search.
struct ORVANE_API FaceChannel {
  explicit FaceChannel(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  int channelID = 0;
};

/// The channels to search.
struct ORVANE_API FCChannelList {
  explicit FCChannelList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::vector<FaceChannel> channels;
};

/// Which face-contrast snapshots to export.
struct ORVANE_API FCDataPackage {
  explicit FCDataPackage(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::string snapStartTime;
  std::string snapEndTime;
  std::string eventType;
  FaceModeList faceModeList;
  NameSearch nameSearch;
  FCChannelList channelList;
};

}  // namespace Orvane
