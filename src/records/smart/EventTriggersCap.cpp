#include "Orvane/records/smart/EventTriggersCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void EventTriggersCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventTriggersCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("WhiteListFaceContrastTriggerCap", whiteListFaceContrastTriggerCap)
        .Read("BlackListFaceContrastTriggerCap", blackListFaceContrastTriggerCap)
        .Read("FaceContrastSuccessTriggerCap", faceContrastSuccessTriggerCap)
        .Read("FaceContrastFailureTriggerCap", faceContrastFailureTriggerCap)
        .Read("HFPDTriggerCap", hfpdTriggerCap);
  });
}

}  // namespace Orvane
