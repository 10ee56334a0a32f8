#include "core/JsonWriter.h"

#include <json/value.h>
#include <json/writer.h>

namespace Orvane::json {

Writer Writer::operator[](const char* key) const { return Writer((*value_)[key]); }

Writer Writer::Append() const { return Writer(value_->append(Json::Value())); }

template <Scalar T>
void Writer::Assign(const T& value) const {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    *value_ =
        static_cast<std::conditional_t<std::is_signed_v<T>, Json::Int64, Json::UInt64>>(value);
  } else {
    *value_ = value;
  }
}

template void Writer::Assign(const std::string&) const;
template void Writer::Assign(const bool&) const;
template void Writer::Assign(const int&) const;
template void Writer::Assign(const unsigned int&) const;
template void Writer::Assign(const long&) const;
template void Writer::Assign(const unsigned long&) const;
template void Writer::Assign(const long long&) const;
template void Writer::Assign(const unsigned long long&) const;
template void Writer::Assign(const float&) const;
template void Writer::Assign(const double&) const;

void Writer::Assign(const char* text) const { *value_ = text; }

void Writer::Assign(const Json::Value& tree) const { *value_ = tree; }

const Writer& Writer::WriteUnlessEmpty(const char* key, const std::string& text) const {
  return WriteIf(!text.empty(), key, text);
}

const Writer& Writer::Inside(const char* key, FunctionRef<void(Writer)> write) const {
  write((*this)[key]);
  return *this;
}

const Writer& Writer::WriteEmpty(const char* key, EmptyList empty) const {
  if (empty == kOmitEmpty) return *this;
  return Write(key, Json::Value(empty == kEmptyAsArray ? Json::arrayValue : Json::nullValue));
}

std::string ToText(const Json::Value& tree) {
  Json::StreamWriterBuilder builder;
  builder["emitUTF8"] = true;
  return Json::writeString(builder, tree) + '\n';
}

std::string WriteDocument(RootWriter write) { return ToText(WriteValue(write)); }

Json::Value WriteValue(RootWriter write) {
  Json::Value root;
  write(Writer(root));
  return root;
}

}  // namespace Orvane::json
