#include "Orvane/records/face/FaceDataLibraryCfg.h"

#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"
#include "records/face/FaceLibraryOptions.h"

namespace Orvane {

void FDLibBaseCfg::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id, xml::kAsUnsigned)
      .Read("FDID", fdid)
      .Read("name", name)
      .Read("thresholdValue", thresholdValue, xml::kAsUnsigned)
      .Read("customInfo", customInfo)
      .Read("faceLibType", faceLibType);
}

void FaceDataLibraryCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "FDLibBaseCfgList", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Each("FDLibBaseCfg", libraries, xml::kSkipChildless);
  });
}

bool FaceDataLibraryCfg::GetFaceDataLibraryCfg(FaceDataLibraryCfg& out, unsigned int& error,
                                               int userId) {
  return request::FetchPresent(out, error, userId,
                               request::Line("GET /KORVA/Intelligent/FDLib\r\n"),
                               FaceLibraryOptions("CCapabilityApp::GetFaceDataLibraryCfg"));
}

}  // namespace Orvane
