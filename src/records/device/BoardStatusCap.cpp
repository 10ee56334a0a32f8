#include "Orvane/records/device/BoardStatusCap.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

template <class Item>
void ReadShared(xmlNode* element, std::shared_ptr<Item>& item) {
  item = std::make_shared<Item>(element);
}

}  // namespace

void MCU::Parse(xmlNode* element) {
  xml::Children(element, present).Read("mcuUtilization", mcuUtilization);
}

void PhysiMem::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("physiMemUsage", physiMemUsage)
      .Read("physiMemAvailable", physiMemAvailable);
}

void DispMem::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("dispMemUsage", dispMemUsage)
      .Read("dispMemAvailable", dispMemAvailable);
}

void CacheMem::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("cacheMemUsage", cacheMemUsage)
      .Read("cacheMemAvailable", cacheMemAvailable);
}

void Module::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id, xml::kNotCounted)
      .Read("modDescription", modDescription)
      .Read("MCU", mcu)
      .Read("PhysiMem", physiMem)
      .Read("DispMem", dispMem)
      .Read("CacheMem", cacheMem)
      .Read("temperature", temperature);
}

void ModuleList::Parse(xmlNode* element) {
  // Present through a module of this reading; modules held before do not count.
  xml::Children(element, present).VisitEach("Module", [&](xmlNode* item) {
    ReadShared(item, modules.emplace_back());
    return true;
  });
}

void NetPortStatus::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("netPortDescription", netPortDescription)
      .Read("linkStatus", linkStatus)
      .Read("upSpeed", upSpeed)
      .Read("downSpeed", downSpeed);
}

void NetPortStatusList::Parse(xmlNode* element) {
  xml::Children(element, present).Read("NetPortStatus", netPortStatus);
}

void BoardStatusCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id, xml::kNotCounted)
      .Read("type", type)
      .Read("isOnline", isOnline)
      .Read("syncStatus", syncStatus)
      .Read("ModuleList", moduleList)
      .Read("NetPortStatusList", netPortStatusList);
}

void BoardStatusCapList::Parse(xmlNode* element) {
  // Present through a board of this reading; boards held before do not count.
  xml::Children(element, present).VisitEach("BoardStatusCap", [&](xmlNode* item) {
    ReadShared(item, boardStatusCap.emplace_back());
    return true;
  });
}

}  // namespace Orvane
