#include "Orvane/records/security/ModifyPassWordXML.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void ModifyPassWordXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "ResponseStatus", [&](xmlNode* root) {
    xml::Children(root, present).Read("statusString", user.statusString);
  });
}

std::string ModifyPassWordXML::MakeXml() const {
  return xml::Lines(xml::kCrLf)
      .Open("User", xml::NamespaceThenVersion())
      .Leaf("id", user.id)
      .Leaf("userName", user.userName)
      .Leaf("password", user.password)
      .Leaf("loginPassword", user.loginPassword)
      .Finish();
}

}  // namespace Orvane
