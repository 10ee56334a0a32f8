#include "core/XmlDocument.h"

#include <libxml/parser.h>

#include <algorithm>

namespace Orvane::xml {
namespace {

struct ParserDeleter {
  void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};

/// Hands a text to the parser a few kilobytes at a time, so that it can be cut off in between, and
/// keeps why it was, when the parser itself has nothing to say.
struct Feed {
  static int Read(void* context, char* buffer, int size);

  xmlParserCtxt& parser;
  std::string_view text;
  std::size_t position = 0;
  const char* refusal = nullptr;
  int refusalLine = 0;
};

/// Makes the text malformed for a reason of this reader's own.
void Fail(xmlParserCtxt& parser, const char* reason) {
  auto& feed = *static_cast<Feed*>(parser._private);
  if (feed.refusal == nullptr) {
    feed.refusal = reason;
    feed.refusalLine = parser.input == nullptr ? 0 : parser.input->line;
  }
  parser.wellFormed = 0;
}

/// `Fail`, and stops the parser, which cannot be done while it waits for text.
void Refuse(xmlParserCtxt& parser, const char* reason) {
  Fail(parser, reason);
  xmlStopParser(&parser);
}

void RefuseDeclarations(xmlSAXHandler& handler) {
  static constexpr char kEntities[] = "the document declares entities";
  handler.entityDecl = [](void* parser, auto...) {
    Refuse(*static_cast<xmlParserCtxt*>(parser), kEntities);
  };
  handler.unparsedEntityDecl = [](void* parser, auto...) {
    Refuse(*static_cast<xmlParserCtxt*>(parser), kEntities);
  };
  handler.attributeDecl = [](void* parser, const xmlChar*, const xmlChar*, int, int,
                             const xmlChar* defaultValue, xmlEnumeration* values) {
    xmlFreeEnumeration(values);
    if (defaultValue != nullptr) {
      Refuse(*static_cast<xmlParserCtxt*>(parser), "the document declares default attributes");
    }
  };
}

/// What the parser has met that no device's document holds, and that costs libxml2 quadratic
/// time: crowds of attributes, namespaces or distinct names, or a long DTD. Null when none.
const char* Crowding(const xmlParserCtxt& parser) {
  constexpr int kMostPerElement = 256;
  constexpr int kMostNames = 100000;
  // An attribute takes five slots of a table that doubles as it grows, and a namespace takes two.
  if (parser.maxatts > 10 * (kMostPerElement + 1)) return "an element has over 256 attributes";
  if (parser.nsNr > 2 * kMostPerElement) return "an element declares over 256 namespaces";
  if (xmlDictSize(parser.dict) > kMostNames) return "the document has over 100000 names";
  if (parser.inSubset != 0) return "the document type declaration is over 32768 bytes long";
  return nullptr;
}

int Feed::Read(void* context, char* buffer, int size) {
  constexpr std::size_t kAlwaysRead = 32768;
  Feed& feed = *static_cast<Feed*>(context);
  if (feed.position > kAlwaysRead) {
    // A text that has already failed costs more with every byte, and is not read on.
    if (feed.parser.wellFormed == 0) return 0;
    if (const char* reason = Crowding(feed.parser)) {
      Fail(feed.parser, reason);
      return 0;
    }
  }
  const std::size_t count = feed.text.copy(buffer, static_cast<std::size_t>(size), feed.position);
  feed.position += count;
  return static_cast<int>(count);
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
  const Quiet quiet;
  const std::unique_ptr<xmlParserCtxt, ParserDeleter> parser(xmlNewParserCtxt());
  if (!parser) return {};

  RefuseDeclarations(*parser->sax);
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      (use == Use::kRead ? XML_PARSE_COMPACT : 0);
  Feed feed{*parser, text.substr(0, text.find('\0'))};
  parser->_private = &feed;
  Parsed parsed{
      Document(xmlCtxtReadIO(parser.get(), Feed::Read, nullptr, &feed, nullptr, nullptr, options))};
  if (parsed.document) return parsed;
  if (feed.refusal != nullptr) {
    parsed.errorLine = feed.refusalLine;
    parsed.errorMessage = feed.refusal;
  } else if (const xmlError* error = xmlCtxtGetLastError(parser.get())) {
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
