#include "Orvane/records/switching/SwitchAbilities.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

constexpr request::Options kOptions{.buffer = {.step = 16384, .limit = 1638400},
                                    .padding = request::kPaddedLine};

constexpr request::Options PortOptions(const char* operation) {
  return kOptions.With(request::AtLimit{.debug = {"[morvelt77]failure to ", operation}},
                       request::kKeepError);
}

void ReadRangeOfEitherForm(xmlNode* element, MinMaxElement& out) {
  MinMaxElement range;
  range.ParseProp(element);
  if (!range.present) range.Parse(element->children);
  if (range.present) out = range;
}

}  // namespace

void SupportLLDP::Parse(xmlNode* element) {
  xml::Children(element, present).Read("isSupportLinkNeighbors", isSupportLinkNeighbors);
}

void SwitchCapAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "SwitchesCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("isSupportBasicInfo", isSupportBasicInfo)
        .Read("isSupportWorkStatusBatch", isSupportWorkStatusBatch)
        .Read("isSupportThreeLayerSwitch", isSupportThreeLayerSwitch)
        .Read("isSupportLinkNeighbors", isSupportLinkNeighbors)
        .Read("isSupportPanelStatus", isSupportPanelStatus)
        .Read("SupportLLDP", supportLLDP, xml::kPresentOnHit)
        .Read("isSupportAutoSecurityEntry", isSupportAutoSecurityEntry);
  });
}

void CSwitchPortInfo::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("portName", portName)
      .Read("portType", portType);
}

void CSwitchPortList::Parse(xmlNode* element) { xml::Children(element).Each("PortInfo", portInfo); }

void CSwitchBaseInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, "SwitchesBasicInfo", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("devType", devType)
        .Read("devTypeName", devTypeName)
        .Visit("portNum",
               [&](xmlNode* element) {
                 portNum = ToString(GetNodeInt(element));
                 return true;
               })
        .Read("PortInfoList", portInfoList, xml::kPresentOnHit)
        .Read("bIsChassisDevice", bIsChassisDevice)
        .Read("priority", priority);
  });
}

void PortStateCap::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("PortSum", portSum, xml::kPresentOnHit);
}

void SwitchesWorkStateCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SwitchesWorkStateCap", [&](xmlNode* root) {
    xml::Siblings(root->children)
        .EachIn("PortStateList", "PortState", portStateList, xml::kSkipChildless);
  });
}

void SwitchesWorkStateSearchCap::Parse(const std::string& text) {
  const auto read = [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("searchID", searchID, ReadRangeOfEitherForm, xml::kPresentOnHit)
        .Read("maxMatchResults", maxMatchResults)
        .Read("searchResultsPosition", searchResultsPosition);
  };
  // Some switches answer under the name of the search condition.
  if (xml::ReadSilently(text, "SwitchesWorkStateSearchCond", read)) return;
  xml::ReadDocument(text, "SwitchesWorkStateSearchCap", read);
}

void SwitchPortBasicCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("enabled", enabled, xml::kPresentOnHit)
      .Read("speed", speed, xml::kPresentOnHit)
      .Read("portMode", portMode, xml::kPresentOnHit)
      .Read("flowCtrlEnabled", flowCtrlEnabled, xml::kPresentOnHit)
      .Read("poeEnabled", poeEnabled, xml::kPresentOnHit)
      .Read("priorVlaue", priorVlaue, xml::kPresentOnHit);
}

void SwitchPortBasicListCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "PortBasicListCap", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("PortBasic", portBasic, xml::kSkipChildless);
  });
}

bool SwitchCapAbility::GetSwitchCapability(SwitchCapAbility& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Transfers/Switches/capabilities\r\n"),
                        kOptions.With(request::Debug("SwitchCapAbility::GetSwitchCapability")));
}

bool CSwitchBaseInfo::GetSwitchBasicInfoConfig(CSwitchBaseInfo& out, unsigned int& error,
                                               int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Transfers/Switches/basicInfo\r\n"),
                        kOptions.With(request::Debug("CSwitchBaseInfo::GetSwitchBasicInfoConfig")));
}

bool SwitchesWorkStateCap::getSwitchesWorkStateCapbility(SwitchesWorkStateCap& out,
                                                         unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Transfers/Switches/workState/capabilities\r\n"),
                        PortOptions("SwitchesWorkStateCap::getSwitchesWorkStateCapbility"));
}

bool SwitchesWorkStateSearchCap::getSwitchesWorkStateSearchAbility(SwitchesWorkStateSearchCap& out,
                                                                   unsigned int& error,
                                                                   int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Transfers/Switches/workState/search/capabilities\r\n"),
      PortOptions("SwitchesWorkStateSearchCap::getSwitchesWorkStateSearchAbility"));
}

bool SwitchPortBasicListCap::getSwitchPortBasicListAbility(SwitchPortBasicListCap& out,
                                                           unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Transfers/Switches/portCfg/portBasic/capabilities\r\n"),
      PortOptions("SwitchPortBasicListCap::getSwitchPortBasicListAbility"));
}

}  // namespace Orvane
