#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A span of time: a condition in a request, the length of a match in a reply.
struct ORVANE_API TimeSpan {
  explicit TimeSpan(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;
  void Parse(xmlNode* element);

  std::string startTime;
  std::string endTime;
};

/// One track. No description holds this record.
struct ORVANE_API TrackID {
  explicit TrackID(const std::string& /*ignored*/ = "") {}
  xmlNode* CreateXmlNodePtr() const;

  int trackID = 0;
};

/// One metadata descriptor. No description holds this record.
struct ORVANE_API MetaData {
  explicit MetaData(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::string metadataDescriptor;
};

/// One kind of content. No description holds this record.
struct ORVANE_API ContentType {
  explicit ContentType(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::string contentType;
};

/// The tracks to search.
struct ORVANE_API TrackIDList {
  explicit TrackIDList(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<int> trackIDs;
};

/// The spans of time to search.
struct ORVANE_API SearchTimeSpanList {
  explicit SearchTimeSpanList(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<TimeSpan> timeSpans;
};

/// The kinds of content to look for.
struct ORVANE_API ContentTypeList {
  explicit ContentTypeList(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<std::string> contentTypes;
};

/// The metadata to look for.
struct ORVANE_API MetaDataList {
  explicit MetaDataList(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<std::string> metadataDescriptors;
};

/// A label to look for.
struct ORVANE_API LabelSearch {
  explicit LabelSearch(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::string labelSearchType;
  std::string labelType;
};

/// A scanned order number to look for, and how much to include before and after the scan.
struct ORVANE_API ScannerInfoSearch {
  explicit ScannerInfoSearch(xmlNode* /*ignored*/ = nullptr) {}
  xmlNode* CreateXmlNodePtr() const;

  std::string orderNo;
  int preScan = 0;
  int postScan = 0;
};

/// A search for stored content. Every member is sent, even an empty one.
struct ORVANE_API CMSearchDescription {
  explicit CMSearchDescription(const std::string& /*ignored*/ = "") {}
  xmlNode* CreateXmlNodePtr() const;

  std::string searchID;
  TrackIDList trackIDList;
  SearchTimeSpanList timeSpanList;
  ContentTypeList contentTypeList;
  int maxResults = 0;
  int searchResultPosition = 0;
  MetaDataList metadataList;
  LabelSearch labelSearch;
  ScannerInfoSearch scannerInfo;
};

/// What a match holds and where it can be played.
struct ORVANE_API MediaSegmentDescriptor {
  explicit MediaSegmentDescriptor(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string contentType;
  std::string codecType;
  std::string playbackURI;
};

/// The first metadata descriptor that matched.
struct ORVANE_API MetaDataMatches {
  explicit MetaDataMatches(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string metadataDescriptor;
};

/// What a spectral camera measured of the vegetation in a match.
struct ORVANE_API VegetationSpectrumDetection {
  explicit VegetationSpectrumDetection(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string vegetationIndex;
  std::string vegetationIndexInitData;
  std::string reflectivityType;
  bool isVisibleImage = false;
  int sceneID = 0;
};

/// A piece of stored content that a search found.
struct ORVANE_API SearchMatchItem {
  explicit SearchMatchItem(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string sourceID;
  int trackID = 0;
  TimeSpan timeSpan;
  MediaSegmentDescriptor mediaSegmentDescriptor;
  MetaDataMatches metadataMatches;
  std::string misinfoState;  ///< Whether it was marked as a false alarm.
  VegetationSpectrumDetection vegetationSpectrumDetection;
};

/// The matches of one page.
struct ORVANE_API MatchList {
  explicit MatchList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::vector<SearchMatchItem> items;
};

/// One page of a search for stored content.
struct ORVANE_API ContentMgmtSearchResult {
  explicit ContentMgmtSearchResult(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string searchID;
  bool responseStatus = false;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int totalMatches = 0;
  int numOfMatches = 0;
  MatchList matchList;
};

}  // namespace Orvane
