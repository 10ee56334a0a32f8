#pragma once

// Writing XML: a body of lines, a tree of elements, or the children of an element of a markup
// document. All escape every value, exactly once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Orvane/core/Markup.h"
#include "Orvane/core/Text.h"
#include "Orvane/core/XmlNodes.h"
#include "core/BuildSettings.h"
#include "core/Scalars.h"

namespace Orvane::xml {

/// Whether a text may stand as a tag.
bool IsName(std::string_view text);

/// The text of a leaf or an attribute, not yet escaped. Numbers and flags go through `ToString`.
struct Value {
  Value(std::string value) : text(std::move(value)) {}
  Value(const char* value) : text(value) {}
  template <class T>
    requires std::is_arithmetic_v<T>
  Value(T value) : text(ToString(value)) {}

  std::string text;
};

// What ends a line.
inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kLf = "\n";
inline constexpr std::string_view kOneLine = "";

// The usual attributes of a root.
inline constexpr char kVersion[] = R"(version="2.0")";
std::string VersionThenNamespace(std::string_view schema = kSchemaNamespace);
std::string NamespaceThenVersion();
/// `VersionThenNamespace` with a blank after "xmlns=".
std::string VersionThenSpacedNamespace();

/// A body with one tag or one leaf on each line, without indentation.
class Lines {
 public:
  explicit Lines(std::string_view lineEnd) : lineEnd_(lineEnd) {}

  /// The XML declaration, version 1.0 in UTF-8.
  Lines& Declaration();
  /// A start tag. The attributes are markup and go as they stand, after one blank.
  Lines& Open(std::string_view name, std::string_view attributes = {});
  /// The end tag of the element opened last.
  Lines& Close();

  Lines& Leaf(std::string_view name, const Value& value);
  Lines& LeafIf(bool condition, std::string_view name, const Value& value);
  Lines& LeafUnlessEmpty(std::string_view name, const std::string& text);
  /// A line that holds a value and no tags.
  Lines& Text(const Value& value);
  /// A line of fixed markup, which goes as it stands.
  Lines& Raw(std::string_view markup);

  /// Calls `write(*this, item)` for each item.
  template <class T, class Writer>
  Lines& Each(const std::vector<T>& list, const Writer& write) {
    for (const T& item : list) write(*this, item);
    return *this;
  }

  /// Closes what is still open and gives the body, whose last line has no line end.
  std::string Finish();

 private:
  std::string& NewLine();

  std::string_view lineEnd_;
  std::string body_;
  std::vector<std::string> open_;
};

/// Builds the tree that a record's `CreateXmlNodePtr` returns.
class Tree {
 public:
  explicit Tree(const char* rootName);

  /// An attribute of the element opened last.
  Tree& Attribute(const char* name, const Value& value);
  /// Adds an element and goes on inside it, until `Close`.
  Tree& Open(const char* name);
  Tree& Close();

  /// An empty text gives an empty-element tag.
  Tree& Leaf(const char* name, const Value& value);
  Tree& LeafIf(bool condition, const char* name, const Value& value);
  Tree& LeafUnlessEmpty(const char* name, const std::string& text);

  /// Takes over an element that was built elsewhere; null adds nothing.
  Tree& Adopt(xmlNode* element);

  /// Adds the element of each record.
  template <class Record>
  Tree& Each(const std::vector<Record>& records) {
    for (const Record& record : records) Adopt(record.CreateXmlNodePtr());
    return *this;
  }

  /// Calls `write(*this, item)` for each item.
  template <class T, class Writer>
  Tree& Each(const std::vector<T>& list, const Writer& write) {
    for (const T& item : list) write(*this, item);
    return *this;
  }

  /// The root, which the caller now owns; null when memory ran out.
  xmlNode* Release();
  /// The tree as a document, in the form of `MakeXmlString`.
  std::string Finish(const std::string& version = "");

 private:
  struct Deleter {
    void operator()(xmlNode* root) const;
  };

  std::unique_ptr<xmlNode, Deleter> root_;
  xmlNode* current_;
};

/// Adds children to the current element of a document, which is current again afterwards.
class ChildWriter {
 public:
  explicit ChildWriter(CMarkupSTL& document) : document_(document), entered_(document.Enter()) {}
  ChildWriter(const ChildWriter&) = delete;
  ChildWriter& operator=(const ChildWriter&) = delete;
  ~ChildWriter() {
    if (entered_) document_.Leave();
  }

  ChildWriter& Leaf(const char* name, const Value& value) {
    document_.Add(name, value.text);
    return *this;
  }

  template <class Record>
  ChildWriter& Nested(const char* name, const Record& record) {
    if (document_.Add(name)) record.CreateXmlNodeParser(document_);
    return *this;
  }

  template <class Record>
  ChildWriter& Each(const char* name, const std::vector<Record>& records) {
    for (const Record& record : records) Nested(name, record);
    return *this;
  }

 private:
  CMarkupSTL& document_;
  bool entered_;
};

}  // namespace Orvane::xml
