#include "Orvane/records/face/PersonnalInfoExtendListConfig.h"

#include "core/JsonReader.h"
#include "records/face/FaceLibraryOptions.h"
#include "records/face/PersonInfoReader.h"

namespace Orvane {
namespace {

void ReadField(json::Reader field, PersonInfoElement& out) {
  field.Read("id", out.id)
      .Read("enable", out.enable)
      .Read("name", out.name)
      .Read("value", out.value);
  out.present = !field.IsEmpty();
}

}  // namespace

void PersonInfoElement::Parse(xmlNode* first) { ReadPersonInfoField(first, *this); }

void PersonnalInfoExtendListConfig::Parse(const std::string& text) {
  xml::ReadDocument(text, "PersonInfoExtendList", [&](xmlNode* root) {
    present = true;
    xml::Siblings(root->children).Each("PersonInfoExtend", fields, xml::kSkipChildless);
  });
}

void PersonnalInfoExtendListConfig::parseJson(const Json::Value& value) {
  present = true;
  json::ReadValue(value, [&](json::Reader list) { list.Items(fields, ReadField, json::kIfArray); });
}

bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(
    PersonnalInfoExtendListConfig& out, unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/Intelligent/faceContrast/personInfoExtend\r\n"),
      FaceLibraryOptions("CCapabilityApp::GetPersonnalInfoExtendListCfg"));
}

bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(const std::string& FDID,
                                                                PersonnalInfoExtendListConfig& out,
                                                                unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId,
      request::Line("GET /KORVA/Intelligent/faceContrast/personInfoExtend/FDID/{}", FDID),
      FaceLibraryOptions("CCapabilityApp::GetPersonnalInfoExtendFDCfg"));
}

}  // namespace Orvane
