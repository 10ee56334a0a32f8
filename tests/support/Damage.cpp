/*
 * Turns one fixture into many broken documents and hands each to a callback, to check that a
 * reader does not throw on them. The first bracket picks the tree: XML goes to `XmlDamage`, JSON
 * to `DamageJson`. Both change one node in place, write out the whole document and undo the change
 * before they go on to the inner nodes, so damage never adds up.
 */
#include "support/Damage.h"

#include <json/json.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Orvane {
namespace {

using Read = std::function<void(const std::string&)>;

constexpr const char* kExtremeTexts[] = {"-1", "2147483647", "-2147483648", "99999999999999999999",
                                         ",x,"};

const xmlChar* Bytes(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

/// Damages one XML tree in place, a node at a time, and undoes each change after it was read.
class XmlDamage {
 public:
  XmlDamage(xmlNode* root, const Read& read) : root_(root), read_(read) {}

  // The root is neither dropped nor doubled, since an XML document needs exactly one. A leaf below
  // the root gives eight documents: dropped, doubled, emptied and one for each of the five extreme
  // texts.
  void Damage(xmlNode* element) {
    if (element != root_) {
      Instead(element, nullptr);
      xmlNode* twin = xmlAddNextSibling(element, xmlCopyNode(element, 1));
      Emit();
      xmlUnlinkNode(twin);
      xmlFreeNode(twin);
    }
    Instead(element, xmlNewNode(nullptr, element->name));

    const bool isLeaf = xmlFirstElementChild(element) == nullptr;
    if (isLeaf || element->properties != nullptr) {
      for (const char* text : kExtremeTexts) {
        xmlNode* extreme = xmlCopyNode(element, 1);
        if (isLeaf) xmlNodeSetContent(extreme, Bytes(text));
        // Walks the original's attributes while those of the copy are set.
        for (const xmlAttr* attribute = element->properties; attribute;
             attribute = attribute->next) {
          xmlSetProp(extreme, attribute->name, Bytes(text));
        }
        Instead(element, extreme);
      }
    }
    for (xmlNode* child = xmlFirstElementChild(element); child;
         child = xmlNextElementSibling(child)) {
      Damage(child);
    }
  }

 private:
  /// Reads the document with `other`, or with nothing, in place of `element`.
  void Instead(xmlNode* element, xmlNode* other) {
    // The comment holds the element's place, so that the second swap can put it back there.
    if (other == nullptr) other = xmlNewComment(Bytes("dropped"));
    xmlReplaceNode(element, other);
    Emit();
    xmlReplaceNode(other, element);
    xmlFreeNode(other);
  }

  void Emit() const {
    xmlChar* text = nullptr;
    int length = 0;
    // Works even while the root is swapped out, as an unlinked node keeps its pointer to the
    // document.
    xmlDocDumpMemoryEnc(root_->doc, &text, &length, "UTF-8");
    const std::string document(reinterpret_cast<const char*>(text), length);
    xmlFree(text);
    read_(document);
  }

  xmlNode* root_;
  const Read& read_;
};

// `value` is a node inside `root`, or `root` itself, so a change to it shows when `root` is
// written. For `{"a":1}` that gives 31 documents: 15 replacements of the root, one without `a` and
// 15 replacements of `a`.
void DamageJson(const Json::Value& root, Json::Value& value, const Read& read) {
  static const Json::Value kReplacements =
      JsonFixture(R"([null, true, "", "x", 0, -1, 2147483647, -2147483648, 4294967296, 0.5, -1e300,
                      [], [null, 1, "x", {}], {}, {"x": 1}])")
          .Value();
  Json::Value kept;
  kept.swap(value);
  for (const Json::Value& replacement : kReplacements) {
    value = replacement;
    read(Json::FastWriter().write(root));
  }
  value.swap(kept);

  if (value.isObject()) {
    // The names are a copy, so members can be removed and put back during the loop.
    for (const std::string& key : value.getMemberNames()) {
      value.removeMember(key, &kept);
      read(Json::FastWriter().write(root));
      value[key].swap(kept);
    }
  }
  for (Json::Value& inner : value) DamageJson(root, inner, read);
}

void SaveSeed(const std::string& fixture) {
  const char* folder = std::getenv("ORVANE_FIXTURE_DIR");
  if (folder == nullptr) return;
  const std::string name = std::to_string(std::hash<std::string>()(fixture));
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << fixture;
}

}  // namespace

void SurvivesDamage(const std::string& fixture, const Read& read) {
  SaveSeed(fixture);
  const Read checked = [&](const std::string& text) { EXPECT_NO_THROW(read(text)) << text; };
  checked(fixture);

  const std::size_t start = fixture.find_first_of("<{[");
  ASSERT_NE(start, std::string::npos) << "neither XML nor JSON: " << fixture;
  if (fixture[start] == '<') {
    // Leading blanks are cut off because an XML declaration must come first in a document.
    const XmlFixture document(fixture.substr(start));
    if (document.Element()) XmlDamage(document.Element(), checked).Damage(document.Element());
  } else {
    const JsonFixture document(fixture);
    DamageJson(document.Value(), document.Value(), checked);
  }
}

}  // namespace Orvane
