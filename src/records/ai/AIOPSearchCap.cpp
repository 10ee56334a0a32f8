#include "Orvane/records/ai/AIOPSearchCap.h"

#include "core/JsonReader.h"
#include "core/Request.h"

namespace Orvane {

void AIOPSearchCap::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("isSupportAIIntelligentSearch", isSupportAIIntelligentSearch)
        .Read("isSupportAIPictureUpLoad", isSupportAIPictureUpLoad)
        .Read("isSupportPictureTask", isSupportPictureTask);
  });
}

bool AIOPSearchCap::getAIOPSearchCapability(AIOPSearchCap& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Intelligent/AIOpenPlatform/capabilities?format=json\r\n"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.log = {"[daqrelsum]failure to ", "AIOPSearchCap::GetAIOPSearchCapability"}}});
}

}  // namespace Orvane
