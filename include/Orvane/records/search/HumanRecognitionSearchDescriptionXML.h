#pragma once

// `Parse` takes a document with any root. `CreateXmlNodeParser` adds children to the current
// element of a document; a device is sent `ConfigCapXML::SetHumanRecognitionSearchDescriptionXML`
// instead.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"
#include "Orvane/core/Markup.h"

namespace Orvane {

/// The span of time to search.
struct ORVANE_API TimeSpanList {
  explicit TimeSpanList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::string startTime;
  std::string endTime;
};

/// A person by attributes. An empty text sets no condition.
struct ORVANE_API HumanInfo {
  explicit HumanInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::string age_group;
  std::string gender;
  std::string jacet_color;
  std::string glass;
  std::string bag;
  std::string ride;
};

/// A person by model, with the similarity that a match must reach.
struct ORVANE_API ModeInfo {
  explicit ModeInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  int similarity = -1;  ///< -1 for no model.
  std::string modeData;
};

/// A person to look for: by model if there is one, else by attributes.
struct ORVANE_API HumanMode {
  explicit HumanMode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  HumanInfo humanInfo;
  ModeInfo modeInfo;
};

/// The persons to look for.
struct ORVANE_API HumanModeList {
  explicit HumanModeList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::vector<HumanMode> modes;
};

/// A channel to search.
struct ORVANE_API HumanChannel {
  explicit HumanChannel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int channelID = -1;
};

/// The channels to search.
struct ORVANE_API HumanChannelList {
  explicit HumanChannelList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<HumanChannel> channels;
};

/// A search for recorded persons.
struct ORVANE_API HumanRecognitionSearchDescriptionXML {
  explicit HumanRecognitionSearchDescriptionXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Writes the members up to `humanModeList`.
  void CreateXmlNodeParser(CMarkupSTL& document) const;

  bool present = false;
  std::string searchID;
  int searchResultPosition = -1;
  int maxResults = -1;
  TimeSpanList timeSpanList;
  bool positive = false;
  HumanModeList humanModeList;
  std::string eventType;
  HumanChannelList channelList;
  int totalSearchResults = -1;  ///< -1 is not sent.
};

}  // namespace Orvane
