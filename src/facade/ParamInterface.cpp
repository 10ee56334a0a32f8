#include "Orvane/facade/ParamInterface.h"

#include "Orvane/core/SDKInterfaceManager.h"
#include "Orvane/core/XmlNodes.h"
#include "core/Log.h"
#include "core/RequestLine.h"

namespace Orvane {
namespace {

using ParseXmlHelper::SDKInterfaceManager;

constexpr unsigned long kTimeoutMs = 5000;
constexpr char kBodyVersion[] = "v2.0";

std::string SwitchPath(const char* resource) {
  return std::string("/KORVA/Transfers/Switches/") + resource;
}

std::string SwitchPath(const char* resource, unsigned int port) {
  return SwitchPath(resource) + '/' + std::to_string(port);
}

std::string WirelessPath(const std::string& interfaceId) {
  return "/KORVA/System/Network/interfaces/" + request::PercentEncoded(interfaceId) + "/wireless";
}

template <class Record>
bool Get(unsigned int userId, const std::string& path, Record& out, const char* rootName,
         const char* operation, Where where = Where::current()) {
  const int handle = static_cast<int>(userId);
  std::string reply;
  std::string status;
  if (request::HasDotSegment(path) ||
      !SDKInterfaceManager::instance()
           .TransparentRequsetGET(handle, "GET " + path, reply, status, kTimeoutMs, false)
           .success) {
    LogError(FormatString("[fip]Failed to %s, userID: %d", operation, handle), where);
    return false;
  }
  ParseFromXmlString(out, reply, rootName);
  return true;
}

bool Put(unsigned int userId, const std::string& path, const std::string& body = "") {
  if (request::HasDotSegment(path)) return false;
  std::string status;
  return SDKInterfaceManager::instance()
      .TransparentRequsetPUT(static_cast<int>(userId), "PUT " + path, body, status, kTimeoutMs,
                             false)
      .success;
}

}  // namespace

bool ParamInterface::getSwitchDeviceStatus(unsigned int userId, DeviceStatus& out) {
  return Get(userId, "/KORVA/System/status\r\n", out, "DeviceStatus", __func__);
}

bool ParamInterface::getSwitchPortBasicList(unsigned int userId, PortBasicList& out) {
  return Get(userId, SwitchPath("portCfg/portBasic"), out, "PortBasicList", __func__);
}

bool ParamInterface::getSwitchPortBasicOne(unsigned int userId, unsigned int port, PortBasic& out) {
  return Get(userId, SwitchPath("portCfg/portBasic", port), out, "PortBasic", __func__);
}

bool ParamInterface::getSwitchPortRateList(unsigned int userId, PortRateList& out) {
  return Get(userId, SwitchPath("portCfg/portRate"), out, "PortRateList", __func__);
}

bool ParamInterface::getSwitchPortRateOne(unsigned int userId, unsigned int port, PortRate& out) {
  return Get(userId, SwitchPath("portCfg/portRate", port), out, "PortRate", __func__);
}

bool ParamInterface::putSwitchPortRateOne(unsigned int userId, unsigned int port,
                                          const PortRate& rate) {
  return Put(userId, SwitchPath("portCfg/portRate", port), MakeXmlString(rate, kBodyVersion));
}

bool ParamInterface::getSwitchesBasicInfo(unsigned int userId, SwitchesBasicInfo& out) {
  return Get(userId, SwitchPath("basicInfo"), out, "SwitchesBasicInfo", __func__);
}

bool ParamInterface::setSwitchesBasicInfo(unsigned int userId, const SwitchesBasicInfo& info) {
  return Put(userId, SwitchPath("basicInfo"), MakeXmlString(info, kBodyVersion));
}

bool ParamInterface::getSwitchesBasicInfoOnePort(unsigned int userId, unsigned int port,
                                                 PortInfo& out) {
  return Get(userId, SwitchPath("basicInfo/portInfo", port), out, "PortInfo", __func__);
}

bool ParamInterface::setSwitchesPortSumClear(unsigned int userId) {
  return Put(userId, SwitchPath("portSumClear"));
}

bool ParamInterface::setSwitchesPortSumClearOne(unsigned int userId, unsigned int port) {
  return Put(userId, SwitchPath("portSumClear", port));
}

bool ParamInterface::getNetworkPortWirelessInfo(unsigned int userId, std::string interfaceId,
                                                Wireless& out) {
  return Get(userId, WirelessPath(interfaceId), out, "Wireless", __func__);
}

bool ParamInterface::setNetworkPortWirelessInfo(unsigned int userId, std::string interfaceId) {
  return Put(userId, WirelessPath(interfaceId));
}

bool ParamInterface::getPPPoEStatusList(unsigned int userId, PPPoEStatusList& out) {
  return Get(userId, "/KORVA/System/Network/PPPoE/status", out, "PPPoEStatusList", __func__);
}

}  // namespace Orvane
