#include "Orvane/core/Elements.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

// Bounds are converted as unsigned, so that "-1" and "4294967295" both arrive as -1.

bool ReadBound(const xmlNode* element, int& bound) {
  const std::string text = GetNodeString(element);
  if (!text.empty()) bound = static_cast<int>(StringTo<unsigned int>(text));
  return !text.empty();
}

bool ReadBound(const xmlNode* element, const char* attribute, int& bound) {
  unsigned int number = 0;
  const bool given = xml::ReadAttribute(element, attribute, number);
  if (given) bound = static_cast<int>(number);
  return given;
}

/// Reads the attributes min and max, and tells whether both were given.
bool ReadBounds(const xmlNode* element, int& min, int& max) {
  const bool hasMin = ReadBound(element, "min", min);
  const bool hasMax = ReadBound(element, "max", max);
  return hasMin && hasMax;
}

xmlNode* After(xmlNode* node) { return node == nullptr ? nullptr : node->next; }

}  // namespace

void MinMaxElement::Parse(xmlNode* first) {
  ReadToEnd([&] {
    xml::Cursor cursor = xml::Siblings(first);
    const bool hasMin = ReadBound(cursor.Take("Min"), min);
    const bool hasMax = ReadBound(cursor.Take("Max"), max);
    if (!hasMin || !hasMax) return;
    hasDefault |= ReadBound(cursor.Take("Default"), defaultValue);
    present = true;
  });
}

void MinMaxElement::ParseProp(xmlNode* element) {
  present |= ReadBounds(element, min, max) && (min != 0 || max != 0);
}

void RangeElement::Parse(xmlNode* first) {
  ReadToEnd([&] {
    xml::Siblings(first).Split("Range", range);
    if (range.empty()) return;
    present = true;
    if (xml::Is(first, "Default")) hasDefault |= ReadBound(first, defaultValue);
  });
}

void MinMaxOrRangeElement::Parse(xmlNode* first) {
  minMax.Parse(first);
  if (minMax.present) {
    first = After(After(first));
    if (xml::Is(first, "Default")) first = first->next;
  }
  range.Parse(first);
  present |= minMax.present || range.present;
}

void MinMaxPropElement::Parse(xmlNode* element) { present |= ReadBounds(element, min, max); }

template <class T>
void ValueElement<T>::Parse(xmlNode* element) {
  ReadToEnd([&] {
    const std::string text = GetNodeString(element);
    if (text.empty()) return;
    value = StringTo<T>(text);
    has = true;
  });
}

template void ValueElement<std::string>::Parse(xmlNode*);
template void ValueElement<bool>::Parse(xmlNode*);
template void ValueElement<int>::Parse(xmlNode*);

template <class T>
void AttrElement<T>::ParseProp(xmlNode* element) {
  has |= xml::ReadAttribute(element, name.c_str(), value);
}

template void AttrElement<int>::ParseProp(xmlNode*);
template void AttrElement<long long>::ParseProp(xmlNode*);

void RectCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("xCoordinate", xCoordinate)
      .Read("yCoordinate", yCoordinate)
      .Read("width", width)
      .Read("height", height);
}

}  // namespace Orvane
