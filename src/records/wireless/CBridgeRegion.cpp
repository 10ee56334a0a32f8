#include "Orvane/records/wireless/CBridgeRegion.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

constexpr request::Options BridgeOptions(const char* operation) {
  const request::AtLimit report = request::Debug(operation);
  return {.buffer = {.step = 16384, .limit = 1638400},
          .padding = request::kPaddedLine,
          .onFailure = request::DebugOnly(report.debug),
          .atLimit = report};
}

}  // namespace

void CBridgeRegion::Parse(const std::string& text) {
  xml::ReadDocument(text, "Region", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("region", region)
        .Read("wifiEnhancementEnabled", wifiEnhancementEnabled)
        .Read("countryID", countryID);
  });
}

xmlNode* CBridgeRegion::CreateXmlNodePtr() const {
  return xml::Tree("Region")
      .Leaf("region", region)
      .Leaf("wifiEnhancementEnabled", wifiEnhancementEnabled)
      .Leaf("countryID", countryID)
      .Release();
}

std::string CBridgeRegion::createXml() const { return MakeXmlString(*this, "v2.0"); }

bool CBridgeRegion::GetBridgeRegion(CBridgeRegion& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/System/Network/wirelessServer/Region\r\n"),
                        BridgeOptions("CBridgeRegion::GetBridgeRegion"));
}

void CBridgeRegionRes::Parse(const std::string& text) {
  xml::ReadDocument(text, "ResponseStatus", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("requestURL", requestURL)
        .Read("statusCode", statusCode)
        .Read("statusString", statusString)
        .Read("subStatusCode", subStatusCode);
  });
}

void CWifiManualChannel::Parse(xmlNode* element) {
  xml::Children(element, present).Read("region", region).Read("channel", channel);
}

void CWifiManualChannelList::Parse(xmlNode* element) {
  // Present through a pair of this reading; pairs held before do not count.
  xml::Children(element, present).VisitEach("WifiManualChannel", [&](xmlNode* pair) {
    wifiManualChannel.emplace_back(pair);
    return true;
  });
}

void CBridgeRegionCapabilities::Parse(const std::string& text) {
  xml::ReadDocument(text, "RegionCapabilities", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("wifiAutoChannel", wifiAutoChannel)
        .Read("supportWifiEnhancement", supportWifiEnhancement)
        .Read("supportRegion", supportRegion)
        .Read("WifiManualChannelList", wifiManualChannelList, xml::kPresentOnHit)
        .Read("countryID", countryID);
  });
}

bool CBridgeRegionCapabilities::GetBridgeRegionCapabilities(CBridgeRegionCapabilities& out,
                                                            unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/System/Network/wirelessServer/RegionCapabilities\r\n"),
      BridgeOptions("CBridgeRegionCapabilities::GetBridgeRegionCapabilities"));
}

}  // namespace Orvane
