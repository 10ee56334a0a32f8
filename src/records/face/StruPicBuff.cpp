#include "Orvane/records/face/StruPicBuff.h"

#include <algorithm>
#include <utility>

namespace Orvane {

StruPicBuff::StruPicBuff(const StruPicBuff& other) {
  if (other.buffer == nullptr) return;
  buffer = new char[other.length];
  length = other.length;
  std::copy_n(other.buffer, length, buffer);
}

StruPicBuff::StruPicBuff(StruPicBuff&& other) noexcept
    : buffer(std::exchange(other.buffer, nullptr)), length(std::exchange(other.length, 0)) {}

StruPicBuff& StruPicBuff::operator=(StruPicBuff other) noexcept {
  std::swap(buffer, other.buffer);
  std::swap(length, other.length);
  return *this;
}

StruPicBuff::~StruPicBuff() { delete[] buffer; }

}  // namespace Orvane
