#include "Orvane/core/Markup.h"

#include "Base/StringUtil.h"
#include "core/XmlDocument.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

std::string DeclarationOf(std::string_view text) {
  const std::size_t end = text.find("?>");
  if (!text.starts_with("<?xml ") || end == std::string_view::npos) return {};
  return std::string(text.substr(0, end + 2)).append(xml::kCrLf);
}

/// Between tags only these three need escaping, and devices are sent quotes as they stand.
std::string EscapeContent(const std::string& text) {
  using Base::StringUtil::StringReplace;
  return StringReplace(StringReplace(StringReplace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string Qualified(const xmlNs* space, const xmlChar* name) {
  const std::string_view prefix = space == nullptr ? "" : xml::View(space->prefix);
  return std::string(prefix).append(prefix.empty() ? "" : ":").append(xml::View(name));
}

void WriteAttribute(std::string& out, const std::string& name, std::string_view value) {
  out += ' ' + name + "=\"" + EscapeXmlText(value) + '"';
}

void WriteElement(std::string& out, xmlNode* element) {
  const std::string name = Qualified(element->ns, element->name);
  out += '<' + name;
  for (const xmlNs* space = element->nsDef; space != nullptr; space = space->next) {
    const std::string prefix(xml::View(space->prefix));
    WriteAttribute(out, prefix.empty() ? "xmlns" : "xmlns:" + prefix, xml::View(space->href));
  }
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    WriteAttribute(out, Qualified(attribute->ns, attribute->name),
                   GetNodeString(attribute->children));
  }

  if (xmlNode* child = xmlFirstElementChild(element)) {
    out.append(">").append(xml::kCrLf);
    for (; child != nullptr; child = xmlNextElementSibling(child)) WriteElement(out, child);
    out += "</" + name + '>';
  } else if (const std::string text = GetNodeString(element); !text.empty()) {
    out += '>' + EscapeContent(text) + "</" + name + '>';
  } else {
    out += "/>";
  }
  out += xml::kCrLf;
}

}  // namespace

bool CMarkupSTL::Load(const std::string& text) {
  const std::string_view markup = xml::FromFirstTag(text);
  xml::Document parsed = xml::Parse(markup, xml::Use::kEdit).document;
  const bool hasRoot = parsed != nullptr;
  const std::shared_ptr<xmlDoc> document =
      hasRoot ? std::move(parsed) : xml::Document(xmlNewDoc(xml::Bytes("1.0")));

  // libxml2 lets a document stand as the parent node of its root.
  document_ = {document, reinterpret_cast<xmlNode*>(document.get())};
  declaration_ = DeclarationOf(markup);
  parent_ = document_.get();
  current_ = nullptr;
  return hasRoot;
}

bool CMarkupSTL::Find(const char* name) {
  xmlNode* element = current_ ? xmlNextElementSibling(current_) : xmlFirstElementChild(parent_);
  if (name != nullptr ? !FindNode(element, name) : element == nullptr) return false;
  current_ = element;
  return true;
}

bool CMarkupSTL::Enter() {
  if (current_ == nullptr) return false;
  parent_ = std::exchange(current_, nullptr);
  return true;
}

bool CMarkupSTL::Leave() {
  if (parent_ == document_.get()) return false;
  current_ = std::exchange(parent_, parent_->parent);
  return true;
}

std::string CMarkupSTL::Text() const { return xml::LeafText(current_); }

std::string CMarkupSTL::Attribute(const char* name) const {
  return xml::AttributeText(current_, name).value_or("");
}

std::string CMarkupSTL::SubDocument() const {
  std::string text;
  if (current_ != nullptr) WriteElement(text, current_);
  return text;
}

bool CMarkupSTL::Add(const char* name, const std::string& text) {
  if (parent_ == nullptr || name == nullptr || !xml::IsName(name)) return false;
  xmlNode* element = xmlNewDocRawNode(parent_->doc, nullptr, xml::Bytes(name),
                                      text.empty() ? nullptr : xml::Bytes(text.c_str()));
  if (element == nullptr) return false;
  current_ = current_ ? xmlAddNextSibling(current_, element) : xmlAddChild(parent_, element);
  return true;
}

std::string CMarkupSTL::Document() const {
  std::string text = declaration_;
  for (xmlNode* top = xmlFirstElementChild(document_.get()); top;
       top = xmlNextElementSibling(top)) {
    WriteElement(text, top);
  }
  return text;
}

}  // namespace Orvane
