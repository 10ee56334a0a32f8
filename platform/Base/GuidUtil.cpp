#include "Base/GuidUtil.h"

#include <random>

#include "Base/StringUtil.h"

namespace Base::GuidUtil {

std::string Create32SearchID() {
  std::random_device random;
  return StringUtil::FormatString("%08X%08X%08X%08X", random(), random(), random(), random());
}

}  // namespace Base::GuidUtil
