#pragma once

#include <memory>
#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A position in an XML document that is read or built element by element. Copies share the
/// document and move on their own, so a copy keeps a position.
class ORVANE_API CMarkupSTL {
 public:
  /// Stands before the root of `text`; see `Load`.
  explicit CMarkupSTL(const std::string& text = "") { Load(text); }

  /// Starts a new document and tells whether it has a root. One without a root is empty but keeps
  /// its XML declaration, so that it can be built on.
  bool Load(const std::string& text);

  /// Moves to the next element of this level that is called `name`, or to the next of any name.
  /// A miss keeps the position.
  bool Find(const char* name = nullptr);
  /// Stands before the first child of the current element.
  bool Enter();
  /// Makes the element that was entered last the current one again.
  bool Leave();

  /// The current element, or null before the first one of a level.
  xmlNode* Current() const { return current_; }
  /// The current element's text; empty when it has child elements.
  std::string Text() const;
  std::string Attribute(const char* name) const;
  /// The current element as a document of its own.
  std::string SubDocument() const;

  /// Adds an element after the current one, or at the end of a level that was just entered, and
  /// makes it current. False for a name that is no XML name.
  bool Add(const char* name, const std::string& text = "");

  /// The whole document: no indentation, and CR LF after each element.
  std::string Document() const;

 private:
  std::shared_ptr<xmlNode> document_;
  std::string declaration_;
  xmlNode* parent_ = nullptr;
  xmlNode* current_ = nullptr;
};

}  // namespace Orvane
