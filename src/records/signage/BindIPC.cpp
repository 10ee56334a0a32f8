#include "Orvane/records/signage/BindIPC.h"

#include "core/XmlReader.h"

namespace Orvane::ipclinkcap {

void IPAddressAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("ipVersion", ipVersion)
      .Read("ipAddress", ipAddress)
      .Read("ipv6Address", ipv6Address);
}

void IPC_TerminAddress::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("addressingFormatType", addressingFormatType)
      .Read("hostName", hostName)
      .Read("IpAddress", IpAddress);
}

void FaceCompareCfg::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("interorbitalDistance", interorbitalDistance)
      .Read("faceScore", faceScore)
      .Read("similarity", similarity)
      .Read("faceCompareMode", faceCompareMode)
      .Read("faceIdentifyMode", faceIdentifyMode)
      .Read("faceIdentifyDuration", faceIdentifyDuration);
}

void IPC::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("IPCType", IPCType)
      .Read("channelNo", channelNo)
      .Read("IPCAddress", IPCAddress)
      .Read("portNo", portNo)
      .Read("userName", userName)
      .Read("passWord", passWord)
      .Read("ipcChannelNo", ipcChannelNo)
      .Read("transmitProtocol", transmitProtocol)
      .Read("streamType", streamType)
      .Read("FaceCompareCfg", FaceCompareCfg);
}

void IPCList::Parse(xmlNode* element) {
  size.ParseProp(element);
  xml::Children(element, present).Read("IPC", IPC);
}

void PushModeInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("characteristicCode", characteristicCode, xml::kFromChildren);
}

void PullModeInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("TerminalAddress", TerminalAddress)
      .Read("portNo", portNo, xml::kFromChildren)
      .Read("userName", userName, xml::kFromChildren)
      .Read("passWord", passWord, xml::kFromChildren);
}

void Terminals::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("terminalName", terminalName)
      .Read("terminalRemarks", terminalRemarks)
      .Read("registerType", registerType)
      .Read("thirdPartyType", thirdPartyType)
      .Read("PushModeInfo", PushModeInfo)
      .Read("PullModeInfo", PullModeInfo)
      .Read("IPCList", IPCList)
      .Read("belongGroup", belongGroup);
}

void BindIPC::Parse(const std::string& text) {
  xml::ReadDocument(text, "BindIPC", [&](xmlNode* root) { Parse(root); });
}

void BindIPC::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("TerminalId", TerminalId)
      .Read("IPCList", IPCList)
      .Read("maxChannelNum", maxChannelNum)
      .Read("maxSmart", maxSmart)
      .Read("maxBuildIn", maxBuildIn);
}

}  // namespace Orvane::ipclinkcap
