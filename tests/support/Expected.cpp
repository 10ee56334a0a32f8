/*
 * Builds the root attributes that tests expect in request bodies, and prints ranges readably when
 * a comparison fails.
 */
#include "support/Expected.h"

#include <ostream>

#include "core/BuildSettings.h"

namespace Orvane {

std::string VersionThenNamespace(std::string_view schema) {
  return std::string(R"(version="2.0" xmlns=")") + std::string(schema) + '"';
}

std::string NamespaceThenVersion() {
  return std::string("xmlns=\"") + kSchemaNamespace + R"(" version="2.0")";
}

// GoogleTest finds this by the argument's namespace. A present range of 1 to 5 with default 3
// prints as `1..5 default 3`.
void PrintTo(const MinMaxElement& range, std::ostream* out) {
  *out << (range.present ? "" : "absent ") << range.min << ".." << range.max;
  if (range.hasDefault) *out << " default " << range.defaultValue;
}

void PrintTo(const MinMaxPropElement& range, std::ostream* out) {
  *out << (range.present ? "" : "absent ") << range.min << ".." << range.max;
}

}  // namespace Orvane
