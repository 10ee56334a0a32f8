#include "core/XmlReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/XmlDocument.h"

namespace Orvane {
namespace xml {
namespace {

bool IsText(const xmlNode* node) {
  return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

bool HasChildElements(const xmlNode* element) {
  for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) return true;
  }
  return false;
}

/// All text below a node. The usual single text node is viewed where it lies.
class Content {
 public:
  explicit Content(const xmlNode* node) {
    if (node == nullptr) return;
    const xmlNode* only = IsText(node) ? node : node->children;
    if (only == nullptr) return;
    if (IsText(only) && (only == node || only->next == nullptr)) {
      text_ = View(only->content);
    } else {
      joined_.reset(xmlNodeGetContent(node));
      text_ = View(joined_.get());
    }
  }

  /// With `Start::kMarkup`, an element that has child elements has no text.
  Content(const xmlNode* element, Cursor::Start start)
      : Content(start == Cursor::Start::kMarkup && HasChildElements(element) ? nullptr : element) {}

  std::string_view Text() const { return text_; }

 private:
  struct Deleter {
    void operator()(xmlChar* text) const { xmlFree(text); }
  };

  std::unique_ptr<xmlChar, Deleter> joined_;
  std::string_view text_;
};

/// An attribute as a node, whose children hold its text.
const xmlNode* FindAttribute(const xmlNode* element, const char* name) {
  if (element == nullptr || element->type != XML_ELEMENT_NODE) return nullptr;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    if (View(attribute->name) == name) return reinterpret_cast<const xmlNode*>(attribute);
  }
  return nullptr;
}

/// Replaces a list by the entries of an attribute, and tells whether the attribute exists.
template <class T>
bool SplitAttribute(const xmlNode* element, const char* name, std::vector<T>& values) {
  const xmlNode* attribute = FindAttribute(element, name);
  if (attribute != nullptr) SplitByComma(values, Content(attribute).Text());
  return attribute != nullptr;
}

std::string_view FirstEntry(std::string_view list) {
  list.remove_prefix(std::min(list.find_first_not_of(','), list.size()));
  return list.substr(0, list.find(','));
}

bool FlagOf(std::string_view text, Tag tags) {
  if (tags.Has(kExists)) return true;
  if (tags.Has(kOnlyTrue | kTrueOrFalse)) return text == "true";
  if (tags.Has(kAnyText)) return !text.empty();
  if (tags.Has(kNotFalseOrZero)) return !text.empty() && text != "false" && text != "0";
  return StringTo<bool>(text);
}

/// `where` is null when nothing is to be logged, and `title` is what a log line calls the document.
/// `own`, when given, replaces the usual lines: a complaint of its own is a format without the
/// title.
bool ReadRoot(std::string_view text, const char* rootName, RootReader read, const Where* where,
              const char* title = "XML", const Complaints* own = nullptr) {
  if (text.empty()) return false;
  const auto fail = [&](const char* format, const char* Complaints::* complaint,
                        const Parsed& parsed) {
    if (where == nullptr) return false;
    const int line = parsed.errorLine;
    const char* message = parsed.errorMessage.c_str();
    LogError(own ? FormatString(own->*complaint, line, message)
                 : FormatString(format, title, line, message),
             *where);
    return false;
  };
  try {
    const Parsed parsed = Parse(text);
    if (!parsed.document) {
      return fail("Cann't parse the %s, The error is at line[%d], the error message is [%s].",
                  &Complaints::malformed, parsed);
    }
    xmlNode* root = xmlDocGetRootElement(parsed.document.get());
    if (root == nullptr) {
      return fail(
          "Cann't get root element from the %s, The error is at line[%d], the error message is "
          "[%s].",
          &Complaints::rootless, parsed);
    }
    if (rootName != kAnyRoot && !Is(root, rootName)) {
      return fail("The root element is mismatched with the %s.", &Complaints::mismatched, parsed);
    }
    // The document is one reading: running out of memory anywhere in it ends all of it.
    if (!ReadToEnd([&] { read(root); }) && where != nullptr && own != nullptr &&
        own->stopped != nullptr) {
      LogError(own->stopped, *where);
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

template <class T>
T Converted(std::string_view text, Tag tags) {
  if constexpr (std::is_floating_point_v<T>) {
    if (tags.Has(kAsDouble)) return static_cast<T>(StringTo<double>(text));
  }
  return StringTo<T>(text);
}

xmlNode* FirstChild(xmlNode* element) { return element == nullptr ? nullptr : element->children; }

}  // namespace

bool Is(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string LeafText(const xmlNode* element) {
  if (element == nullptr) return {};
  return std::string(Content(element, Cursor::Start::kMarkup).Text());
}

std::optional<std::string> AttributeText(const xmlNode* element, const char* name) {
  const xmlNode* attribute = FindAttribute(element, name);
  if (attribute == nullptr) return std::nullopt;
  return std::string(Content(attribute).Text());
}

bool HasAttribute(const xmlNode* element, const char* name) {
  return FindAttribute(element, name) != nullptr;
}

template <Scalar T>
bool ReadAttribute(const xmlNode* element, const char* name, T& value, AttributeTags tags) {
  const xmlNode* attribute = FindAttribute(element, name);
  const Content content(attribute);
  if (attribute == nullptr || (content.Text().empty() && !tags.Has(kEvenIfEmpty))) return false;
  value = StringTo<T>(content.Text());
  return true;
}

template bool ReadAttribute(const xmlNode*, const char*, std::string&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, bool&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, int&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, unsigned int&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, long long&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, float&, AttributeTags);
template bool ReadAttribute(const xmlNode*, const char*, double&, AttributeTags);

xmlNode* Cursor::Take(const char* name, Tag tags) {
  xmlNode* element = next_;
  found_ = FindNode(element, name);
  reported_ = false;
  if (!found_) return nullptr;
  if (!anyOrder_ && !tags.Has(kKeepCursor)) next_ = element->next;
  return element;
}

xmlNode* Cursor::TakeStandIn() {
  const auto isKnown = [&](const xmlNode* node) {
    return std::ranges::any_of(known_, [&](const char* name) { return Is(node, name); });
  };
  if (next_ == nullptr || isKnown(next_)) return nullptr;
  xmlNode* standIn = next_->next;
  if (standIn == nullptr || standIn->type != XML_ELEMENT_NODE || isKnown(standIn)) return nullptr;
  found_ = true;
  next_ = standIn->next;
  return standIn;
}

void Cursor::Count(bool reported, Tag tags) {
  reported_ = reported || tags.Has(kPresentOnHit);
  if (reported_ && present_ != nullptr && !tags.Has(kNotCounted)) *present_ = true;
}

xmlNode* Cursor::Handed(xmlNode* element, Tag tags) const {
  const bool firstChild =
      tags.Has(kAnyHand) ? tags.Has(kHandFirstChild) : start_ == Start::kFirstChild;
  return firstChild ? element->children : element;
}

std::string Cursor::TextOf(const xmlNode* element) const {
  return std::string(Content(element, start_).Text());
}

template <class T>
Cursor& Cursor::ReadScalar(const char* name, T& value, Tag tags) {
  const auto read = [&] {
    const xmlNode* element = Take(name, tags);
    if (element == nullptr && withStandIns_) element = TakeStandIn();
    if (element != nullptr) {
      const Content content(element, start_);
      const bool given = !tags.Has(kIfNotEmpty) || !content.Text().empty();
      if (given) value = Converted<T>(content.Text(), tags);
      Count(given, tags);
    }
  };
  // Only a text takes memory: a number is converted where it lies.
  if constexpr (std::is_same_v<T, std::string>) return Guarded(read);
  read();
  return *this;
}

// A flag takes no memory, and so needs no frame.
Cursor& Cursor::Read(const char* name, bool& flag, FlagTags tags) {
  const xmlNode* element = Take(name, tags);
  if (element == nullptr) return *this;

  const bool fromOption = tags.Has(kFirstOption);
  const Content content =
      fromOption ? Content(FindAttribute(element, "opt")) : Content(element, start_);
  const std::string_view text = fromOption ? FirstEntry(content.Text()) : content.Text();
  const bool given = !text.empty() || !tags.Has(kIfNotEmpty | kFirstOption);
  const bool value = FlagOf(text, tags);
  const bool clears = !tags.Has(kNeverClears) && (!tags.Has(kTrueOrFalse) || text == "false");
  if (given && (value || clears)) flag = value;
  Count(given && (value || !tags.Has(kPresentIfTrue)), tags);
  return *this;
}

Cursor& Cursor::Read(const char* name, std::string& text, ScalarTags tags) {
  return ReadScalar(name, text, tags);
}

template <Number T>
Cursor& Cursor::Read(const char* name, T& number, ScalarTags tags) {
  return ReadScalar(name, number, tags);
}

template Cursor& Cursor::Read(const char*, int&, ScalarTags);
template Cursor& Cursor::Read(const char*, unsigned int&, ScalarTags);
template Cursor& Cursor::Read(const char*, long&, ScalarTags);
template Cursor& Cursor::Read(const char*, unsigned long&, ScalarTags);
template Cursor& Cursor::Read(const char*, long long&, ScalarTags);
template Cursor& Cursor::Read(const char*, unsigned long long&, ScalarTags);
template Cursor& Cursor::Read(const char*, float&, ScalarTags);
template Cursor& Cursor::Read(const char*, double&, ScalarTags);

Cursor& Cursor::Read(const char* name, MinMaxElement& range, RangeTags tags) {
  return Guarded([&] {
    if (xmlNode* element = Take(name, tags)) {
      if (tags.Has(kFromChildren)) {
        range.Parse(element->children);
      } else {
        range.ParseProp(element);
      }
      Count(range.present, tags);
    }
  });
}

Cursor& Cursor::Read(const char* name, MinMaxPropElement& range, FieldTags tags) {
  return Read(name, range, [](xmlNode* element, auto& out) { out.Parse(element); }, tags);
}

Cursor& Cursor::Read(const char* name, RangeElement& range, FieldTags tags) {
  return Read(name, range, [](xmlNode* element, auto& out) { out.Parse(element->children); }, tags);
}

Cursor& Cursor::Read(const char* name, MinMaxOrRangeElement& range, FieldTags tags) {
  return Read(name, range, [](xmlNode* element, auto& out) { out.Parse(element->children); }, tags);
}

template <class T>
Cursor& Cursor::Read(const char* name, OptElement<T>& options, FieldTags tags) {
  return Read(name, options, [](xmlNode* element, auto& out) { out.ParseProp(element); }, tags);
}

template Cursor& Cursor::Read(const char*, OptElement<std::string>&, FieldTags);
template Cursor& Cursor::Read(const char*, OptElement<bool>&, FieldTags);
template Cursor& Cursor::Read(const char*, OptElement<int>&, FieldTags);
template Cursor& Cursor::Read(const char*, OptElement<unsigned int>&, FieldTags);

template <class T>
Cursor& Cursor::Read(const char* name, ValueElement<T>& value, FieldTags tags) {
  return Read(name, value, [](xmlNode* element, auto& out) { out.Parse(element); }, tags);
}

template Cursor& Cursor::Read(const char*, ValueElement<std::string>&, FieldTags);
template Cursor& Cursor::Read(const char*, ValueElement<bool>&, FieldTags);
template Cursor& Cursor::Read(const char*, ValueElement<int>&, FieldTags);

template <class T>
Cursor& Cursor::Read(const char* name, AttrElement<T>& value, FieldTags tags) {
  return Read(name, value, [](xmlNode* element, auto& out) { out.ParseProp(element); }, tags);
}

template Cursor& Cursor::Read(const char*, AttrElement<int>&, FieldTags);
template Cursor& Cursor::Read(const char*, AttrElement<long long>&, FieldTags);

template <class T>
Cursor& Cursor::Split(const char* name, std::vector<T>& values, FieldTags tags) {
  return Guarded([&] {
    if (const xmlNode* element = Take(name, tags)) {
      SplitByComma(values, Content(element, start_).Text());
      Count(!values.empty(), tags);
    }
  });
}

template Cursor& Cursor::Split(const char*, std::vector<std::string>&, FieldTags);
template Cursor& Cursor::Split(const char*, std::vector<int>&, FieldTags);
template Cursor& Cursor::Split(const char*, std::vector<unsigned int>&, FieldTags);

template <class T>
Cursor& Cursor::Options(const char* name, std::vector<T>& values, FieldTags tags) {
  return Guarded([&] {
    if (const xmlNode* element = Take(name, tags)) {
      SplitAttribute(element, "opt", values);
      Count(!values.empty(), tags);
    }
  });
}

template Cursor& Cursor::Options(const char*, std::vector<std::string>&, FieldTags);
template Cursor& Cursor::Options(const char*, std::vector<int>&, FieldTags);
template Cursor& Cursor::Options(const char*, std::vector<unsigned int>&, FieldTags);

Cursor& Cursor::Inside(const char* wrapper, FunctionRef<void(Cursor)> read, FieldTags tags) {
  return Guarded([&] {
    if (xmlNode* element = Take(wrapper, tags)) {
      bool reported = false;
      read(Cursor(element->children, &reported, start_));
      Count(reported, tags);
    }
  });
}

Cursor& Cursor::Visit(const char* name, FunctionRef<bool(xmlNode*)> visit, FieldTags tags) {
  return VisitOne(name, visit, tags);
}

Cursor& Cursor::VisitOne(const char* name, FunctionRef<bool(xmlNode*)> visit, Tag tags) {
  return Guarded([&] {
    if (xmlNode* element = Take(name, tags)) Count(visit(element), tags);
  });
}

Cursor& Cursor::Append(const char* name, FunctionRef<void(xmlNode*)> append,
                       FunctionRef<bool()> holdsItems, Tag tags) {
  return Guarded([&] {
    const bool walked = next_ != nullptr;
    Walk(name, append, tags);
    const bool holds = holdsItems();
    if (found_ || (walked && holds && !tags.Has(kOnceFound))) Count(holds, tags);
  });
}

Cursor& Cursor::VisitEach(const char* name, FunctionRef<bool(xmlNode*)> visit, ListTags tags) {
  return Guarded([&] {
    bool reported = false;
    Walk(name, [&](xmlNode* element) { reported |= visit(element); }, tags);
    if (found_) Count(reported, tags);
  });
}

void Cursor::Walk(const char* name, FunctionRef<void(xmlNode*)> visit, Tag tags) {
  xmlNode* next = next_;
  found_ = reported_ = false;
  while (FindNode(next, name)) {
    xmlNode* element = next;
    next = element->next;
    found_ = true;
    if (element->children != nullptr || !tags.Has(kSkipChildless)) visit(element);
    if (tags.Has(kFirstOnly)) break;
  }
  if (!anyOrder_ && !tags.Has(kKeepCursor)) next_ = next;
}

Cursor& Cursor::Skip(const char* name) {
  Take(name);
  return *this;
}

Cursor& Cursor::NoteFound(bool& flag) {
  flag |= found_;
  return *this;
}

Cursor& Cursor::NoteReported(bool& flag) {
  flag |= reported_;
  return *this;
}

Cursor& Cursor::InAnyOrder() {
  anyOrder_ = true;
  return *this;
}

Cursor& Cursor::WithStandIns(std::span<const char* const> known) {
  withStandIns_ = true;
  known_ = known;
  return *this;
}

Cursor Siblings(xmlNode* first) { return {first, nullptr, Cursor::Start::kFirstChild}; }

Cursor Siblings(xmlNode* first, bool& present) {
  return {first, &present, Cursor::Start::kFirstChild};
}

Cursor Children(xmlNode* element) {
  return {FirstChild(element), nullptr, Cursor::Start::kElement};
}

Cursor Children(xmlNode* element, bool& present) {
  return {FirstChild(element), &present, Cursor::Start::kElement};
}

Cursor Markup(xmlNode* element) { return {FirstChild(element), nullptr, Cursor::Start::kMarkup}; }

Cursor Markup(xmlNode* element, bool& present) {
  return {FirstChild(element), &present, Cursor::Start::kMarkup};
}

bool ReadDocument(const std::string& text, const char* rootName, RootReader read, Where where) {
  return ReadRoot(text, rootName, read, &where);
}

bool ReadDocument(const std::string& text, const char* rootName, RootReader read,
                  const Complaints& complaints, Where where) {
  return ReadRoot(text, rootName, read, &where, "XML", &complaints);
}

bool ReadNamedDocument(const std::string& text, const char* rootName, RootReader read,
                       Where where) {
  return ReadRoot(text, rootName, read, &where, (rootName + std::string(" XML")).c_str());
}

bool ReadSilently(const std::string& text, const char* rootName, RootReader read) {
  return ReadRoot(text, rootName, read, nullptr);
}

bool ReadMarkup(const std::string& text, const char* rootName, RootReader read) {
  return ReadRoot(FromFirstTag(text), rootName, read, nullptr);
}

}  // namespace xml

bool FindNode(xmlNode*& cursor, const char* name) {
  for (xmlNode* node = cursor; node != nullptr; node = node->next) {
    if (xml::Is(node, name)) {
      cursor = node;
      return true;
    }
  }
  return false;
}

bool GetNodeBool(const xmlNode* element) { return StringTo<bool>(xml::Content(element).Text()); }

int GetNodeInt(const xmlNode* element) { return StringTo<int>(xml::Content(element).Text()); }

unsigned int GetNodeUInt(const xmlNode* element) {
  return StringTo<unsigned int>(xml::Content(element).Text());
}

float GetNodeFloat(const xmlNode* element) { return StringTo<float>(xml::Content(element).Text()); }

std::string GetNodeString(const xmlNode* element) {
  return std::string(xml::Content(element).Text());
}

std::string GetNodeText(const xmlNode* element) { return GetNodeString(element); }

bool detail::ParseDocument(const std::string& text, const char* rootName, void* record,
                           RootReader read) {
  return xml::ReadSilently(text, rootName, [&](xmlNode* root) { read(record, root); });
}

template <class T>
void OptElement<T>::ParseProp(xmlNode* element) {
  ReadToEnd([&] {
    present |= xml::SplitAttribute(element, "opt", opt);
    present |= xml::SplitAttribute(element, "attri", attri);
  });
}

template void OptElement<std::string>::ParseProp(xmlNode*);
template void OptElement<bool>::ParseProp(xmlNode*);
template void OptElement<int>::ParseProp(xmlNode*);
template void OptElement<unsigned int>::ParseProp(xmlNode*);

}  // namespace Orvane
