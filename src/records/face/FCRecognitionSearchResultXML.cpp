#include "Orvane/records/face/FCRecognitionSearchResultXML.h"

#include "records/face/PersonInfoReader.h"
#include "records/face/RecognitionXml.h"

namespace Orvane {

void FaceMatchInfo::Parse(xmlNode* first) {
  ReadLibraryPerson(xml::Siblings(first, present).Read("FDID", fdid).Read("FDname", fdName), *this)
      .Read("PersonInfoExtendList", personInfoExtendList)
      .Read("phoneNumber", phoneNumber)
      .Read("similarity", similarity)
      .Read("ageGroup", ageGroup)
      .Read("glass", glass);
}

void FCMatchInfoList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("FaceMatchInfo", persons, xml::kSkipChildless);
}

void FCMatchElementResult::Parse(xmlNode* first) {
  const auto readVerdict = [](xmlNode* element, int& verdict) {
    verdict = GetNodeBool(element) ? kAbnormal : kNormal;
  };
  xml::Siblings(first, present)
      .Read("snapPicURL", snapPicURL, xml::kNotCounted)
      .Read("snapTime", snapTime)
      .Read("facePicURL", facePicURL)
      .Read("FaceMatchInfoList", faceMatchInfoList)
      .Read("monitorName", monitorName, xml::kNotCounted)
      .Read("glass", glass)
      .Read("smile", smile)
      .Read("high_risk_group", high_risk_group, xml::kNotCounted)
      .Read("similarity", similarity)
      .Read("Rect", rect)
      .Read("channelID", channelID)
      .Read("name", name)
      .Read("sex", sex)
      .Read("ageGroup", ageGroup)
      .Read("mask", mask)
      .Read("faceExpression", faceExpression)
      .Read("beard", beard)
      .Read("currTemperature", currTemperature)
      .Read("isAbnomalTemperature", isAbnomalTemperature, readVerdict)
      .Read("thermometryUnit", thermometryUnit);
}

void FCMatchListResult::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("MatchElement", matches, xml::kSkipChildless);
}

void FCRecognitionSearchResultXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "FCSearchResult", [&](xmlNode* root) {
    recognition::ReadPageHead(root, *this).Read("MatchList", matchList);
  });
}

}  // namespace Orvane
