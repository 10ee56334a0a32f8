/*
 * Defines three independent records of the same build: four numeric limits that start at 0, then
 * the conditions that a search can use. Each has its own `Parse` for a text or an XML node, and
 * its constructor calls the text form, so even a default-constructed record has been through it
 * once. The static getters take the caller's record as `out`. No base class ties the types
 * together, so a change to the common limits has to be repeated in each.
 */
#pragma once

// How the materials, programs and terminals of a publishing server may be searched.

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The limits and conditions of a search for materials.
struct ORVANE_API MaterialSearchAbility {
  explicit MaterialSearchAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  // `Parse(nullptr)` selects this overload, because a pointer conversion ranks above building a
  // std::string.
  void Parse(xmlNode* element);

  static bool GetMaterialSearchAbility(MaterialSearchAbility& out, unsigned int& error, int userId);

  bool present = false;
  int maxTimeSpansNum = 0;
  int maxMatchResults = 0;
  int maxSearchTimeout = 0;
  int maxConcurrentSearches = 0;
  OptElement<std::string> approveState;
  OptElement<std::string> materialType;
  OptElement<std::string> staticMaterialType;
  OptElement<std::string> dynamicMaterialType;
  OptElement<std::string> realStreamType;
  OptElement<std::string> shareProperty;
  // A wrapped string, although the name reads like a flag; the conditions of this record cannot be
  // tested as plain bools.
  OptElement<std::string> isSupportUploader;
  OptElement<std::string> isSupportMaterialName;
  OptElement<std::string> isSupportMaterialNameLike;
  OptElement<std::string> isSupportMaterialRemarksLike;
  OptElement<std::string> isSupportOrgName;
  OptElement<std::string> isSupportSubOrg;
  OptElement<std::string> isSupportSort;
  OptElement<std::string> isSupportKeyword;
  OptElement<std::string> generalDataType;
  OptElement<std::string> streamDataType;
};

/// The limits and conditions of a search for programs.
struct ORVANE_API ProgramSearchAbility {
  explicit ProgramSearchAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetProgramSearchAbility(ProgramSearchAbility& out, unsigned int& error, int userId);

  bool present = false;
  int maxTimeSpansNum = 0;
  int maxMatchResults = 0;
  int maxSearchTimeout = 0;
  int maxConcurrentSearches = 0;
  OptElement<std::string> approveState;
  OptElement<std::string> shareProperty;
  // A plain bool here, while the member of the same name in `MaterialSearchAbility` is a wrapped
  // string, so code cannot handle the two alike.
  bool isSupportUploader = false;
  bool isSupportResolution = false;
  bool isSptSearchByID = false;
};

/// The limits and conditions of a search for terminals.
struct ORVANE_API TerminalSearchAbility {
  explicit TerminalSearchAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetTerminalSearchAbility(TerminalSearchAbility& out, unsigned int& error, int userId);

  bool present = false;
  int maxTimeSpansNum = 0;
  int maxMatchResults = 0;
  int maxSearchTimeout = 0;
  int maxConcurrentSearches = 0;
  // The conditions from here on are wrapped strings again, as in the material search.
  OptElement<std::string> isSupportTerminalName;
  OptElement<std::string> isSupportTerminalNameLike;
  OptElement<std::string> isSupportTerminalRemarks;
  OptElement<std::string> isSupportOrgName;
  OptElement<std::string> isSupportSoftwareVersion;
  OptElement<std::string> onlineState;
  OptElement<std::string> publishState;
  OptElement<std::string> insertState;
  OptElement<std::string> playState;
  OptElement<std::string> terminalType;
  OptElement<std::string> isSupportSubOrg;
  OptElement<std::string> isSupportSort;
  OptElement<std::string> isSupportKeyword;
};

}  // namespace Orvane
