#include "core/XmlDocument.h"

#include <libxml/parser.h>

#include <algorithm>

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

/// Whether the parser has met what no device's document holds, and what costs libxml2 quadratic
/// time: crowds of attributes, namespaces or distinct names, a long DTD, or more text after a
/// fault.
bool IsBoggedDown(const xmlParserCtxt& parser) {
  constexpr int kMostPerElement = 256;
  constexpr int kMostNames = 100000;
  // An attribute takes five slots of a table that doubles as it grows, and a namespace takes two.
  return parser.maxatts > 10 * (kMostPerElement + 1) || parser.nsNr > 2 * kMostPerElement ||
         xmlDictSize(parser.dict) > kMostNames || parser.inSubset != 0 || parser.wellFormed == 0;
}

/// Hands a text to the parser a few kilobytes at a time, so that it can be cut off in between.
struct Feed {
  static int Read(void* context, char* buffer, int size) {
    constexpr std::size_t kAlwaysRead = 32768;
    Feed& feed = *static_cast<Feed*>(context);
    if (feed.position > kAlwaysRead && IsBoggedDown(feed.parser)) {
      feed.parser.wellFormed = 0;
      return 0;
    }
    const std::size_t count = feed.text.copy(buffer, static_cast<std::size_t>(size), feed.position);
    feed.position += count;
    return static_cast<int>(count);
  }

  xmlParserCtxt& parser;
  std::string_view text;
  std::size_t position = 0;
};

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
  const Quiet quiet;
  const std::unique_ptr<xmlParserCtxt, ParserDeleter> parser(xmlNewParserCtxt());
  if (!parser) return {};

  RefuseDeclarations(*parser->sax);
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      (use == Use::kRead ? XML_PARSE_COMPACT : 0);
  Feed feed{*parser, text.substr(0, text.find('\0'))};
  Parsed parsed{
      Document(xmlCtxtReadIO(parser.get(), Feed::Read, nullptr, &feed, nullptr, nullptr, options))};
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
