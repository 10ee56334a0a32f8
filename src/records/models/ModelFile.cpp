#include "Orvane/records/models/ModelFile.h"

#include "core/Members.h"

namespace Orvane::DynamicCapability::GetModelFile {

void FilePathTypeData::ListMembers(protocol::Members& members) {
  members.Add("filePathType", filePathType).Add("filePath", filePath);
}

void FilePathData::ListMembers(protocol::Members& members) { members.Add("filePath", filePath); }

}  // namespace Orvane::DynamicCapability::GetModelFile
