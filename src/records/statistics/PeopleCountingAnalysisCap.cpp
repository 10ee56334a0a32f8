#include "Orvane/records/statistics/PeopleCountingAnalysisCap.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

/// An element without options counts too, and empties its list.
void ReadOptions(xmlNode* element, std::vector<std::string>& out) {
  SplitByComma(out, xml::AttributeText(element, "opt").value_or(""));
}

}  // namespace

void FaceAttributeCap::Parse(xmlNode* first) {
  xml::Cursor fields = xml::Siblings(first, present);
  fields.Read("faceExpression", faceExpression, ReadOptions).NoteFound(isSupportFaceExpression);
  fields.Read("gender", gender, ReadOptions).NoteFound(isSupportGender);
  fields.Read("mask", mask, ReadOptions).NoteFound(isSupportMask);
  fields.Read("ageGroup", ageGroup, ReadOptions).NoteFound(isSupportAgeGroup);
  fields.Read("glass", glass, ReadOptions).NoteFound(isSupportGlass);
}

void PeopleCountingAnalysisCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "CountingSearchCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("statisticType", statisticType, ReadOptions)
        .Read("MinTimeInterval", minTimeInterval, ReadOptions)
        .Read("regionsID", regionsID, xml::kNotCounted)
        .Read("isSupportChild", isSupportChild)
        .Read("FaceAttribute", faceAttribute, xml::kPresentOnHit);
  });
}

}  // namespace Orvane
