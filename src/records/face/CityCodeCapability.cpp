#include "Orvane/records/face/CityCodeCapability.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void AddNames(json::Reader list, const char* codeKey, const char* nameKey,
              std::map<std::string, std::string>& names) {
  list.VisitItems([&](json::Reader item) {
    names.insert_or_assign(item[codeKey].As<std::string>(), item[nameKey].As<std::string>());
  });
}

void AddProvince(json::Reader item, std::map<std::string, CityCodeProvince>& provinces) {
  std::string code;
  CityCodeProvince province;
  item.Read("provinceCode", code).Read("provinceName", province.provinceName);
  AddNames(item["Cities"], "cityCode", "cityName", province.cities);
  provinces.insert_or_assign(std::move(code), std::move(province));
}

}  // namespace

void CityCodeCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.With(json::kIfPresent).Read("version", version).Read("releaseDate", releaseDate);
    root["CityCode"].VisitEach(
        "Provinces", [&](json::Reader province) { AddProvince(province, provinces); },
        json::kSkipNull);
    AddNames(root["OldCityCode"], "code", "name", oldCityCodes);
    present = true;
  });
}

}  // namespace Orvane
