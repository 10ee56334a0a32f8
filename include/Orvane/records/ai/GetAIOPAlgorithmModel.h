#pragma once

#include <map>
#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// What a model recognises, and the labels that it gives.
struct ORVANE_API AIOPDescription {
  using Table = std::map<std::string, std::string>;

  std::string modelId;
  int type = 0;
  int highResolution = 0;
  bool nestedLabels = false;  ///< A label had values with sub-values.
  Table labelTitles;          ///< By the name of the label.
  /// By the name of a label, its values. For a nested label, by each leaf's path of ids ("0 1"), a
  /// table from that path to the path of names ("red light").
  std::map<std::string, Table> labelAttributes;
};

/// An installed model, or an algorithm package.
struct ORVANE_API AIOPAlgorithmModel {
  std::string MPID;
  std::string MPName;
  int status = 0;
  std::vector<int> engine;
  std::vector<AIOPDescription> description;
  std::string algorithmID;
  std::string name;
  std::string targetType;
  std::string descriptionURL;
  std::string reservedText;
  std::string analysisSourceType;
  std::string packageType;
  std::string versions;
  int modelCategory = 10;  ///< Follows from the types of the descriptions; 10 when none decides.
  bool hasAlgSortingParams = false;
  int reservedValue1 = -1;
  int reservedValue2 = -1;
};

/// A fast model and a precise one that work together.
struct ORVANE_API AIOPCoordinationModel {
  std::string MPID;
  std::string MPName;
  std::string MPVersion;
  std::string performanceMPID;
  std::string superPrecisionMPID;
  int applicationMode = -1;
};

/// The models that are installed on the AI open platform of a device.
struct ORVANE_API GetAIOPAlgorithmModel {
  explicit GetAIOPAlgorithmModel(const std::string& text = "") { Parse(text); }
  /// Reads the model management document.
  void Parse(const std::string& text);
  /// Reads a list of algorithm packages, and keeps those of the AI open platform.
  void ParseAlgorithm(const std::string& text);
  /// Appends the descriptions in a package's description document to `out`.
  void ParseDescription(const std::string& text, std::vector<AIOPDescription>& out);

  JsonStatus jsonStatus;
  std::vector<AIOPAlgorithmModel> algorithmModels;
  std::vector<AIOPCoordinationModel> coordinationModels;
};

}  // namespace Orvane
