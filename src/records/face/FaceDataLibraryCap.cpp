#include "Orvane/records/face/FaceDataLibraryCap.h"

#include "core/XmlReader.h"
#include "records/face/FaceLibraryOptions.h"

namespace Orvane {

void FaceDataLibrary::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("name", name)
      .Read("thresholdValue", thresholdValue)
      .Read("customInfo", customInfo)
      .Read("faceDataMax", faceDataMax);
}

void FaceDataLibraryList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("CreateFDLib", createFDLib);
}

void PersonInfoExtend::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("enable", enable, xml::kAnyText)
      .Read("name", name)
      .Read("value", value);
}

void PersonInfoExtendList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("PersonInfoExtend", personInfoExtend);
}

void FaceAppendData::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("bornTime", bornTime, xml::kExists)
      .Read("name", name)
      .Read("sex", sex, xml::kExists)
      .Read("province", province, xml::kExists)
      .Read("city", city, xml::kExists)
      .Read("certificateType", certificateType)
      .Read("certificateNumber", certificateNumber)
      .Read("phoneNumber", phoneNumber)
      .Read("PersonInfoExtendList", personInfoExtendList)
      .NoteFound(hasPersonInfoExtendList)
      .Read("isSupportPhoneNumber", isSupportPhoneNumber, xml::kExists);
}

void FDSearchDescription::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("name", name)
      .Read("sex", sex)
      .Read("province", province)
      .Read("city", city)
      .Read("certificateType", certificateType)
      .Read("certificateNumber", certificateNumber);
}

void FCSearchDescription::Parse(xmlNode* first) {
  const auto readMode = [&](xml::Cursor mode) { mode.Read("similarity", similarity); };
  // A face mode tells its similarity even when it leaves the range out.
  const auto readModeCap = [&](xml::Cursor cap) {
    cap.Inside("FaceMode", readMode)
        .NoteFound(hasSimilarity)
        .Read("maxResultNum", maxResultNum)
        .NoteFound(hasMaxResultNum);
  };
  xml::Siblings(first, present)
      .Read("eventType", eventType, xml::kPresentOnHit)
      .Inside("FaceModeCap", readModeCap, xml::kPresentOnHit)
      .NoteFound(faceModeCap)
      .Read("PictureSearchCap", pictureSearchCap, xml::kExists)
      .Read("isSupportMultiChannelSearch", isSupportMultiChannelSearch, xml::kNotFalseOrZero)
      .Read("isSupportTotalSearchResult", isSupportTotalSearchResult, xml::kNotFalseOrZero)
      .Read("temperatureStatus", temperatureStatus, xml::kExists);
}

void FaceDataLibraryCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "FDLibCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Attribute("CreateFDLibList", "size", createFDLibListSize,
                   xml::kNotCounted | xml::kKeepCursor | xml::kEvenIfEmpty)
        .Read("CreateFDLibList", createFDLibList)
        .Read("FaceAppendData", faceAppendData)
        .Read("FDSearchDescription", fdSearchDescription)
        .Read("isSuportAnalysisFace", isSuportAnalysisFace, xml::kNotFalseOrZero)
        .Read("isSuportFDLibImpEmp", isSuportFDLibImpEmp, xml::kNotFalseOrZero)
        .Read("isSuportFCSearch", isSuportFCSearch, xml::kNotFalseOrZero)
        .Read("FCSearchDescription", fcSearchDescription)
        .Read("isSupportFCSearchDataPackage", isSupportFCSearchDataPackage)
        .Read("isSupportFDlibPhotoWall", isSupportFDlibPhotoWall, xml::kNotFalseOrZero)
        .Read("isSupportStandardSearch", isSupportStandardSearch, xml::kNotFalseOrZero)
        .Read("isSupportFaceDataExport", isSupportFaceDataExport, xml::kNotFalseOrZero)
        .Read("isSupportFCSearchNormal", isSupportFCSearchNormal);
  });
}

bool FaceDataLibraryCap::GetFaceDataLibraryCapability(FaceDataLibraryCap& out, unsigned int& error,
                                                      int userId) {
  return request::FetchPresent(out, error, userId,
                               request::Line("GET /KORVA/Intelligent/FDLib/capabilities\r\n"),
                               FaceLibraryOptions("CCapabilityApp::GetFaceDataLibraryCapability"));
}

}  // namespace Orvane
