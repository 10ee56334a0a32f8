#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The limits for creating a face library.
struct ORVANE_API FaceDataLibrary {
  explicit FaceDataLibrary(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement id;
  MinMaxElement name;
  MinMaxElement thresholdValue;
  MinMaxElement customInfo;
  MinMaxElement faceDataMax;
};

/// The limits for creating face libraries, which are the same for each.
struct ORVANE_API FaceDataLibraryList {
  explicit FaceDataLibraryList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  FaceDataLibrary createFDLib;
};

/// The limits of an extension field of a person.
struct ORVANE_API PersonInfoExtend {
  explicit PersonInfoExtend(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement id;
  bool enable = false;  ///< Whether a field has this switch.
  MinMaxElement name;
  MinMaxElement value;
};

/// The limits of a person's extension fields, which are the same for each.
struct ORVANE_API PersonInfoExtendList {
  explicit PersonInfoExtendList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  PersonInfoExtend personInfoExtend;
};

/// What a face record can say about its person.
struct ORVANE_API FaceAppendData {
  explicit FaceAppendData(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool bornTime = false;
  MinMaxElement name;
  bool sex = false;
  bool province = false;
  bool city = false;
  OptElement<std::string> certificateType;
  MinMaxElement certificateNumber;
  MinMaxElement phoneNumber;
  PersonInfoExtendList personInfoExtendList;
  bool hasPersonInfoExtendList = false;
  bool isSupportPhoneNumber = false;
};

/// The conditions that a search of a face library accepts.
struct ORVANE_API FDSearchDescription {
  explicit FDSearchDescription(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement name;
  OptElement<std::string> sex;
  OptElement<std::string> province;
  OptElement<std::string> city;
  OptElement<std::string> certificateType;
  MinMaxElement certificateNumber;
};

/// The conditions that a search of face comparisons accepts.
struct ORVANE_API FCSearchDescription {
  explicit FCSearchDescription(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> eventType;
  bool faceModeCap = false;
  bool pictureSearchCap = false;
  bool isSupportMultiChannelSearch = false;
  bool isSupportTotalSearchResult = false;
  bool temperatureStatus = false;
  int maxResultNum = 0;
  bool hasMaxResultNum = false;
  MinMaxElement similarity;
  bool hasSimilarity = false;  ///< Whether a face mode was reported, with or without a range.
};

/// What a device's face libraries can hold, and how they can be searched.
struct ORVANE_API FaceDataLibraryCap {
  explicit FaceDataLibraryCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetFaceDataLibraryCapability(FaceDataLibraryCap& out, unsigned int& error,
                                           int userId);

  bool present = false;
  FaceDataLibraryList createFDLibList;
  int createFDLibListSize = 0;
  FaceAppendData faceAppendData;
  FDSearchDescription fdSearchDescription;
  bool isSuportAnalysisFace = false;
  bool isSuportFDLibImpEmp = false;
  bool isSuportFCSearch = false;
  FCSearchDescription fcSearchDescription;
  bool isSupportFCSearchDataPackage = false;
  bool isSupportFDlibPhotoWall = false;
  bool isSupportStandardSearch = false;
  bool isSupportFaceDataExport = false;
  bool isSupportFCSearchNormal = false;
};

}  // namespace Orvane
