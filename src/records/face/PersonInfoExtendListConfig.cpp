#include "Orvane/records/face/PersonInfoExtendListConfig.h"

#include "records/face/PersonInfoReader.h"

namespace Orvane {

void PersonInfoExtendConfig::Parse(xmlNode* first) { ReadPersonInfoField(first, *this); }

void PersonInfoExtendListConfig::Parse(xmlNode* first) {
  xml::Siblings(first, present).Each("PersonInfoExtend", fields, xml::kSkipChildless);
}

}  // namespace Orvane
