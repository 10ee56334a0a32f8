#include "Orvane/core/XmlNodes.h"
#include "Orvane/facade/ConfigCapXML.h"
#include "core/Request.h"

namespace Orvane {
namespace {

constexpr char kSearchVersion[] = "1.0";

}  // namespace

std::string ConfigCapXML::MakeSearchDesXML(const CMSearchDescription& description) {
  return MakeXmlString(description, kSearchVersion);
}

std::string ConfigCapXML::MakeSearchDesXML(const RuleSearchCondition& condition) {
  return MakeXmlString(condition, kSearchVersion);
}

bool ConfigCapXML::ParseContentMgmtSearchResultXML(ContentMgmtSearchResult& out,
                                                   const std::string& text,
                                                   const std::string& rootName) {
  return ParseFromXmlString(out, text, rootName.c_str());
}

bool ConfigCapXML::getContentMgmtSearchResultDescription(const CMSearchDescription& description,
                                                         ContentMgmtSearchResult& out, int userId,
                                                         unsigned long& error) {
  unsigned int number = 0;
  const request::Reply reply = request::Send(
      number, userId,
      request::Line("POST /KORVA/ContentMgmt/search\r\n").WithBody(MakeSearchDesXML(description)),
      {.buffer = {.step = 1048576, .limit = 1048576000},
       .errors = request::kExtendedErrors,
       .timeout = {10000},
       .onFailure = request::kNumberOnly});
  error = number;
  if (reply) ParseFromXmlString(out, reply.text, "CMSearchResult");
  return static_cast<bool>(reply);
}

}  // namespace Orvane
