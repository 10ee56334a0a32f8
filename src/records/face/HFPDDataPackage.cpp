#include "Orvane/records/face/HFPDDataPackage.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

template <class Export>
void ReadExport(const std::string& text, Export& out, Where where) {
  const json::Outcome outcome = json::ReadDocument(
      text, [&](json::Reader root) { root.Read("progress", out.progress).Read("URL", out.URL); },
      {}, where);
  out.success = outcome == json::Outcome::kComplete;
}

}  // namespace

std::string HFPDDataPackageCond::CreatJsonParser(const HFPDDataPackageCond& request) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["DataPackageCond"], request).Write("taskID", request.taskID);
  });
}

std::string LFPDDataPackageCond::CreatJsonParser(const LFPDDataPackageCond& request) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["DataPackageCond"], request)
        .Write("facelibDataIndex", request.facelibDataIndex);
  });
}

void HFPDDataPackageTaskInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) { root["TaskInfo"].Read("id", id); });
}

void HFPDExportResult::Parse(const std::string& text) { ReadExport(text, *this, Where::current()); }

void LFPDExportResult::Parse(const std::string& text) { ReadExport(text, *this, Where::current()); }

}  // namespace Orvane
