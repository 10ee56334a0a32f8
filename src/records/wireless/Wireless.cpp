#include "Orvane/records/wireless/Wireless.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

void WriteKey(xml::Tree& list, const std::string& key) { list.Leaf("encryptionKey", key); }

}  // namespace

void WirelessWEP::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("authenticationType", authenticationType)
      .Read("defaultTransmitKeyIndex", defaultTransmitKeyIndex)
      .Read("wepKeyLength", wepKeyLength)
      .EachIn("EncryptionKeyList", "encryptionKey", encryptionKeyList);
}

xmlNode* WirelessWEP::CreateXmlNodePtr() const {
  return xml::Tree("WEP")
      .Leaf("authenticationType", authenticationType)
      .Leaf("defaultTransmitKeyIndex", defaultTransmitKeyIndex)
      .Leaf("wepKeyLength", wepKeyLength)
      .Open("EncryptionKeyList")
      .Each(encryptionKeyList, WriteKey)
      .Release();
}

void WirelessWPA::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("algorithmType", algorithmType)
      .Read("sharedKey", sharedKey)
      .Read("wpaKeyLength", wpaKeyLength);
}

xmlNode* WirelessWPA::CreateXmlNodePtr() const {
  return xml::Tree("WPA")
      .Leaf("algorithmType", algorithmType)
      .Leaf("sharedKey", sharedKey)
      .Leaf("wpaKeyLength", wpaKeyLength)
      .Release();
}

void WirelessSecurity::Parse(xmlNode* element) {
  xml::Children(element).Read("securityMode", securityMode).Read("WEP", wep).Read("WPA", wpa);
}

xmlNode* WirelessSecurity::CreateXmlNodePtr() const {
  return xml::Tree("WirelessSecurity")
      .Leaf("securityMode", securityMode)
      .Adopt(wep.CreateXmlNodePtr())
      .Adopt(wpa.CreateXmlNodePtr())
      .Release();
}

void WirelessChannelConfig::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("width", width)
      .Read("autoWidth", autoWidth)
      .Read("channel", channel)
      .Read("autoChannel", autoChannel)
      .Read("transmitPower", transmitPower)
      .Read("transmitPowerRealTime", transmitPowerRealTime)
      .Read("countryID", countryID);
}

xmlNode* WirelessChannelConfig::CreateXmlNodePtr() const {
  return xml::Tree("ChannelConfig")
      .Leaf("width", width)
      .Leaf("autoWidth", autoWidth)
      .Leaf("channel", channel)
      .Leaf("autoChannel", autoChannel)
      .Leaf("transmitPower", transmitPower)
      .Leaf("transmitPowerRealTime", transmitPowerRealTime)
      .Leaf("countryID", countryID)
      .Release();
}

void Wireless::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("enabled", enabled)
      .Read("wirelessNetworkMode", wirelessNetworkMode)
      .Read("channel", channel)
      .Read("ssid", ssid)
      .Read("wmmEnabled", wmmEnabled)
      .Read("WirelessSecurity", wirelessSecurity)
      .Read("workScene", workScene)
      .Read("protocol", protocol)
      .Read("protocolRealTime", protocolRealTime)
      .Read("hideSsid", hideSsid)
      .Read("ChannelConfig", channelConfig)
      .Read("rate", rate)
      .Read("dialUpEnabled", dialUpEnabled)
      .Read("dialUpGroupNo", dialUpGroupNo)
      .Read("BaseNoisevalue", baseNoisevalue)
      .Read("EIRPEnabled", eirpEnabled)
      .Read("antennaGain", antennaGain);
}

void Wireless::Parse(const std::string& text) { ParseFromXmlString(*this, text, "Wireless"); }

xmlNode* Wireless::CreateXmlNodePtr() const {
  return xml::Tree("Wireless")
      .Leaf("enabled", enabled)
      .Leaf("wirelessNetworkMode", wirelessNetworkMode)
      .Leaf("channel", channel)
      .Leaf("ssid", ssid)
      .Leaf("wmmEnabled", wmmEnabled)
      .Adopt(wirelessSecurity.CreateXmlNodePtr())
      .Leaf("workScene", workScene)
      .Leaf("protocol", protocol)
      .Leaf("protocolRealTime", protocolRealTime)
      .Leaf("hideSsid", hideSsid)
      .Adopt(channelConfig.CreateXmlNodePtr())
      .Leaf("rate", rate)
      .Leaf("dialUpEnabled", dialUpEnabled)
      .Leaf("dialUpGroupNo", dialUpGroupNo)
      .Leaf("BaseNoisevalue", baseNoisevalue)
      .Release();
}

}  // namespace Orvane
