#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/PersonInfoExtendListConfig.h"
#include "Orvane/records/face/StruPicBuff.h"

namespace Orvane {

/// A person of a face library whom a snapshot matched.
struct ORVANE_API FaceContrastSamplePicInfo {
  explicit FaceContrastSamplePicInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string fdid;
  std::string fdName;
  unsigned int thresholdValue = 0;
  std::string bornTime;
  std::string name;
  std::string sex;
  std::string province;
  std::string city;
  std::string certificateType;
  std::string certificateNumber;
  std::string picURL;
  std::string pid;
  PersonInfoExtendListConfig personInfoExtendList;
};

/// A snapshot of a face, and the persons whom it matched.
struct ORVANE_API FaceContrastMatchElement {
  explicit FaceContrastMatchElement(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string facePicURL;
  std::string snapPicURL;
  std::string snapTime;
  std::vector<FaceContrastSamplePicInfo> faceMatchInfoList;
};

/// One page of the snapshots that a search of face comparisons found.
struct ORVANE_API FaceContrastSearchResultCfg {
  explicit FaceContrastSearchResultCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Downloads one of a page's pictures with a `handle` from `NET_HTTPCLIENT_Create`. A failure
  /// leaves `picture` alone and gives the HTTP client's error number; a success leaves `error`
  /// alone. The bytes are not checked, and a redirect gives its own body.
  static bool GetPicByUrl(std::string url, int handle, unsigned int& error, StruPicBuff& picture);

  bool present = false;
  std::string searchID;
  bool responseStatus = false;  ///< Whether the device gave one, whatever it says.
  std::string responseStatusStrg;
  unsigned int numOfMatches = 0;
  unsigned int totalMatches = 0;
  std::vector<FaceContrastMatchElement> matchList;
};

/// A search for the snapshots that were compared with the face libraries in a span of time.
struct ORVANE_API FaceContrastSearchCond {
  explicit FaceContrastSearchCond(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static std::string StructToXML(FaceContrastSearchCond cond);
  /// The attributes of the request's root.
  static std::string GetVersion();
  static std::string IntConvertToString(int value);

  static bool GetFaceContrastSearchResult(FaceContrastSearchCond cond,
                                          FaceContrastSearchResultCfg& out, unsigned int& error,
                                          int userId);

  bool present = false;  ///< Whether `faceMatchInfoEnable` was read; no other member counts.
  std::string searchID;
  unsigned int searchResultPosition = 0;  ///< Sent as a signed number.
  unsigned int maxResults = 0;            ///< Likewise.
  std::string snapStartTime;
  std::string snapEndTime;
  bool faceMatchInfoEnable = false;
};

}  // namespace Orvane
