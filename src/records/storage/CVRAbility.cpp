#include "Orvane/records/storage/CVRAbility.h"

#include "core/AbilityQuery.h"
#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void CVRAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "CVRAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("oneKeyConfigCVR", oneKeyConfigCVR)
        .Read("restartCVRService", restartCVRService)
        .Read("oneKeyConfigSAN", oneKeyConfigSAN);
  });
}

bool CVRAbility::GetCVRAbility(CVRAbility& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::AbilityPart(17, "CVRAbility", ""),
                        {.buffer = {.step = 8192, .limit = 819200},
                         .errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetCVRAbility")});
}

}  // namespace Orvane
