#pragma once

// Reading XML: a document frame, and one forward-only cursor over the elements of a level.

#include <libxml/tree.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/Text.h"
#include "Orvane/core/XmlNodes.h"
#include "core/FunctionRef.h"
#include "core/Log.h"
#include "core/Reading.h"
#include "core/Scalars.h"
#include "core/Tags.h"
#include "core/Words.h"

namespace Orvane::xml {

class Cursor;
using Tag = Orvane::Tag<Cursor>;

// For any field. As a rule it makes its record present when a scalar is found, when a range, option
// list or nested record reports itself, and when a list is not empty.
inline constexpr Tag kPresentOnHit{1U << 0};  ///< Finding the element is enough.
inline constexpr Tag kNotCounted{1U << 1};    ///< This field never makes the record present.
inline constexpr Tag kKeepCursor{1U << 2};    ///< Later fields may stand before or among this one.
inline constexpr Tag kAnyField = kPresentOnHit | kNotCounted | kKeepCursor;

// For scalars.
inline constexpr Tag kIfNotEmpty{1U << 3};  ///< An empty element neither assigns nor counts.
/// A `float` read as a `double` and then narrowed, so that a text past a float's range gives an
/// infinity rather than the largest float.
inline constexpr Tag kAsDouble{1U << 18};

// For flags, which as a rule are true for "true" or "1" and false for any other text.
inline constexpr Tag kOnlyTrue{1U << 4};        ///< True only for "true".
inline constexpr Tag kTrueOrFalse{1U << 5};     ///< "true" and "false" assign; other text keeps.
inline constexpr Tag kExists{1U << 6};          ///< True whatever the element holds.
inline constexpr Tag kAnyText{1U << 7};         ///< True for any text that is not empty.
inline constexpr Tag kNotFalseOrZero{1U << 8};  ///< True for any text but "", "false" and "0".
inline constexpr Tag kFirstOption{1U << 9};     ///< The text is the first entry of "opt".
inline constexpr Tag kNeverClears{1U << 10};    ///< A false reading leaves the flag as it is.
inline constexpr Tag kPresentIfTrue{1U << 11};  ///< Only a true reading makes the record present.
inline constexpr Tag kTrueSets = kOnlyTrue | kNeverClears;
inline constexpr Tag kAnyFlag = kOnlyTrue | kTrueOrFalse | kExists | kAnyText | kNotFalseOrZero |
                                kFirstOption | kNeverClears | kPresentIfTrue;

// For a `MinMaxElement`, which as a rule is read from attributes.
inline constexpr Tag kFromChildren{1U << 12};  ///< From the elements Min, Max and Default.

// For nested records, which as a rule are handed the kind of node that the cursor started from.
inline constexpr Tag kHandFirstChild{1U << 13};
inline constexpr Tag kHandElement{1U << 14};
inline constexpr Tag kAnyHand = kHandFirstChild | kHandElement;

// For lists, which as a rule get one item for each element of the name and, after a walk over any
// nodes, count by all that they hold, also items held before.
inline constexpr Tag kSkipChildless{1U << 15};  ///< An element without child nodes gives no item.
inline constexpr Tag kSkipAbsent{1U << 16};     ///< A record that is not present gives no item.
inline constexpr Tag kFirstOnly{1U << 17};      ///< Only the first element is looked at.
/// The list counts by what it holds only once an element of its name is found.
inline constexpr Tag kOnceFound{1U << 20};
inline constexpr Tag kAnyList = kSkipChildless | kSkipAbsent | kFirstOnly | kOnceFound;

// For attributes, which as a rule are read only when they exist and are not empty.
/// An attribute that exists is read and counts even when it is empty, whose text converts to 0.
inline constexpr Tag kEvenIfEmpty{1U << 19};

using FieldTags = Tags<kAnyField>;
using ScalarTags = Tags<kAnyField | kIfNotEmpty | kAsDouble>;
using FlagTags = Tags<kAnyField | kIfNotEmpty | kAnyFlag>;
using RangeTags = Tags<kAnyField | kFromChildren>;
using RecordTags = Tags<kAnyField | kAnyHand>;
using ListTags = Tags<kAnyField | kAnyHand | kAnyList>;
using AttributeTags = Tags<kAnyField | kEvenIfEmpty>;

template <class T>
concept Record = requires(T record, xmlNode* node) { record.Parse(node); };

/// Whether a record reports itself. One without a flag always does.
template <class T>
bool IsPresent(const T& record) {
  if constexpr (requires { record.present; }) {
    return record.present;
  } else if constexpr (requires { record.has; }) {
    return record.has;
  } else {
    return true;
  }
}

/// Whether a node is the element `name`.
bool Is(const xmlNode* node, const char* name);

/// An element's text when it has no child elements, else the empty text.
std::string LeafText(const xmlNode* element);

/// The text of an attribute, if the element has it.
std::optional<std::string> AttributeText(const xmlNode* element, const char* name);

/// Whether the element has the attribute, whatever its text.
bool HasAttribute(const xmlNode* element, const char* name);

/// Reads an attribute that exists and is not empty, or with `kEvenIfEmpty` one that exists, and
/// tells whether it did.
template <Scalar T>
bool ReadAttribute(const xmlNode* element, const char* name, T& value, AttributeTags tags = {});

/// Reads the fields of one record, a call for each. A call looks for its element from the cursor
/// on; a hit moves the cursor behind it, and a miss changes nothing. So fields are read in document
/// order, and an element that stands before one already read is not seen. A call that runs out of
/// memory ends the reading: this cursor, and the cursors of the records around it, read no more.
class Cursor {
 public:
  /// What a level was started from, which decides what nested records are handed.
  enum class Start { kFirstChild, kElement, kMarkup };

  Cursor(xmlNode* first, bool* present, Start start)
      : next_(first), present_(present), start_(start) {}

  Cursor& Read(const char* name, bool& flag, FlagTags tags = {});
  Cursor& Read(const char* name, std::string& text, ScalarTags tags = {});
  template <Number T>
  Cursor& Read(const char* name, T& number, ScalarTags tags = {});

  Cursor& Read(const char* name, MinMaxElement& range, RangeTags tags = {});
  Cursor& Read(const char* name, MinMaxPropElement& range, FieldTags tags = {});
  Cursor& Read(const char* name, RangeElement& range, FieldTags tags = {});
  Cursor& Read(const char* name, MinMaxOrRangeElement& range, FieldTags tags = {});
  template <class T>
  Cursor& Read(const char* name, OptElement<T>& options, FieldTags tags = {});
  template <class T>
  Cursor& Read(const char* name, ValueElement<T>& value, FieldTags tags = {});
  template <class T>
  Cursor& Read(const char* name, AttrElement<T>& value, FieldTags tags = {});

  /// A nested record, through its own `Parse`.
  template <Record T>
  Cursor& Read(const char* name, T& record, RecordTags tags = {}) {
    const auto read = [&](xmlNode* element) {
      record.Parse(Handed(element, tags));
      return IsPresent(record);
    };
    return VisitOne(name, read, tags);
  }

  /// A nested record, through `read(element, record)`.
  template <class T, std::invocable<xmlNode*, T&> Reader>
  Cursor& Read(const char* name, T& record, const Reader& read, FieldTags tags = {}) {
    const auto visit = [&](xmlNode* element) {
      read(element, record);
      return IsPresent(record);
    };
    return VisitOne(name, visit, tags);
  }

  /// Replaces a list by the comma-separated pieces of the element's text.
  template <class T>
  Cursor& Split(const char* name, std::vector<T>& values, FieldTags tags = {});

  /// Replaces a list by the entries of the attribute "opt", when there is one.
  template <class T>
  Cursor& Options(const char* name, std::vector<T>& values, FieldTags tags = {});

  /// Replaces a list by the values of the words in the attribute "opt", when there is one.
  template <class T>
  Cursor& Options(const char* name, std::vector<T>& values, const Vocabulary<T>& vocabulary,
                  FieldTags tags = {}, Where where = Where::current()) {
    return Visit(
        name,
        [&](xmlNode* element) {
          OptElement<std::string> words;
          words.ParseProp(element);
          if (words.present) vocabulary.Convert(values, words.opt, where);
          return !values.empty();
        },
        tags);
  }

  /// The value of the word that is the element's text; an unknown word neither assigns nor counts.
  template <class T>
  Cursor& Read(const char* name, T& value, const Vocabulary<T>& vocabulary, FieldTags tags = {},
               Where where = Where::current()) {
    return Visit(
        name,
        [&](xmlNode* element) {
          const std::optional<T> known = vocabulary.Find(TextOf(element), where);
          if (known) value = *known;
          return known.has_value();
        },
        tags);
  }

  /// One attribute of an element, such as "size" or "max".
  template <Scalar T>
  Cursor& Attribute(const char* name, const char* attribute, T& value, AttributeTags tags = {}) {
    const auto read = [&](xmlNode* element) {
      return ReadAttribute(element, attribute, value, tags);
    };
    return VisitOne(name, read, tags);
  }

  /// Appends a scalar or a record for each element of the name.
  template <class T>
  Cursor& Each(const char* name, std::vector<T>& list, ListTags tags = {}) {
    return Each(
        name, list,
        [&](xmlNode* element, T& item) {
          if constexpr (Scalar<T>) {
            item = StringTo<T>(TextOf(element));
          } else {
            item.Parse(Handed(element, tags));
          }
        },
        tags);
  }

  /// Appends an item for each element of the name, filled by `read(element, item)`. After a walk
  /// over any nodes the list counts when it holds an item, also one that it held before.
  template <class T, std::invocable<xmlNode*, T&> Reader>
  Cursor& Each(const char* name, std::vector<T>& list, const Reader& read, ListTags tags = {}) {
    const auto append = [&](xmlNode* element) {
      read(element, list.emplace_back());
      if (tags.Has(kSkipAbsent) && !IsPresent(list.back())) list.pop_back();
    };
    return Append(name, append, [&] { return !list.empty(); }, tags);
  }

  /// `Each` among the children of the element `wrapper`.
  template <class T>
  Cursor& EachIn(const char* wrapper, const char* name, std::vector<T>& list, ListTags tags = {}) {
    const auto read = [&](xmlNode* element) {
      Cursor(element->children, nullptr, start_).Each(name, list, tags);
      return !list.empty();
    };
    return VisitOne(wrapper, read, tags);
  }

  /// Reads fields of this record that stand inside the element `wrapper`.
  Cursor& Inside(const char* wrapper, FunctionRef<void(Cursor)> read, FieldTags tags = {});

  /// For what no other call covers: `visit(element)` tells whether the field counts.
  Cursor& Visit(const char* name, FunctionRef<bool(xmlNode*)> visit, FieldTags tags = {});
  /// `Visit` for each element of the name.
  Cursor& VisitEach(const char* name, FunctionRef<bool(xmlNode*)> visit, ListTags tags = {});

  /// Moves behind an element without reading it.
  Cursor& Skip(const char* name);

  /// Sets `flag` if the previous call found its element.
  Cursor& NoteFound(bool& flag);
  /// Sets `flag` if the previous call's field counts by its rule, with or without `kNotCounted`.
  Cursor& NoteReported(bool& flag);

  /// From here on every field is looked for from this place, as with `kKeepCursor`.
  Cursor& InAnyOrder();

  /// From here on a text or number whose element is missing is read from the element that follows
  /// the cursor's node, and the cursor moves behind it; but not when that node or that element is
  /// one of `known`. For documents whose writers name a field in more ways than one.
  Cursor& WithStandIns(std::span<const char* const> known);

  /// Moves behind the next element of the name and returns it, or null.
  xmlNode* Take(const char* name, Tag tags = {});
  /// The node at which the next search starts.
  xmlNode* Position() const { return next_; }

 private:
  /// Runs one call's work; running out of memory stops the cursor, and the reading around it.
  template <class Work>
  Cursor& Guarded(const Work& work) {
    if (!ReadToEnd(work)) next_ = nullptr;
    return *this;
  }

  /// `Visit` with any tags, for the calls that are made of it.
  Cursor& VisitOne(const char* name, FunctionRef<bool(xmlNode*)> visit, Tag tags);
  /// Appends an item for each element by `append`; `holdsItems` tells whether the list holds any.
  Cursor& Append(const char* name, FunctionRef<void(xmlNode*)> append,
                 FunctionRef<bool()> holdsItems, Tag tags);
  /// Hands `visit` each element of the name from here on, as a list's items.
  void Walk(const char* name, FunctionRef<void(xmlNode*)> visit, Tag tags);
  void Count(bool reported, Tag tags);
  /// The stand-in for an element that was not found, which the cursor moves behind, or null.
  xmlNode* TakeStandIn();
  xmlNode* Handed(xmlNode* element, Tag tags) const;
  std::string TextOf(const xmlNode* element) const;
  template <class T>
  Cursor& ReadScalar(const char* name, T& value, Tag tags);

  xmlNode* next_;
  bool* present_;
  Start start_;
  bool anyOrder_ = false;
  bool withStandIns_ = false;
  std::span<const char* const> known_;
  bool found_ = false;
  bool reported_ = false;
};

/// A cursor for a record that is handed its element's first child, and hands first children on.
Cursor Siblings(xmlNode* first);
Cursor Siblings(xmlNode* first, bool& present);

/// A cursor for a record that is handed its own element, and hands elements on.
Cursor Children(xmlNode* element);
Cursor Children(xmlNode* element, bool& present);

/// Like `Children`, with text as `CMarkupSTL` sees it: an element with child elements has none.
Cursor Markup(xmlNode* element);
Cursor Markup(xmlNode* element, bool& present);

/// In place of a root's name: any root will do.
inline constexpr const char* kAnyRoot = nullptr;

using RootReader = FunctionRef<void(xmlNode* root)>;

/// Hands the document's root element to `read` and tells whether it did. An empty text does
/// nothing; a malformed one, or another root, is logged.
bool ReadDocument(const std::string& text, const char* rootName, RootReader read,
                  Where where = Where::current());

/// What a reader logs in place of the usual lines. The first three are formats that take the
/// parser's line and message, which a complaint may leave out.
struct Complaints {
  const char* malformed;
  const char* rootless;
  const char* mismatched;
  /// When memory runs out and ends the reading: a plain text. Left out, nothing is logged then.
  const char* stopped;
};

/// `ReadDocument` with log lines of the record's own.
bool ReadDocument(const std::string& text, const char* rootName, RootReader read,
                  const Complaints& complaints, Where where = Where::current());

/// `ReadDocument` with log lines that name the root, which cannot be `kAnyRoot`.
bool ReadNamedDocument(const std::string& text, const char* rootName, RootReader read,
                       Where where = Where::current());

/// `ReadDocument` without log lines.
bool ReadSilently(const std::string& text, const char* rootName, RootReader read);

/// `ReadSilently` for a text as `CMarkupSTL` takes it, where anything may precede the first tag.
bool ReadMarkup(const std::string& text, const char* rootName, RootReader read);

}  // namespace Orvane::xml
