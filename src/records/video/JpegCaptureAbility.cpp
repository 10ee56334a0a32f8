#include "Orvane/records/video/JpegCaptureAbility.h"

#include "core/AbilityQuery.h"
#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"

namespace Orvane {

void FindPicInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("supportFileType", supportFileType)
      .Read("province", province)
      .Read("region", region);
}

void VehicleCond::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("licenseLen", licenseLen).Read("country", country);
}

void FacePicData::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("faceScore", faceScore).Read("picType", picType);
}

void SmartPicSearchInfo::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("VehicleCond", vehicleCond)
      .Read("FacePicData", facePicData)
      .Read("isSupportFaceDataAnalysis", isSupportFaceDataAnalysis)
      .Read("isSupportHumanMisinfo", isSupportHumanMisinfo);
}

void ManualCapture::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("ResolutionEntry", resolutionEntry, xml::kSkipChildless);
}

void JpegCaptureAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "JpegCaptureAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("channelNO", channelNO, xml::kAsUnsigned)
        .Read("FindPicInfo", findPicInfo)
        .Read("SmartPicSearchInfo", smartPicSearchInfo)
        .Read("ManualCapture", manualCapture)
        .Read("SchedCapture", schedCapture);
  });
}

bool JpegCaptureAbility::GetJpegCaptureAbility(JpegCaptureAbility& out, unsigned int& error,
                                               int userId, int channel, const std::string& part) {
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetJpegCaptureAbility"};
  return request::Fetch(out, error, userId,
                        request::AbilityPart(15, "JpegCaptureAbility", part, channel),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

}  // namespace Orvane
