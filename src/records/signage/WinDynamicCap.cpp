#include "Orvane/records/signage/WinDynamicCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void DefaultSize::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("defaultWidth", defaultWidth)
      .Read("defaultHeight", defaultHeight);
}

void BaseRes::Parse(xmlNode* element) {
  xml::Children(element, present).Read("resWidth", resWidth).Read("resHeight", resHeight);
}

void WinMaterialInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("materialType", materialType)
      .Read("staticMaterialType", staticMaterialType)
      .Read("dynamicType", dynamicType)
      .Read("otherType", otherType);
}

bool WinMaterialInfo::operator==(const WinMaterialInfo& other) const {
  return materialType == other.materialType && staticMaterialType == other.staticMaterialType &&
         dynamicType == other.dynamicType && otherType == other.otherType;
}

void WinSize::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("WinMaterialInfo", winMaterialInfo)
      .Read("maxWinNum", maxWinNum)
      .Read("width", width)
      .Read("height", height)
      .Read("DefaultSize", defaultSize);
}

void WinSizeList::Parse(xmlNode* element) {
  xml::Children(element, present).Each("WinSize", winSize);
}

void WinList::Parse(xmlNode* element) {
  if (element == nullptr) return;
  if (!xml::HasAttribute(element, "size")) size.value = 0;
  size.ParseProp(element);
  xml::Children(element, present).Each("WinMaterialInfo", winMaterialInfo);
}

void MuteWinList::Parse(xmlNode* element) {
  xml::Children(element, present).Each("WinList", winList);
}

void WinCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("BaseRes", baseRes)
      .Read("WinSizeList", winSizeList);
}

void WinCapList::Parse(xmlNode* element) { xml::Children(element, present).Each("WinCap", winCap); }

void WinDynamicCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "WinDynamicCap", [&](xmlNode* root) { Parse(root); });
}

void WinDynamicCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("WinCapList", winCapList).Read("MuteWinList", muteWinList);
}

bool WinDynamicCap::GetWinDynamicCapAbility(WinDynamicCap& out, unsigned int& error, int userId) {
  constexpr const char* kName = "CCapabilityApp::WinDynamicCap::GetWinDynamicCapAbility";
  constexpr request::AtLimit kAtLimit{.debug = {"[RMX]failure to ", kName},
                                      .log = {"[RMX]Failure to ", kName}};
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/ProgramMgr/program/page/windows/dynamicCap\r\n"),
      signage::FetchOptions(kName).With(kAtLimit));
}

void ProgramCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("programType", programType)
      .Read("maxPageNum", maxPageNum)
      .Read("maxWinNum", maxWinNum)
      .Read("maxMaterialNum", maxMaterialNum)
      .Read("isSupportTouch", isSupportTouch)
      .Read("WinCapList", winCapList);
}

void ProgramCapList::Parse(xmlNode* element) {
  xml::Children(element, present).Each("ProgramCap", programCap);
}

void ProgramDynamicCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "ProgramDynamicCap", [&](xmlNode* root) { Parse(root); });
}

void ProgramDynamicCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("ProgramCapList", programCapList);
}

bool ProgramDynamicCap::GetProgramDynamicCapAbility(ProgramDynamicCap& out, unsigned int& error,
                                                    int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/ProgramMgr/program/dynamicCap\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetProgramDynamicCapAbility"));
}

}  // namespace Orvane
