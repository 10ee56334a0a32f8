#pragma once

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/signage/Address.h"

namespace Orvane {

/// The files that a server accepts as material.
struct ORVANE_API StaticMaterial {
  explicit StaticMaterial(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> staticMaterialType;
  OptElement<std::string> picFormat;
  OptElement<std::string> flashFormat;
  OptElement<std::string> audioFormat;
  OptElement<std::string> videoFormat;
  OptElement<std::string> documentFormat;
  OptElement<std::string> pptFormat;
  OptElement<std::string> docFormat;
  OptElement<std::string> excelFormat;
  OptElement<std::string> pdfFormat;
  OptElement<std::string> webFormat;
  OptElement<std::string> appFormat;
  AttrElement<long long> fileSize{"max"};
  AttrElement<int> duration{"max"};
};

/// A live stream as material.
struct ORVANE_API RealStream {
  explicit RealStream(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> destionType;
  MinMaxElement streamMediaUrl;
  GeneralIPC NormalIPC;
};

/// A general source of data as material.
struct ORVANE_API GeneralData {
  explicit GeneralData(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  IpAddress SrcAddress;
};

/// The changing sources that a server accepts as material.
struct ORVANE_API DynamicMaterial {
  explicit DynamicMaterial(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> dynamicMaterialType;
  MinMaxElement webUrl;
  MinMaxElement rssUrl;
  MinMaxElement picUrl;
  Orvane::RealStream RealStream;
  Orvane::GeneralData GeneralData;
};

/// What a piece of content that programs play may be.
struct ORVANE_API MaterialAbility {
  explicit MaterialAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetMaterialAbility(MaterialAbility& out, unsigned int& error, int userId);

  bool present = false;
  AttrElement<int> materialName{"max"};
  AttrElement<int> materialRemarks{"max"};
  OptElement<std::string> materialType;
  OptElement<std::string> approveState;
  AttrElement<int> approveRemarks{"max"};
  AttrElement<int> uploadUser{"max"};
  OptElement<std::string> shareProperty;
  Orvane::StaticMaterial StaticMaterial;
  Orvane::DynamicMaterial DynamicMaterial;
};

}  // namespace Orvane
