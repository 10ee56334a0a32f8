#include "Orvane/records/smart/SafetyHelmetDetectionCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void HatFDLib::Parse(const std::string& text) {
  xml::ReadMarkup(text, "FDID", [&](xmlNode* root) {
    present = true;
    fdid = xml::LeafText(root);
  });
}

void HatFDLibList::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("FDLib", libraries, [](xmlNode* element, HatFDLib& library) {
    xml::Markup(element, library.present).Read("FDID", library.fdid);
  });
}

void SearchDescriptionCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("timeSpanMaxNum", timeSpanMaxNum)
      .Read("resultMaxNum", resultMaxNum)
      .Read("name", name)
      .Read("FDLibList", fdLibList);
}

void SafetyHelmetDetectionCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SafetyHelmetDetectionCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("SearchDescriptionCap", searchDescriptionCap);
  });
}

}  // namespace Orvane
