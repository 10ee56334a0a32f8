#include "Orvane/records/face/HFPDSearchTask.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadExtension(json::Reader field, ExtendData& out) {
  field.Read("extendID", out.extendID)
      .Read("enable", out.enable)
      .Read("name", out.name)
      .Read("value", out.value);
}

/// What a library holds of a person.
template <class Person>
void ReadAppendData(json::Reader person, Person& out) {
  person["FaceAppendData"]
      .Read("name", out.name)
      .Read("gender", out.gender)
      .Read("bornTime", out.bornTime)
      .Read("city", out.city)
      .Read("certificateType", out.certificateType)
      .Read("certificateNumber", out.certificateNumber)
      .Read("ageGroup", out.ageGroup)
      .Read("phoneNumber", out.phoneNumber);
}

void ReadSimilarPerson(json::Reader person, HFPDFFaceInfo& out) {
  person.Read("FDID", out.FDID).Read("PID", out.PID).Read("face_picurl", out.face_picurl);
  ReadAppendData(person, out);
  person.Read("similarity", out.similarity).Each("extendData", out.extendData, ReadExtension);
}

void ReadFrequentTarget(json::Reader target, HFPDTargetInfo& out) {
  target.Read("recordDataIndex", out.recordDataIndex)
      .Read("occurrences", out.occurrences)
      .Read("analysisTime", out.analysisTime)
      .Read("URL", out.URL)
      .NotePresent("FaceInfo", out.hasFaceInfo)
      .Each("FaceInfo", out.FaceInfo, ReadSimilarPerson);
}

void ReadRareTarget(json::Reader target, LFPDResTargetInfo& out) {
  target.Read("recordDataIndex", out.recordDataIndex)
      .Read("occurrences", out.occurrences)
      .Read("FDID", out.FDID)
      .Read("PID", out.PID)
      .Read("analysisTime", out.analysisTime)
      .Read("face_picurl", out.face_picurl);
  ReadAppendData(target, out);
  target.Each("extendData", out.extendData, ReadExtension);
}

}  // namespace

std::string HFPDSearchTaskDescription::CreatJsonParser(
    const HFPDSearchTaskDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["PagingCond"], request).Write("taskID", request.taskID);
  });
}

std::string LFPDSearchTaskDescription::CreatJsonParser(
    const LFPDSearchTaskDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["PagingCond"], request)
        .Write("facelibDataIndex", request.facelibDataIndex);
  });
}

void HFPDSearchTaskResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root["HFPDSearchResult"], *this)
        .Each("targetInfo", targetInfo, ReadFrequentTarget);
  });
}

void LFPDSearchTaskResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root["LFPDSearchResult"], *this)
        .Each("targetInfo", targetInfo, ReadRareTarget);
  });
}

}  // namespace Orvane
