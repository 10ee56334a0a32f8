#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Names the maker of a network device. The table is compiled in, so an object costs nothing and
/// any number of threads may share one.
class ORVANE_API CMacCompanyHelper {
 public:
  /// Does nothing: the table is always ready.
  void initialTable() {}

  /// The maker's short name for the first three bytes of a MAC address, written as six lower-case
  /// hexadecimal digits. Empty for an unknown prefix and for any other spelling.
  std::string getCompanyNameByMAc(const std::string& prefix) const;
};

}  // namespace Orvane
