#include "Orvane/records/alarm/ControlCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void ControlCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["HostControlCap"]
        .With(json::kIfTyped)
        .Read("isSptOutputsCtrl", isSptOutputsCtrl)
        .Read("isSptOutputsCtrlBatch", isSptOutputsCtrlBatch)
        .Read("isSptSubSysFaultConfirm", isSptSubSysFaultConfirm)
        .Read("isSptSirenCtrl", isSptSirenCtrl)
        .Each("sirenCtrlType", sirenCtrlType, json::kIfArray)
        .Read("SubSysCap", "isSptBatchArm", isSptBatchArm, json::kIfPresent);
  });
}

}  // namespace Orvane
