#include "Orvane/records/audio/AudioDownload.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

std::string CAudioDownloadByTimeParamCfg::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("startTime", startTime).Write("endTime", endTime); });
}

void CAudioDownloadByTimeCfg::Parse(const std::string& text) {
  json::ReadDocument(text,
                     [&](json::Reader root) { root["audioFile"].Read("filePath", filePath); });
}

}  // namespace Orvane
