#include "core/XmlDocument.h"

#include <libxml/parser.h>

#include <algorithm>
#include <limits>

namespace Orvane::xml {
namespace {

struct ParserDeleter {
  void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};

void Refuse(void* context) {
  auto* parser = static_cast<xmlParserCtxt*>(context);
  parser->wellFormed = 0;
  xmlStopParser(parser);
}

void RefuseDeclarations(xmlSAXHandler& handler) {
  handler.entityDecl = [](void* parser, auto...) { Refuse(parser); };
  handler.unparsedEntityDecl = [](void* parser, auto...) { Refuse(parser); };
  handler.attributeDecl = [](void* parser, const xmlChar*, const xmlChar*, int, int,
                             const xmlChar* defaultValue, xmlEnumeration* values) {
    xmlFreeEnumeration(values);
    if (defaultValue != nullptr) Refuse(parser);
  };
}

}  // namespace

void Initialise() { [[maybe_unused]] static const bool kDone = (xmlInitParser(), true); }

Quiet::Quiet() {
  Initialise();
  handler_ = xmlStructuredError;
  context_ = xmlStructuredErrorContext;
  xmlSetStructuredErrorFunc(nullptr, [](void*, auto) {});
}

Quiet::~Quiet() { xmlSetStructuredErrorFunc(context_, handler_); }

Parsed Parse(std::string_view text, Use use) {
  text = text.substr(0, text.find('\0'));
  const Quiet quiet;
  const std::unique_ptr<xmlParserCtxt, ParserDeleter> parser(xmlNewParserCtxt());
  if (!parser || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};

  RefuseDeclarations(*parser->sax);
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      (use == Use::kRead ? XML_PARSE_COMPACT : 0);
  Parsed parsed{Document(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()),
                                           nullptr, nullptr, options))};
  if (const xmlError* error = xmlCtxtGetLastError(parser.get()); error && !parsed.document) {
    parsed.errorLine = error->line;
    parsed.errorMessage = error->message == nullptr ? "" : error->message;
    if (parsed.errorMessage.ends_with('\n')) parsed.errorMessage.pop_back();
  }
  return parsed;
}

std::string_view FromFirstTag(std::string_view text) {
  return text.substr(std::min(text.find('<'), text.size()));
}

}  // namespace Orvane::xml
