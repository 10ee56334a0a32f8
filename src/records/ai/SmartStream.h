#pragma once

#include "Orvane/records/ai/DataCenterTask.h"
#include "core/JsonReader.h"

namespace Orvane {

/// Reads an item of a task's "smartStreamList".
inline void ReadSmartStream(json::Reader stream, DataCenterAITaskRuleInfo& out) {
  stream.With(json::kIfPresent)
      .Read("channel", out.channel)
      .Read("cameraIndexCode", out.cameraIndexCode)
      .Read("streamID", out.streamID);
}

}  // namespace Orvane
