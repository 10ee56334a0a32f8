#include "Orvane/records/alarm/AlarmHostControl.h"

#include "core/JsonWriter.h"
#include "records/alarm/SubSysList.h"

namespace Orvane {
namespace {

std::string SwitchBody(const char* key, const OperateSwitchInfo& info) {
  return json::WriteDocument([&](json::Writer root) {
    root[key].Write("devIndex", info.devIndex).Write("switch", info.open ? "open" : "close");
  });
}

void WriteSubSystem(json::Writer out, const SubSystemInfo& subSystem) {
  out.Write("id", subSystem.id).Write("devIndex", subSystem.devIndex);
}

void WriteArming(json::Writer out, const SubSystemInfo& subSystem) {
  WriteSubSystem(out, subSystem);
  out.Write("armType", subSystem.armType);
}

}  // namespace

void AlarmHostBypassCfg::Parse(const std::string& text) { jsonStatus.Parse(text); }

std::string AlarmHostBypassCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("zone", zone); });
}

void AlarmHostOutputCfg::Parse(const std::string& text) {
  if (!text.empty()) jsonStatus.Parse(text);
}

std::string AlarmHostOutputCfg::Make() const {
  if (outputIds.empty()) return {};
  return json::WriteDocument([&](json::Writer root) {
    root["OutputsCtrl"].Write("switch", switchState).Each("List", "id", outputIds);
  });
}

void AlarmSirenCfg::Parse(const std::string& text) {
  if (!text.empty()) jsonStatus.Parse(text);
}

std::string AlarmSirenCfg::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["SirenCtrl"].Write("switch", switchState); });
}

std::string OperateOutputsCtrlInfo::CreatJsonParser(const OperateOutputsCtrlInfo& info) const {
  return SwitchBody("OutputsCtrl", info);
}

std::string OperateSirenInfo::CreatJsonParser(const OperateSirenInfo& info) const {
  return SwitchBody("SirenCtrl", info);
}

std::string OperateSubSystemsInfo::CreatArmJsonParser(const OperateSubSystemsInfo& info) const {
  return SubSysListBody(info.subSystems, WriteArming);
}

std::string OperateSubSystemsInfo::CreatDisarmAndClearAlarmJsonParser(
    const OperateSubSystemsInfo& info) const {
  return SubSysListBody(info.subSystems, WriteSubSystem);
}

}  // namespace Orvane
