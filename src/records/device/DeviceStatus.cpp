#include "Orvane/records/device/DeviceStatus.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void Temperature::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("tempSensorDescription", tempSensorDescription)
      .Read("temperature", temperature);
}

xmlNode* Temperature::CreateXmlNodePtr() const {
  return xml::Tree("Temperature")
      .Leaf("tempSensorDescription", tempSensorDescription)
      .Leaf("temperature", temperature)
      .Release();
}

void TemperatureList::Parse(xmlNode* element) {
  xml::Children(element).Each("Temperature", temperature);
}

xmlNode* TemperatureList::CreateXmlNodePtr() const {
  return xml::Tree("TemperatureList").Each(temperature).Release();
}

void Fan::Parse(xmlNode* element) {
  xml::Children(element).Read("fanDescription", fanDescription).Read("speed", speed);
}

xmlNode* Fan::CreateXmlNodePtr() const {
  return xml::Tree("Fan").Leaf("fanDescription", fanDescription).Leaf("speed", speed).Release();
}

void FanList::Parse(xmlNode* element) { xml::Children(element).Read("Fan", fan); }

xmlNode* FanList::CreateXmlNodePtr() const {
  return xml::Tree("FanList").Adopt(fan.CreateXmlNodePtr()).Release();
}

void Pressure::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("pressureSensorDescription", pressureSensorDescription)
      .Read("pressure", pressure);
}

xmlNode* Pressure::CreateXmlNodePtr() const {
  return xml::Tree("Pressure")
      .Leaf("pressureSensorDescription", pressureSensorDescription)
      .Leaf("pressure", pressure)
      .Release();
}

void PressureList::Parse(xmlNode* element) { xml::Children(element).Each("Pressure", pressure); }

xmlNode* PressureList::CreateXmlNodePtr() const {
  return xml::Tree("PressureList").Each(pressure).Release();
}

void Tamper::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("tamperSensorDescription", tamperSensorDescription)
      .Read("tamper", tamper);
}

xmlNode* Tamper::CreateXmlNodePtr() const {
  return xml::Tree("Tamper")
      .Leaf("tamperSensorDescription", tamperSensorDescription)
      .Leaf("tamper", tamper)
      .Release();
}

void TamperList::Parse(xmlNode* element) { xml::Children(element).Each("Tamper", tamper); }

xmlNode* TamperList::CreateXmlNodePtr() const {
  return xml::Tree("TamperList").Each(tamper).Release();
}

void CPU::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("cpuDescription", cpuDescription)
      .Read("cpuUtilization", cpuUtilization);
}

xmlNode* CPU::CreateXmlNodePtr() const {
  return xml::Tree("CPU")
      .Leaf("cpuDescription", cpuDescription)
      .Leaf("cpuUtilization", cpuUtilization)
      .Release();
}

void CPUList::Parse(xmlNode* element) { xml::Children(element).Each("CPU", cpu); }

xmlNode* CPUList::CreateXmlNodePtr() const { return xml::Tree("CPUList").Each(cpu).Release(); }

void Memory::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("memoryDescription", memoryDescription)
      .Read("memoryUsage", memoryUsage)
      .Read("memoryAvailable", memoryAvailable);
}

xmlNode* Memory::CreateXmlNodePtr() const {
  return xml::Tree("Memory")
      .Leaf("memoryDescription", memoryDescription)
      .Leaf("memoryUsage", memoryUsage)
      .Leaf("memoryAvailable", memoryAvailable)
      .Release();
}

void MemoryList::Parse(xmlNode* element) { xml::Children(element).Each("Memory", memory); }

xmlNode* MemoryList::CreateXmlNodePtr() const {
  return xml::Tree("MemoryList").Each(memory).Release();
}

void POEPower::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("usedPower", usedPower)
      .Read("fullPower", fullPower)
      .Read("weekPOECrest", weekPOECrest);
}

xmlNode* POEPower::CreateXmlNodePtr() const {
  return xml::Tree("POEPower")
      .Leaf("currentPower", usedPower)
      .Leaf("fullPower", fullPower)
      .Leaf("weekPOECrest", weekPOECrest)
      .Release();
}

void POEPowerList::Parse(xmlNode* element) { xml::Children(element).Each("POEPower", poePower); }

xmlNode* POEPowerList::CreateXmlNodePtr() const {
  return xml::Tree("POEPowerList").Each(poePower).Release();
}

void DeviceStatus::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("currentDeviceTime", currentDeviceTime)
      .Read("deviceUpTime", deviceUpTime)
      .Read("TemperatureList", temperatureList)
      .Read("FanList", fanList)
      .Read("PressureList", pressureList)
      .Read("TamperList", tamperList)
      .Read("CPUList", cpuList)
      .Read("MemoryList", memoryList)
      .Read("openFileHandles", openFileHandles)
      .Read("POEPowerList", poePowerList);
}

void DeviceStatus::Parse(const std::string& text) {
  ParseFromXmlString(*this, text, "DeviceStatus");
}

xmlNode* DeviceStatus::CreateXmlNodePtr() const {
  return xml::Tree("DeviceStatus")
      .Leaf("currentDeviceTime", currentDeviceTime)
      .Leaf("deviceUpTime", deviceUpTime)
      .Adopt(temperatureList.CreateXmlNodePtr())
      .Adopt(fanList.CreateXmlNodePtr())
      .Adopt(pressureList.CreateXmlNodePtr())
      .Adopt(tamperList.CreateXmlNodePtr())
      .Adopt(cpuList.CreateXmlNodePtr())
      .Adopt(memoryList.CreateXmlNodePtr())
      .Leaf("openFileHandles", openFileHandles)
      .Adopt(poePowerList.CreateXmlNodePtr())
      .Release();
}

}  // namespace Orvane
