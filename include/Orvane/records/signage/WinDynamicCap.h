#pragma once

// The window layouts that pages may use, for each resolution and for each type of program.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The size that a new window gets.
struct ORVANE_API DefaultSize {
  explicit DefaultSize(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int defaultWidth = 0;
  int defaultHeight = 0;
};

/// The resolution that window sizes refer to.
struct ORVANE_API BaseRes {
  explicit BaseRes(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int resWidth = 0;
  int resHeight = 0;
};

/// The material that a window may carry, in texts that are not split at commas.
struct ORVANE_API WinMaterialInfo {
  explicit WinMaterialInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  /// Compares the four texts, and not the flag.
  bool operator==(const WinMaterialInfo& other) const;

  bool present = false;
  std::string materialType;
  std::string staticMaterialType;
  std::string dynamicType;
  std::string otherType;
};

/// The number and the sizes of the windows for one kind of material.
struct ORVANE_API WinSize {
  explicit WinSize(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  WinMaterialInfo winMaterialInfo;
  int maxWinNum = 0;
  MinMaxElement width;
  MinMaxElement height;
  DefaultSize defaultSize;
};

/// The window sizes, material by material.
struct ORVANE_API WinSizeList {
  explicit WinSizeList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<WinSize> winSize;
};

/// A group of windows that may be muted.
struct ORVANE_API WinList {
  explicit WinList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;  ///< Set by the materials, and not by the size.
  AttrElement<int> size{"size"};
  std::vector<WinMaterialInfo> winMaterialInfo;
};

/// The groups of windows that may be muted.
struct ORVANE_API MuteWinList {
  explicit MuteWinList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<WinList> winList;
};

/// The windows that are possible at one resolution.
struct ORVANE_API WinCap {
  explicit WinCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  BaseRes baseRes;
  WinSizeList winSizeList;
  MuteWinList muteWinList;  ///< Never read; see the one of `WinDynamicCap`.
};

/// The possible windows, resolution by resolution.
struct ORVANE_API WinCapList {
  explicit WinCapList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<WinCap> winCap;
};

/// The windows that a page may have, and those that may be muted.
struct ORVANE_API WinDynamicCap {
  explicit WinDynamicCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetWinDynamicCapAbility(WinDynamicCap& out, unsigned int& error, int userId);

  bool present = false;
  WinCapList winCapList;
  MuteWinList muteWinList;
};

/// The limits of one type of program.
struct ORVANE_API ProgramCap {
  explicit ProgramCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  std::string programType;
  int maxPageNum = 0;
  int maxWinNum = 0;
  int maxMaterialNum = 0;
  bool isSupportTouch = false;
  WinCapList winCapList;
};

/// The limits of programs, type by type.
struct ORVANE_API ProgramCapList {
  explicit ProgramCapList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<ProgramCap> programCap;
};

/// The pages, windows and materials that each type of program may have.
struct ORVANE_API ProgramDynamicCap {
  explicit ProgramDynamicCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetProgramDynamicCapAbility(ProgramDynamicCap& out, unsigned int& error, int userId);

  bool present = false;
  ProgramCapList programCapList;
};

}  // namespace Orvane
