#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Whether a device can check a verification code.
struct ORVANE_API VerificationCodeModification {
  explicit VerificationCodeModification(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool isSupportVerificationCodeCheck = false;
};

/// The streams that a device can adapt to the network.
struct ORVANE_API Adaption {
  explicit Adaption(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<int> streamType;
  bool isSupportPlayback = false;
};

/// What a device's networking offers.
struct ORVANE_API NetworkCap {
  explicit NetworkCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool getNetworkCapCapability(NetworkCap& out, unsigned int& error, int userId);

  /// Keeps `ability` for the life of the process under two texts of the client's choosing, unless
  /// one is kept there already. True either way.
  static bool saveAdaptionAbility(const Adaption& ability, const std::string& first,
                                  const std::string& second);
  /// False, with `ability` unchanged, when none is kept under those texts.
  static bool getAdaptionAbility(Adaption& ability, const std::string& first,
                                 const std::string& second);

  bool present = false;
  VerificationCodeModification verificationCodeModification;
  Adaption adaption;
  bool isSupportPOEConfiguration = false;
};

}  // namespace Orvane
