#pragma once

// The one place where text becomes a libxml2 tree.

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace Orvane::xml {

struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

/// A tree, or where and why the text is malformed.
struct Parsed {
  Document document;
  int errorLine = 0;
  std::string errorMessage;
};

/// Whether a tree will be changed; one that is only read is built faster.
enum class Use { kRead, kEdit };

/// Parses the text up to its first zero byte, without touching the network or printing anything.
/// A document that declares entities or default attributes is malformed: both multiply its size.
Parsed Parse(std::string_view text, Use use = Use::kRead);

/// The text from its first tag on: markup may follow blanks or a transport's header lines.
std::string_view FromFirstTag(std::string_view text);

/// While it lives, libxml2 is ready for use and prints nothing on this thread.
class Quiet {
 public:
  Quiet();
  ~Quiet();
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  xmlStructuredErrorFunc handler_;
  void* context_;
};

/// Prepares libxml2 for use from several threads. Whatever starts a tree calls it first.
void Initialise();

inline const xmlChar* Bytes(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

inline std::string_view View(const xmlChar* text) {
  return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

}  // namespace Orvane::xml
