#include "Orvane/records/storage/RAID.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadValue(xmlNode* element, int& value) { xml::Children(element).Read("Value", value); }

}  // namespace

void MigrateArrayType::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("RAID0", raid0)
      .Read("RAID1", raid1)
      .Read("RAID10", raid10)
      .Read("RAID1E", raid1E)
      .Read("RAID5", raid5)
      .Read("RAID6", raid6)
      .Read("RAID50", raid50)
      .Read("JBOD", jbod)
      .Read("RAID60", raid60);
}

void RAID::Parse(const std::string& text) {
  xml::ReadDocument(text, "RAID", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("RaidType", raidType)
        .Read("RaidAutoRebuild", raidAutoRebuild)
        .Read("AdapterUpgrade", adapterUpgrade)
        .Read("MaxPdCount", maxPdCount, ReadValue, xml::kNotCounted)
        .Read("MaxArrayCount", maxArrayCount, ReadValue, xml::kNotCounted)
        .Read("MaxVdCount", maxVdCount, ReadValue, xml::kNotCounted)
        .Read("MaxCreateVdCount", maxCreateVdCount, ReadValue, xml::kNotCounted)
        .Read("SpareType", spareType)
        .Read("RaidMode", raidMode)
        .Read("RebuildArray", rebuildArray)
        .Read("MigrateArray", migrateArray)
        .Read("MigrateArrayType", migrateArrayType)
        .Read("ScanArray", scanArray)
        .Read("StopArray", stopArray)
        .Read("ArrayInitType", arrayInitType)
        .Read("VdInitType", vdInitType)
        .Read("MinVdSize", minVdSize, ReadValue, xml::kNotCounted);
  });
}

bool RAID::GetDeviceRAIDAbility(RAID& out, unsigned int& error, int userId) {
  constexpr const char* kOperation = "CCapabilityApp::GetRAIDParam";
  return request::Fetch(out, error, userId, request::Ability(7),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = {"[kvd]failure to ", kOperation},
                                     .log = {"[KVD]failure to ", kOperation}}});
}

}  // namespace Orvane
