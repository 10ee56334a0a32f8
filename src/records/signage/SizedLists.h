#pragma once

// A capability document describes a list by the attribute "size" and by one entry that stands for
// all, so these readers look at the first entry only.

#include "core/XmlReader.h"

namespace Orvane::signage {

/// A list of records, which is present through its size or its entry.
template <class Entry, class List>
void ReadSizedList(xmlNode* element, const char* entryName, Entry& entry, List& out) {
  out.size.ParseProp(element);
  out.present |= out.size.has;
  xml::Children(element, out.present).Read(entryName, entry);
}

/// A list of numbers. Its entry alone decides whether it is present; without one, its size does.
template <class List>
void ReadNumberList(xmlNode* element, const char* entryName, ValueElement<int>& number, List& out) {
  if (element == nullptr) return;
  out.size.ParseProp(element);
  bool hasEntry = false;
  xml::Children(element).Read(entryName, number).NoteFound(hasEntry);
  out.present = hasEntry ? number.has : out.size.has;
}

}  // namespace Orvane::signage
