#include "Orvane/records/device/RealTimeTime.h"

#include "core/XmlReader.h"
#include "core/XmlUnsigned.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

/// Where a time server is found: one address, of the kind that the record chose, and the port.
template <class Server>
void WriteAddress(xml::Lines& body, const Server& server) {
  body.Leaf("addressingFormatType", server.addressingFormatType);
  if (server.addressingFormatType != "ipaddress") {
    body.Leaf("hostName", server.hostName);
  } else if (server.useIpv4) {
    body.Leaf("ipAddress", server.ipAddress);
  } else {
    body.Leaf("ipv6Address", server.ipv6Address);
  }
  body.Leaf("portNo", server.portNo);
}

}  // namespace

void RealTimeTimeCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "Time", [&](xmlNode* root) {
    xml::Children(root)
        .Read("timeMode", timeMode)
        .Read("localTime", localTime)
        .Read("timeZone", timeZone);
  });
}

std::string RealTimeTimeCfg::StructToXML(RealTimeTimeCfg cfg) {
  return xml::Lines(xml::kLf)
      .Open("Time", GetVersion())
      .Leaf("timeMode", cfg.timeMode)
      .LeafUnlessEmpty("localTime", cfg.localTime)
      .Leaf("timeZone", cfg.timeZone)
      .Finish();
}

std::string RealTimeTimeCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

void RealTimeNTPServer::Parse(const std::string& text) {
  xml::ReadDocument(text, "NTPServer", [&](xmlNode* root) {
    xml::Cursor fields = xml::Children(root).Read("addressingFormatType", addressingFormatType);
    if (addressingFormatType == "ipaddress") {
      fields.Read("ipAddress", ipAddress).Read("ipv6Address", ipv6Address);
    } else if (addressingFormatType == "hostname") {
      fields.Read("hostName", hostName);
    }
    fields.Read("portNo", portNo, xml::kAsUnsigned)
        .Read("synchronizeInterval", synchronizeInterval, xml::kAsUnsigned);
  });
}

std::string RealTimeNTPServer::StructToXML(RealTimeNTPServer cfg) {
  xml::Lines body(xml::kLf);
  body.Open("NTPServer", GetVersion()).Leaf("id", cfg.id);
  WriteAddress(body, cfg);
  return body.Leaf("synchronizeInterval", cfg.synchronizeInterval).Finish();
}

std::string RealTimeNTPServer::GetVersion() { return xml::VersionThenSpacedNamespace(); }

void RealTimeNTPTest::Parse(const std::string& text) {
  xml::ReadDocument(text, "NTPTestResult", [&](xmlNode* root) {
    xml::Children(root).Read("errorCode", errorCode).Read("errorDescription", errorDescription);
  });
}

std::string RealTimeNTPTest::StructToXML(const RealTimeNTPTest& cfg) {
  xml::Lines body(xml::kLf);
  body.Open("NTPTestDescription", GetVersion());
  WriteAddress(body, cfg);
  return body.Finish();
}

std::string RealTimeNTPTest::GetVersion() { return xml::VersionThenSpacedNamespace(); }

}  // namespace Orvane
