#include "Orvane/records/storage/ContentMgmtCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void ContentMgmtCap::Parse(const std::string& text) {
  const auto readEventSearch = [&](xml::Cursor search) {
    search.Read("eventType", eventType).Inside("AudioAnalysis", [&](xml::Cursor audio) {
      audio.Read("targetType", targetType);
    });
  };
  xml::ReadDocument(text, "RacmCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .InAnyOrder()
        .Read("isSupportSmartSearch", isSupportSmartSearch, xml::kOnlyTrue)
        .Inside("eventRecordSearch", readEventSearch)
        .Read("isSupportRecordSearchByTargetType", isSupportRecordSearchByTargetType,
              xml::kOnlyTrue)
        .Read("pictureSearchType", pictureSearchType)
        .Read("isSupportSearchTextTaskStatus", isSupportSearchTextTaskStatus, xml::kOnlyTrue);
  });
}

void CMSearchProfileCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "CMSearchProfile", [&](xmlNode* root) {
    xml::Children(root)
        .Read("searchProfile", searchProfile)
        .Read("maxSearchMatchResults", maxSearchMatchResults);
  });
}

}  // namespace Orvane
