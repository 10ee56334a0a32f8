#include "Orvane/facade/ConfigCapXML.h"

#include "core/XmlWriter.h"

namespace Orvane {

std::string ConfigCapXML::GetXMLInfo() { return xml::VersionThenNamespace(); }

std::string ConfigCapXML::IntConvertToString(int value) { return ToString(value); }

std::string ConfigCapXML::FloatConvertToString(float value) { return FixedText(value); }

}  // namespace Orvane
