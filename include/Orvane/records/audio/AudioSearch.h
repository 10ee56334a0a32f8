#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for detected sounds or for recorded audio.
struct ORVANE_API AudioSearchDescription {
  /// The body of a search for detected sounds.
  std::string Make() const;
  /// The body of a search for recorded audio.
  std::string makeRecordSearchParam() const;

  int searchResultPosition = -1;
  int maxResults = -1;
  std::string searchID;
  std::string startTime;
  std::string endTime;
  std::vector<int> idList;  ///< Audio identifiers for detected sounds, channels for recordings.
  bool spareFlag = false;   ///< Never sent.
};

/// A detected sound or a recording that a search found.
struct ORVANE_API AudioSearchResultNode {
  int audioID = -1;  ///< The channel, for a recording.
  int matchLevel = -1;
  long long audioFileSize = -1;  ///< In bytes.
  std::string recordType;
  std::string eventType;
  std::string audioType;
  std::string userDefinedAudioName;
  std::string time;
  std::string audioUrl;
  std::string audioName;
  std::string endTime;
  std::string audioCompressionType;
  std::string playbackURI;
};

/// One page of what an audio search found.
struct ORVANE_API AudioSearchResult {
  explicit AudioSearchResult(const std::string& text = "") { Parse(text); }
  /// Reads a page of detected sounds.
  void Parse(const std::string& text);
  /// Reads a page of recordings.
  void parseAudioRecordResult(const std::string& text);

  int numOfMatches = -1;
  int totalMatches = -1;
  std::string responseStatusStrg;
  std::vector<AudioSearchResultNode> matches;
  JsonStatus status;
};

}  // namespace Orvane
