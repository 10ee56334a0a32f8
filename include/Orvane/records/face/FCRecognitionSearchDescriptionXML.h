#pragma once

// `Parse` takes a document with any root. `CreateXmlNodeParser` adds children to the current
// element of a document; a device is sent `ConfigCapXML::SetFCRecognitionSearchDescriptionXML`
// instead.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"
#include "Orvane/core/Markup.h"

namespace Orvane {

/// A face model and the similarity that a match must reach.
struct ORVANE_API FCModeInfo {
  explicit FCModeInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  int similarity = 80;
  std::string modeData;
};

/// A face to look for.
struct ORVANE_API FCMode {
  explicit FCMode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  FCModeInfo modeInfo;
};

/// The faces to look for.
struct ORVANE_API FCModeList {
  explicit FCModeList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Calls each face "FCMode", where `Parse` looks for "FaceMode".
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::vector<FCMode> modes;
};

/// A person of a face library to look for.
struct ORVANE_API PictureInfo {
  explicit PictureInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string fdid;
  std::string pid;
};

/// Persons to look for, of whom only the first is sent.
struct ORVANE_API PictureInfoList {
  explicit PictureInfoList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<PictureInfo> pictures;
};

/// A channel to search.
struct ORVANE_API Channel {
  explicit Channel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int channelID = 0;
};

/// The channels to search.
struct ORVANE_API ChannelList {
  explicit ChannelList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<Channel> channels;
};

/// A search for snapshots that were compared with the face libraries.
struct ORVANE_API FCRecognitionSearchDescriptionXML {
  explicit FCRecognitionSearchDescriptionXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Writes the members up to `faceModeList`.
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::string searchID;
  int searchResultPosition = -1;
  int maxResults = -1;
  std::string snapStartTime;
  std::string snapEndTime;
  std::string faceMatchInfoEnable;
  std::string monitorName;
  float similarity = 0;
  std::string eventType;
  FCModeList faceModeList;
  PictureInfoList pictureInfoList;
  ChannelList channelList;
  int totalSearchResults = -1;   ///< -1 is not sent.
  bool faceModesWanted = false;  ///< Whether `faceModeList` is sent.
  bool picturesWanted = false;   ///< Whether `pictureInfoList` is sent.
  std::string temperatureStatus;
};

}  // namespace Orvane
