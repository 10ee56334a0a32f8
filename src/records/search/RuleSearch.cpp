#include "Orvane/records/search/RuleSearch.h"

#include "core/XmlWriter.h"
#include "records/face/RecognitionXml.h"

namespace Orvane {
namespace {

xmlNode* PointElement(const char* name, const RuleSearchPoint& point) {
  constexpr float kScale = 1000;
  return xml::Tree(name).Leaf("x", point.x * kScale).Leaf("y", point.y * kScale).Release();
}

}  // namespace

xmlNode* RuleSearchTraversePlaneParam::CreateXmlNodePtr() const {
  xml::Tree rule("TraversePlane");
  rule.Open("TraversePlaneParam");
  if (points.size() == 2) {
    rule.Open("LineList")
        .Open("Line")
        .Adopt(PointElement("StartPoint", points[0]))
        .Adopt(PointElement("EndPoint", points[1]))
        .Close()
        .Close();
  }
  return rule.LeafUnlessEmpty("crossDirection", crossDirection)
      .LeafIf(sensitivity != 0, "sensitivity", sensitivity)
      .Leaf("detectionTarget", detectionTarget)
      .Release();
}

xmlNode* RuleSearchFieldDetectionParam::CreateXmlNodePtr() const {
  xml::Tree area("param");
  area.Open("region").Open("pointList");
  for (const RuleSearchPoint& point : points) area.Adopt(PointElement("point", point));
  return xml::Tree("FieldDetection")
      .Adopt(area.Release())
      .LeafIf(sensitivity != 0, "sensitivity", sensitivity)
      .Leaf("detectionTarget", detectionTarget)
      .Release();
}

xmlNode* RuleSearchCondition::CreateXmlNodePtr() const {
  xml::Tree search("SmartSearchDescription");
  search.Leaf("searchID", searchID)
      .Leaf("maxResults", maxResults)
      .Leaf("searchResultPosition", searchResultPosition)
      .Leaf("trackID", trackID)
      .Leaf("startTime", startTime)
      .Leaf("endTime", endTime)
      .Leaf("type", type);
  if (type == "traversePlaneDetection") search.Adopt(traversePlane.CreateXmlNodePtr());
  if (type == "FieldDetection") search.Adopt(fieldDetection.CreateXmlNodePtr());
  return search.Release();
}

void RuleSearchItem::Parse(xmlNode* first) {
  const auto readSpan = [&](xml::Cursor span) {
    span.Read("startTime", startTime).Read("endTime", endTime);
  };
  xml::Siblings(first, present).Read("id", id).Inside("timeSpan", readSpan, xml::kPresentOnHit);
}

void RuleSearchResult::Parse(const std::string& text) {
  xml::ReadSilently(text, "SmartSearchResult", [&](xmlNode* root) {
    // Present through an item of this reading; items held before do not count.
    const auto readItems = [&](xmlNode* list) {
      bool met = false;
      xml::Siblings(list->children, met)
          .VisitEach(
              "searchMatchItem",
              [&](xmlNode* item) {
                items.emplace_back(item->children);
                return true;
              },
              xml::kSkipChildless);
      return met;
    };
    recognition::ReadPageHead(root, *this, xml::kPresentOnHit).Visit("matchList", readItems);
  });
}

}  // namespace Orvane
