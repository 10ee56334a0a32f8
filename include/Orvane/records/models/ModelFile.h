#pragma once

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane::DynamicCapability::GetModelFile {

/// The path of a model file, with the kind of path.
struct ORVANE_API FilePathTypeData : protocol::Model {
  explicit FilePathTypeData(cJSON* object = nullptr) { Parse(object); }

  std::string filePathType;
  std::string filePath;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The path of a model file.
struct ORVANE_API FilePathData : protocol::Model {
  explicit FilePathData(cJSON* object = nullptr) { Parse(object); }

  std::string filePath;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::DynamicCapability::GetModelFile
