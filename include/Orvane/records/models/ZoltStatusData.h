#pragma once

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane {

/// A device's verdict on an operation of the Zolt protocol.
struct ORVANE_API ZoltStatusData : protocol::Model {
  explicit ZoltStatusData(cJSON* object = nullptr) { Parse(object); }

  int status = 0;
  std::string code;
  std::string errorMsg;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane
