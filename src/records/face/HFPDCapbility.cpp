#include "Orvane/records/face/HFPDCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void HFPDCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["HFPDCap"];
    cap.Range("occurrences", occurrences.min, occurrences.max)
        .Read("occurrences", "@def", occurrences.def);
    isSupportOccurrences = occurrences.def > 0;
    cap.Read("isSupportDataPackage", isSupportDataPackage)
        .Read("eventRecordDataSearch", "isSupportSearchTime", isSupportSearchTime);
    isSupportEventRecordDataSearch = cap["eventRecordDataSearch"].IsPresent();
  });
}

}  // namespace Orvane
