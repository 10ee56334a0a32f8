#include "Orvane/records/models/WorkStatus.h"

#include "core/Members.h"

namespace Orvane::SystemMaintenance::WorkStatus {

void Temperature::ListMembers(protocol::Members& members) {
  members.Add("tempSensorDescription", tempSensorDescription).Add("temperature", temperature);
}

void Fan::ListMembers(protocol::Members& members) {
  members.Add("fanDescription", fanDescription).Add("speed", speed);
}

void CPU::ListMembers(protocol::Members& members) {
  members.Add("CPUDescription", cpuDescription).Add("CPUUtilization", cpuUtilization);
}

void Memory::ListMembers(protocol::Members& members) {
  members.Add("memoryDescription", memoryDescription)
      .Add("memoryUsage", memoryUsage)
      .Add("memoryAvailable", memoryAvailable)
      .Add("flashErasureTimes", flashErasureTimes);
}

void TEC::ListMembers(protocol::Members& members) {
  members.Add("id", id).Add("state", state).Add("temperature", temperature);
}

void ICRInfo::ListMembers(protocol::Members& members) {
  members.Add("switchingTimes", switchingTimes).Add("sportsTotalStep", sportsTotalStep);
}

void LensMotorStatusInfo::ListMembers(protocol::Members& members) {
  members.Add("sportsReverseNumber", sportsReverseNumber).Add("sportsTotalStep", sportsTotalStep);
}

void PTMotorStatusInfo::ListMembers(protocol::Members& members) {
  members.Add("horizontalRotationCircle", horizontalRotationCircle)
      .Add("verticalDirectionRotationCircle", verticalDirectionRotationCircle);
}

void SDCardStatusInfo::ListMembers(protocol::Members& members) {
  members.Add("videoRewritingTimes", videoRewritingTimes)
      .Add("snapshotRewritingTimes", snapshotRewritingTimes);
}

void CurrentDeviceTimeData::ListMembers(protocol::Members& members) {
  members.Add("currentDeviceTime", currentDeviceTime)
      .Add("deviceUpTime", deviceUpTime)
      .Add("shutdownTime", shutdownTime)
      .Add("TemperatureList", temperatureList)
      .Add("FanList", fanList)
      .Add("CPUList", cpuList)
      .Add("MemoryList", memoryList)
      .Add("openFileHandles", openFileHandles)
      .Add("TECList", tecList)
      .Add("hearter", hearter)
      .Add("supplyVoltage", supplyVoltage)
      .Add("wiper", wiper)
      .Add("supplementLight", supplementLight)
      .Add("GPS", gps)
      .Add("compass", compass)
      .Add("watchdog", watchdog)
      .Add("microphone", microphone)
      .Add("loudspeaker", loudspeaker)
      .Add("batteryPercentage", batteryPercentage)
      .Add("mainboardTemperature", mainboardTemperature)
      .Add("doorLock", doorLock)
      .Add("magneticDoor", magneticDoor)
      .Add("channelController", channelController)
      .Add("localController", localController)
      .Add("dropArm", dropArm)
      .Add("antiDismantle", antiDismantle)
      .Add("motor", motor)
      .Add("syncWestern", syncWestern)
      .Add("thermometryModule", thermometryModule)
      .Add("cardReaderOnline", cardReaderOnline)
      .Add("previewConnectNum", previewConnectNum)
      .Add("guardConnectNum", guardConnectNum)
      .Add("SDCard", sdCard)
      .Add("ICRInfo", icrInfo)
      .Add("zoomMotorStatusInfo", zoomMotorStatusInfo)
      .Add("focusMotorStatusInfo", focusMotorStatusInfo)
      .Add("PTMotorStatusInfo", ptMotorStatusInfo)
      .Add("SDCardStatusInfo", sdCardStatusInfo);
}

}  // namespace Orvane::SystemMaintenance::WorkStatus
