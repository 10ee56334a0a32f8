#pragma once

#include <cstdint>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A downloaded picture, which owns its bytes.
struct ORVANE_API StruPicBuff {
  StruPicBuff() = default;
  StruPicBuff(const StruPicBuff& other);
  StruPicBuff(StruPicBuff&& other) noexcept;
  StruPicBuff& operator=(StruPicBuff other) noexcept;
  ~StruPicBuff();

  char* buffer = nullptr;    ///< From `new[]`: the picture and then one zero byte.
  std::uint32_t length = 0;  ///< With the zero byte.
};

}  // namespace Orvane
