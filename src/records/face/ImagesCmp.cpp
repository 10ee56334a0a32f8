#include "Orvane/records/face/ImagesCmp.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void WriteImage(json::Writer out, const std::string& url, const std::string& modelData,
                const std::string& picData) {
  out.WriteUnlessEmpty("URL", url)
      .WriteUnlessEmpty("targetModelData", modelData)
      .WriteUnlessEmpty("picData", picData);
}

}  // namespace

std::string ImagesCmpDescription::CreatJsonParser(const ImagesCmpDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("dataType", request.dataType);
    WriteImage(root["TargetImage"], request.targetURL, request.targetModelData,
               request.targetPicData);
    WriteImage(root["ContrastImage"], request.contrastURL, request.contrastModelData,
               request.contrastPicData);
  });
}

void ImagesCmpResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Read("similarity", similarity, json::kAsDouble); });
}

}  // namespace Orvane
