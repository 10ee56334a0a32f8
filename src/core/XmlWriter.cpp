#include "core/XmlWriter.h"

#include "core/XmlDocument.h"

namespace Orvane {
namespace xml {
namespace {

std::string Namespace(std::string_view schema = kSchemaNamespace) {
  return "xmlns=\"" + EscapeXmlText(std::string(schema)) + '"';
}

xmlNode* NewElement(const char* name) {
  Initialise();
  return xmlNewNode(nullptr, Bytes(name));
}

}  // namespace

bool IsName(std::string_view text) {
  const Quiet quiet;
  const std::string name(text);
  return name.find('\0') == std::string::npos && xmlCheckUTF8(Bytes(name.c_str())) != 0 &&
         xmlValidateName(Bytes(name.c_str()), 0) == 0;
}

std::string VersionThenNamespace(std::string_view schema) {
  return kVersion + (' ' + Namespace(schema));
}

std::string NamespaceThenVersion() { return Namespace() + ' ' + kVersion; }

std::string VersionThenSpacedNamespace() {
  return kVersion + (" xmlns= \"" + EscapeXmlText(kSchemaNamespace) + '"');
}

std::string& Lines::NewLine() { return body_.empty() ? body_ : body_.append(lineEnd_); }

Lines& Lines::Declaration() { return Raw(R"(<?xml version="1.0" encoding="UTF-8"?>)"); }

Lines& Lines::Open(std::string_view name, std::string_view attributes) {
  NewLine().append("<").append(name);
  if (!attributes.empty()) body_.append(" ").append(attributes);
  body_.append(">");
  open_.emplace_back(name);
  return *this;
}

Lines& Lines::Close() {
  NewLine().append("</").append(open_.back()).append(">");
  open_.pop_back();
  return *this;
}

Lines& Lines::Leaf(std::string_view name, const Value& value) {
  NewLine().append("<").append(name).append(">");
  body_.append(EscapeXmlText(value.text)).append("</").append(name).append(">");
  return *this;
}

Lines& Lines::LeafIf(bool condition, std::string_view name, const Value& value) {
  return condition ? Leaf(name, value) : *this;
}

Lines& Lines::LeafUnlessEmpty(std::string_view name, const std::string& text) {
  return LeafIf(!text.empty(), name, text);
}

Lines& Lines::Text(const Value& value) { return Raw(EscapeXmlText(value.text)); }

Lines& Lines::Raw(std::string_view markup) {
  NewLine().append(markup);
  return *this;
}

std::string Lines::Finish() {
  while (!open_.empty()) Close();
  return std::move(body_);
}

void Tree::Deleter::operator()(xmlNode* root) const { xmlFreeNode(root); }

Tree::Tree(const char* rootName) : root_(NewElement(rootName)), current_(root_.get()) {}

Tree& Tree::Attribute(const char* name, const Value& value) {
  const Quiet quiet;
  if (current_ != nullptr) xmlNewProp(current_, Bytes(name), Bytes(value.text.c_str()));
  return *this;
}

Tree& Tree::Open(const char* name) {
  current_ = xmlNewTextChild(current_, nullptr, Bytes(name), nullptr);
  return *this;
}

Tree& Tree::Close() {
  if (current_ != nullptr) current_ = current_->parent;
  return *this;
}

Tree& Tree::Leaf(const char* name, const Value& value) {
  const xmlChar* text = value.text.empty() ? nullptr : Bytes(value.text.c_str());
  xmlNewTextChild(current_, nullptr, Bytes(name), text);
  return *this;
}

Tree& Tree::LeafIf(bool condition, const char* name, const Value& value) {
  return condition ? Leaf(name, value) : *this;
}

Tree& Tree::LeafUnlessEmpty(const char* name, const std::string& text) {
  return LeafIf(!text.empty(), name, text);
}

Tree& Tree::Adopt(xmlNode* element) {
  if (xmlAddChild(current_, element) == nullptr) xmlFreeNode(element);
  return *this;
}

xmlNode* Tree::Release() {
  current_ = nullptr;
  return root_.release();
}

std::string Tree::Finish(const std::string& version) {
  return detail::WriteDocument(Release(), version);
}

}  // namespace xml

std::string detail::WriteDocument(xmlNode* root, const std::string& version) {
  const xml::Quiet quiet;
  const xml::Document document(xmlNewDoc(xml::Bytes("1.0")));
  if (!document || root == nullptr) {
    xmlFreeNode(root);
    return {};
  }
  if (!version.empty()) xmlSetProp(root, xml::Bytes("version"), xml::Bytes(version.c_str()));
  xmlDocSetRootElement(document.get(), root);

  xmlChar* text = nullptr;
  int length = 0;
  xmlDocDumpFormatMemoryEnc(document.get(), &text, &length, "UTF-8", 1);
  const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
  return LocalToUTF8(xml::View(text));
}

}  // namespace Orvane
