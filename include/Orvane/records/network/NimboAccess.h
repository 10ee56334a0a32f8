#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What a device's connection to the cloud service offers.
struct ORVANE_API NimboAccessCap {
  explicit NimboAccessCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int streamEncryptionPasswordMin = 0;
  int streamEncryptionPasswordMax = 0;
  bool streamEncrypteEnabled = false;
  bool isSupportUserTokenUpdate = false;
  bool isSupportNIMBOQRCode = false;
  bool physicalAccessUserToken = false;
  std::vector<int> physicalAccessVerification;
};

/// How a device is connected to the cloud service.
struct ORVANE_API NimboAccessConfig {
  explicit NimboAccessConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool streamEncrypteEnabled = true;  ///< Unless the device says otherwise.
  std::string bindStatus;
  std::string streamEncryptionPassword;
};

/// A request to change a device's connection to the cloud service.
struct ORVANE_API NimboAccessConfigParam {
  std::string MakeXmlStr() const;

  bool enabled = false;
  bool streamEncrypteEnabled = false;
  std::string streamEncryptionPassword;
};

}  // namespace Orvane
