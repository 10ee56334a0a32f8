/*
 * Gathers yes/no features into plain flags beside a `JsonStatus`; the only way in is a text, which
 * the constructor hands straight to `Parse`.
 */
#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// How an information-release device can manage its terminals.
struct ORVANE_API TerminalManagerCapability {
  explicit TerminalManagerCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  // Testing this tells nothing about whether a text was read, and a false flag below may just be
  // its starting value.
  bool present = false;  ///< Never set.
  JsonStatus status;
  bool isSupportPlayInfoDelete = false;
  bool isSupportResolution = false;
  bool isSupportBatchUpgradeProgress = false;
  bool isSupportBatchProgress = false;
  bool isSupportTerminalBatchAdbDebug = false;
  bool isSupportBindIPC = false;
  bool isSupportTerminalntpServers = false;
  bool isSupportReleaseInfoEncrypt = false;
  bool isSupportSignInInterface = false;
  bool isSupportShowMode = false;
  bool isSupportCamera = false;
  bool isSupportScreenDirection = false;
  bool isSupportLockScreen = false;
  bool isSupportVELKKey = false;
};

}  // namespace Orvane
