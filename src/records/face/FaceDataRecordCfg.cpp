#include "Orvane/records/face/FaceDataRecordCfg.h"

#include "core/XmlWriter.h"
#include "records/face/FaceLibraryOptions.h"
#include "records/face/PersonInfoReader.h"

namespace Orvane {
namespace {

bool IsChosen(const std::string& option) { return !option.empty() && option != "unlimited"; }

bool IsKnown(const std::string& place) {
  return !place.empty() && place != "UnKnow" && place != "00";
}

void WriteField(xml::Lines& body, const PersonInfoExtendCfg& field) {
  body.Open("PersonInfoExtend")
      .Leaf("id", field.id)
      .Leaf("enable", "true")
      .Leaf("value", field.value)
      .Close();
}

}  // namespace

void PersonInfoExtendCfg::Parse(xmlNode* first) { ReadPersonInfoField(first, *this); }

void PersonInfoExtendListCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("PersonInfoExtend", fields, xml::kSkipChildless);
}

void FaceDataRecordCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "FaceAppendData", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("bornTime", bornTime)
        .Read("name", name)
        .Read("sex", sex)
        .Read("province", province)
        .Read("city", city)
        .Read("certificateType", certificateType)
        .Read("certificateNumber", certificateNumber)
        .Read("PersonInfoExtendList", personInfoExtendList);
  });
}

std::string FaceDataRecordCfg::StructToXML(const FaceDataRecordCfg& record) {
  xml::Lines body(xml::kLf);
  body.Open("FaceAppendData", GetVersion())
      .LeafUnlessEmpty("bornTime", record.bornTime)
      .Leaf("name", record.name)
      .LeafIf(IsChosen(record.sex), "sex", record.sex);
  if (IsKnown(record.province)) {
    body.Leaf("province", record.province).LeafIf(IsKnown(record.city), "city", record.city);
  }
  body.LeafIf(IsChosen(record.certificateType), "certificateType", record.certificateType);
  if (record.sendCertificateNumber) {
    body.LeafUnlessEmpty("certificateNumber", record.certificateNumber);
  }
  if (const auto& fields = record.personInfoExtendList.fields; !fields.empty()) {
    body.Open("PersonInfoExtendList").Each(fields, WriteField).Close();
  }
  return body.LeafIf(record.sendPhoneNumber, "phoneNumber", record.phoneNumber).Finish();
}

std::string FaceDataRecordCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

std::string FaceDataRecordCfg::IntConvertToString(int value) { return ToString(value); }

bool FaceDataRecordCfg::GetFaceDataRecordConfig(FaceDataRecordCfg& out, unsigned int& error,
                                                std::string FDID, std::string PID, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/Intelligent/FDLib/{}/picture/{}", FDID, PID),
      FaceLibraryOptions("CCapabilityApp::GetFaceDataRecordConfig"));
}

bool FaceDataRecordCfg::SetFaceDataRecordConfig(const FaceDataRecordCfg& record,
                                                unsigned int& error, std::string FDID,
                                                std::string PID, int userId) {
  return static_cast<bool>(
      request::Send(error, userId,
                    request::Line("PUT /KORVA/Intelligent/FDLib/{}/picture/{}", FDID, PID)
                        .WithBody(StructToXML(record)),
                    FaceLibraryOptions("CCapabilityApp::SetFaceDataRecordConfig")));
}

bool FaceDataRecordCfg::DeleteFaceDataRecordConfig(unsigned int& error, std::string FDID,
                                                   std::string PID, int userId) {
  return static_cast<bool>(request::Send(
      error, userId, request::Line("DELETE /KORVA/Intelligent/FDLib/{}/picture/{}", FDID, PID),
      {.buffer = request::kNoBuffer}));
}

}  // namespace Orvane
