#pragma once

// The body of every request that names a set of an alarm host's sub-systems.

#include <string>
#include <vector>

#include "core/JsonWriter.h"

namespace Orvane {

template <class T, json::WriterOf<T> Function>
std::string SubSysListBody(const std::vector<T>& subSystems, const Function& write) {
  return json::WriteDocument(
      [&](json::Writer root) { root.Each("SubSysList", "SubSys", subSystems, write); });
}

inline std::string SubSysListBody(const std::vector<int>& ids) {
  return SubSysListBody(ids, [](json::Writer out, int id) { out.Write("id", id); });
}

}  // namespace Orvane
