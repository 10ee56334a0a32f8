#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// One extension field of a face record. Only its identifier and value are sent, always as enabled.
struct ORVANE_API PersonInfoExtendCfg {
  explicit PersonInfoExtendCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = -1;
  bool enable = false;
  std::string name;
  std::string value;
};

/// The extension fields of a face record.
struct ORVANE_API PersonInfoExtendListCfg {
  explicit PersonInfoExtendListCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<PersonInfoExtendCfg> fields;
};

/// What a face library knows about one person.
struct ORVANE_API FaceDataRecordCfg {
  explicit FaceDataRecordCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static std::string StructToXML(const FaceDataRecordCfg& record);
  /// The attributes of the request's root.
  static std::string GetVersion();
  static std::string IntConvertToString(int value);

  // Each of these addresses the person `PID` of the library `FDID`.
  static bool GetFaceDataRecordConfig(FaceDataRecordCfg& out, unsigned int& error, std::string FDID,
                                      std::string PID, int userId);
  static bool SetFaceDataRecordConfig(const FaceDataRecordCfg& record, unsigned int& error,
                                      std::string FDID, std::string PID, int userId);
  static bool DeleteFaceDataRecordConfig(unsigned int& error, std::string FDID, std::string PID,
                                         int userId);

  bool present = false;
  std::string bornTime;
  std::string name;
  std::string sex;              ///< "unlimited" is not sent.
  std::string province;         ///< "UnKnow" and "00" are not sent.
  std::string city;             ///< Likewise, and only sent with a province.
  std::string certificateType;  ///< "unlimited" is not sent.
  std::string certificateNumber;
  bool sendCertificateNumber = false;
  PersonInfoExtendListCfg personInfoExtendList;
  std::string phoneNumber;  ///< Never read.
  bool sendPhoneNumber = false;
};

}  // namespace Orvane
