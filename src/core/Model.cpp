#include "Orvane/core/Model.h"

#include <cjson/cJSON.h>

#include "core/Members.h"
#include "core/Reading.h"

namespace protocol {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Like cJSON's own lookup, in any letter case, but faster and whatever the locale.
bool HasName(const cJSON& item, std::string_view name) {
  const char* text = item.string;
  if (text == nullptr) return false;
  for (const char c : name) {
    if (*text != c && Lower(*text) != Lower(c)) return false;
    ++text;
  }
  return *text == '\0';
}

/// Hands `item` to `parent`, or frees it where it cannot be attached.
void AddOrFree(cJSON* parent, const char* key, cJSON* item) {
  if (cJSON_AddItemToObject(parent, key, item) == 0) cJSON_Delete(item);
}

}  // namespace

std::string ItemString(const cJSON* item) {
  return item == nullptr || item->valuestring == nullptr ? "" : item->valuestring;
}

void Model::Parse(cJSON* object) { ReadMembers(object); }

bool Model::ReadMembers(cJSON* object) {
  if (object == nullptr) return false;
  Members members(object, this);
  Orvane::ReadToEnd([&] { ListMembers(members); });
  return members.gotValue_;
}

cJSON* Model::CJSONPtr() const {
  Members members(cJSON_CreateObject(), nullptr);
  // One list serves both directions; writing only looks at the members.
  if (members.object_ != nullptr) const_cast<Model*>(this)->ListMembers(members);
  return members.object_;
}

Members& Members::Inside(const char* key, Orvane::FunctionRef<void(Members&)> list) {
  Members inner(IsWriting() ? cJSON_CreateObject() : Find(key), reading_);
  if (inner.object_ == nullptr) return *this;
  list(inner);
  if (IsWriting()) Attach(key, inner.object_);
  gotValue_ = gotValue_ || inner.gotValue_;
  return *this;
}

cJSON* Members::Find(const char* key) {
  const std::string_view name = key;
  cJSON* item = object_->child;
  while (item != nullptr && !HasName(*item, name)) item = item->next;
  if (item != nullptr) reading_->parsedKeys.emplace(name);
  return item;
}

std::size_t Members::CountItems(const cJSON* list) { return cJSON_GetArraySize(list); }

void Members::VisitItems(const cJSON* list, Orvane::FunctionRef<void(cJSON*)> visit) {
  // Walked by its links: fetching each item by index would be quadratic.
  for (cJSON* item = list ? list->child : nullptr; item != nullptr; item = item->next) {
    visit(item);
    gotValue_ = true;
  }
}

// A true that was built rather than parsed has no integer value, so its type is asked too.
void Members::FromItem(cJSON* item, int& number) {
  number = cJSON_IsTrue(item) ? 1 : item->valueint;
}

void Members::FromItem(cJSON* item, bool& flag) {
  flag = cJSON_IsTrue(item) || item->valueint == 1;
}

void Members::FromItem(cJSON* item, float& number) {
  number = static_cast<float>(item->valuedouble);
}

void Members::FromItem(cJSON* item, double& number) { number = item->valuedouble; }

void Members::FromItem(cJSON* item, std::string& text) { text = ItemString(item); }

void Members::FromItem(cJSON* item, IJSONStruct& model) { model.Parse(item); }

void Members::Attach(const char* key, cJSON* item) { AddOrFree(object_, key, item); }

void Members::AttachArray(const char* key, std::size_t size,
                          Orvane::FunctionRef<cJSON*(std::size_t)> item) {
  cJSON* array = cJSON_CreateArray();
  if (array == nullptr) return;
  for (std::size_t index = 0; index < size; ++index) AddOrFree(array, "", item(index));
  Attach(key, array);
}

cJSON* Members::ToItem(int number) { return cJSON_CreateNumber(number); }

cJSON* Members::ToItem(double number) { return cJSON_CreateNumber(number); }

cJSON* Members::ToItem(bool flag) { return cJSON_CreateBool(flag ? 1 : 0); }

cJSON* Members::ToItem(const std::string& text) { return cJSON_CreateString(text.c_str()); }

cJSON* Members::ToItem(const IJSONStruct& model) { return model.CJSONPtr(); }

}  // namespace protocol
