#include "Orvane/records/thermal/ManualClickThermCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void ManualClickThermCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "ThermalCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportClickToThermometry", isSupportClickToThermometry,
              xml::kNotFalseOrZero | xml::kIfNotEmpty | xml::kPresentOnHit);
  });
}

bool ManualClickThermCap::GetManualClickThermCapability(ManualClickThermCap& out,
                                                        unsigned int& error, int userId,
                                                        int /*channel*/) {
  return request::FetchPresent(out, error, userId,
                               request::Line("GET /KORVA/Thermal/capabilities\r\n"),
                               {.errors = request::kExtendedErrors,
                                .atLimit = request::Debug("GetManualClickThermCapability")});
}

}  // namespace Orvane
