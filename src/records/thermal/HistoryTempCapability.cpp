#include "Orvane/records/thermal/HistoryTempCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void HistoryTempCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "HistoryTemperatureCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("id", id)
        .Read("thermometryUnit", thermometryUnit)
        .Read("ruleId", ruleId)
        .Read("isSupportAsync", isSupportAsync);
  });
}

bool HistoryTempCapability::GetHistoryTempCap(HistoryTempCapability& out, unsigned int& error,
                                              int userId, int channel) {
  return request::FetchPresent(
      out, error, userId,
      request::Line("GET /KORVA/Thermal/channels/{}/historyTemperature/capabilities\r\n", channel),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetHistoryTempCap"}}});
}

}  // namespace Orvane
