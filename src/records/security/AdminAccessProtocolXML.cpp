#include "Orvane/records/security/AdminAccessProtocolXML.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {
namespace {

/// Reads one entry of the list, and tells whether it gave the port of HTTP or HTTPS.
bool ReadProtocol(xmlNode* element, AdminAccessProtocolXML& out) {
  bool enabled = false;
  std::string protocol;
  xml::Cursor entry = xml::Children(element).Read("enabled", enabled).Read("protocol", protocol);

  bool hasPort = false;
  if (protocol == "HTTP") {
    out.httpEnabled = enabled;
    entry.Read("portNo", out.httpPort).NoteFound(hasPort);
  } else if (protocol == "HTTPS") {
    out.httpsEnabled = enabled;
    entry.Read("redirectToHttps", out.redirectToHttps)
        .Read("portNo", out.httpsPort)
        .NoteFound(hasPort);
  }
  return hasPort;
}

}  // namespace

void AdminAccessProtocolXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "AdminAccessProtocolList", [&](xmlNode* root) {
    xml::Children(root, present).VisitEach("AdminAccessProtocol", [&](xmlNode* entry) {
      return ReadProtocol(entry, *this);
    });
  });
}

bool AdminAccessProtocolXML::GetAdminAccessProtocol(AdminAccessProtocolXML& out,
                                                    unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/Security/adminAccesses\r\n"));
}

}  // namespace Orvane
