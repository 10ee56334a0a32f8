#include "Orvane/records/alarm/AlarmHostFaults.h"

#include "core/JsonReader.h"
#include "records/alarm/SubSysList.h"

namespace Orvane {
namespace {

void ReadFault(json::Reader fault, AlarmHostFault& out) {
  fault.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("info", out.info)
      .Each("List", "id", out.listIds, json::kIfArray | json::kSkipMistyped);
}

template <class Fault>
void ReadZoneFault(json::Reader fault, Fault& out) {
  const auto readZone = [&](json::Reader entry) {
    const json::Reader id = entry["Zone"]["id"];
    if (id.Is<int>()) out.zoneIds.push_back(id.As<int>());
  };
  fault.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("type", out.type)
      .VisitEach("ZoneList", readZone, json::kIfArray);
}

void ReadArmStatus(json::Reader arm, GetSystemArmStatus& out) {
  int id = -1;
  StruArmStatus state;
  arm.With(json::kIfTyped)
      .Read("id", id)
      .Read("name", state.name)
      .Read("status", state.status)
      .Read("exitDelayTime", state.exitDelayTime);
  arm["SysFault"].Each("FaultList", "Fault", state.faults, ReadFault, json::kIfArray);
  if (id != -1) out.armStatus.try_emplace(id, std::move(state));
  arm.Each("FaultList", "Fault", out.sysFaults, ReadZoneFault<StruSystmArmFault>, json::kIfArray);
}

void ReadSystemFault(json::Reader entry, GetSystemFault& out) {
  StruFaultInfo fault;
  ReadFault(entry["Fault"], fault);
  if (fault.id > 0) out.sysFaults.push_back(std::move(fault));
}

void ReadSubSystemFaults(json::Reader entry, GetSystemFault& out) {
  int id = 0;
  bool armWithFault = true;
  std::vector<StruSubSys> faults;
  entry["SubSysFault"]
      .With(json::kIfTyped)
      .Read("id", id)
      .Read("armWithFault", armWithFault)
      .Each("FaultList", "Fault", faults, ReadZoneFault<StruSubSys>, json::kIfArray);
  if (id <= 0) return;
  for (StruSubSys& fault : faults) fault.armWithFault = armWithFault;
  out.subSysFaults.try_emplace(id, std::move(faults));
  out.armWithFault.try_emplace(id, armWithFault);
}

}  // namespace

void GetSystemArmStatus::Parse(const std::string& text) {
  armStatus.clear();
  sysFaults.clear();
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["ArmStatusList"].VisitItems(
        [&](json::Reader entry) { ReadArmStatus(entry["ArmStatus"], *this); }, json::kIfArray);
  });
}

std::string GetSystemArmStatus::Make() const { return SubSysListBody(subSysIds); }

void GetSystemFault::Parse(const std::string& text) {
  sysFaults.clear();
  subSysFaults.clear();
  armWithFault.clear();
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    const json::Reader faults = root["ArmFault"];
    faults.Read("status", status, json::kIfTyped);
    faults["SysFault"]["FaultList"].VisitItems(
        [&](json::Reader entry) { ReadSystemFault(entry, *this); }, json::kIfArray);
    faults["SubSysFaultList"].VisitItems(
        [&](json::Reader entry) { ReadSubSystemFaults(entry, *this); }, json::kIfArray);
  });
}

std::string GetSystemFault::Make() const { return SubSysListBody(subSysIds); }

}  // namespace Orvane
