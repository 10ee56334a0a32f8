#include "Orvane/records/ptz/LockPTZXML.h"

#include "core/XmlReader.h"

namespace Orvane {

void LockPTZXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "LockPtz", [&](xmlNode* root) {
    xml::Children(root, present).Read("lockTime", lockTime);
  });
}

void LockPTZXML::CreateXmlNodeParser(CMarkupSTL& markup) const {
  if (!markup.Enter()) return;
  markup.Add("lockTime", ToString(lockTime));
  markup.Leave();
}

}  // namespace Orvane
