#include "Orvane/records/network/CMacCompanyHelper.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/Log.h"
#include "records/network/MacVendors.h"

namespace Orvane {
namespace {

const char* VendorOf(std::string_view digits) {
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdef") != digits.npos) return "";
  std::uint32_t prefix = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), prefix, 16);

  const auto entries = std::ranges::equal_range(
      kMacEntries, prefix, {}, [](MacEntry entry) -> std::uint32_t { return entry.prefix; });
  return entries.empty() ? "" : kMacVendors[entries.front().vendor];
}

}  // namespace

std::string CMacCompanyHelper::getCompanyNameByMAc(const std::string& prefix) const {
  const char* vendor = VendorOf(prefix);
  LogInfo(FormatString("CMacCompanyHelper::getCompanyNameByMAc: strCompanyName [%s]", vendor));
  return vendor;
}

}  // namespace Orvane
