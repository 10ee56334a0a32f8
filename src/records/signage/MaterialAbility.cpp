#include "Orvane/records/signage/MaterialAbility.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void StaticMaterial::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("staticMaterialType", staticMaterialType)
      .Read("picFormat", picFormat)
      .Read("flashFormat", flashFormat)
      .Read("audioFormat", audioFormat)
      .Read("videoFormat", videoFormat)
      .Read("documentFormat", documentFormat)
      .Read("pptFormat", pptFormat)
      .Read("docFormat", docFormat)
      .Read("excelFormat", excelFormat)
      .Read("pdfFormat", pdfFormat)
      .Read("webFormat", webFormat)
      .Read("appFormat", appFormat)
      .Read("fileSize", fileSize)
      .Read("duration", duration);
}

void RealStream::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("destionType", destionType)
      .Read("streamMediaUrl", streamMediaUrl)
      .Read("NormalIPC", NormalIPC);
}

void GeneralData::Parse(xmlNode* element) {
  xml::Children(element, present).Read("SrcAddress", SrcAddress);
}

void DynamicMaterial::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("dynamicMaterialType", dynamicMaterialType)
      .Read("webUrl", webUrl)
      .Read("rssUrl", rssUrl)
      .Read("picUrl", picUrl)
      .Read("RealStream", RealStream)
      .Read("GeneralData", GeneralData);
}

void MaterialAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "Material", [&](xmlNode* root) { Parse(root); });
}

void MaterialAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("materialName", materialName)
      .Read("materialRemarks", materialRemarks)
      .Read("materialType", materialType)
      .Read("approveState", approveState)
      .Read("approveRemarks", approveRemarks)
      .Read("shareProperty", shareProperty)
      .Read("uploadUser", uploadUser)
      .Read("shareProperty", shareProperty)  // When it is repeated, the later one holds.
      .Read("StaticMaterial", StaticMaterial)
      .Read("DynamicMaterial", DynamicMaterial);
}

bool MaterialAbility::GetMaterialAbility(MaterialAbility& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/Publish/material/1/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::MaterialAbility::GetMaterialAbility"));
}

}  // namespace Orvane
