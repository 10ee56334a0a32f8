#include "Orvane/records/signage/OtherParamCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void WindowNumber::Parse(xmlNode* element) {
  xml::Children(element).Read("windowType", windowType).Read("number", number);
}

void WindowNumberList::Parse(xmlNode* element) {
  // Present through an entry of this reading; entries held before do not count.
  xml::Children(element, present).VisitEach("WindowNumber", [&](xmlNode* entry) {
    WindowNumber.emplace_back(entry);
    return true;
  });
}

void OtherParamCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "OtherParamCap", [&](xmlNode* root) { Parse(root); });
}

void OtherParamCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("WindowNumberList", WindowNumberList);
}

bool OtherParamCap::GetOtherParamCapAbility(OtherParamCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/OtherParam/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetOtherParamCapAbility"));
}

}  // namespace Orvane
