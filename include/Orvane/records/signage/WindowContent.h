#pragma once

// What pages, their widgets and inserted messages are made of.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The ranges of a rectangle's place and size.
struct ORVANE_API Position {
  explicit Position(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement positionX;
  MinMaxElement positionY;
  MinMaxElement height;
  MinMaxElement width;
};

/// A colour that can be set.
struct ORVANE_API RGBValueColor {
  explicit RGBValueColor(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int rgb = 0;
};

/// An icon.
struct ORVANE_API IConCap {
  explicit IConCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<bool> enabled;
  OptElement<std::string> type;
  Position position;
};

/// A text label.
struct ORVANE_API LabelCap {
  explicit LabelCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<bool> enabled;  ///< Never read from a document.
  MinMaxElement fontSize;
  RGBValueColor fontColor;
  RGBValueColor backColor;
  Position position;
};

/// The types of material that a window can play.
struct ORVANE_API WinMaterialInfoOpt {
  explicit WinMaterialInfoOpt(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> staticMaterialType;
  OptElement<std::string> dynamicType;
  OptElement<std::string> otherType;
  std::vector<std::string> allTypes;  ///< The three `opt` lists, one after the other.
};

/// What a touch on a window can do.
struct ORVANE_API TouchProperty {
  explicit TouchProperty(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> windType;
  OptElement<std::string> hyperlinkType;
  ValueElement<int> windowId;
  ValueElement<int> pageId;
};

/// The ways in which a text can scroll.
struct ORVANE_API MarqueeInfo {
  explicit MarqueeInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> scrollType;
  OptElement<std::string> scrollDeriction;
  MinMaxElement scrollSpeed;
};

/// How long an item can play.
struct ORVANE_API PlayDuration {
  explicit PlayDuration(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> durationType;
  MinMaxElement duration;
};

/// The look and movement that a text can have.
struct ORVANE_API CharactersEffect {
  explicit CharactersEffect(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement fontSize;
  RGBValueColor fontColor;
  RGBValueColor backColor;
  MinMaxElement backTransparent;
  ValueElement<bool> subtitlesEnabled;
  OptElement<std::string> scrollDirection;
  MinMaxElement scrollSpeed;
};

/// One of the items that a window plays in turn.
struct ORVANE_API PlayItem {
  explicit PlayItem(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  ValueElement<int> id;
  ValueElement<int> materialNo;
  ValueElement<int> inputChannel;
  OptElement<std::string> playEffect;
  MarqueeInfo marqueeInfo;
  PlayDuration playDuration;
  CharactersEffect charactersEffect;
  OptElement<std::string> switchEffect;
  MinMaxElement pageTime;
  MinMaxElement scrollSpeed;
};

/// How many items a window can play, and what each may be.
struct ORVANE_API PlayItemList {
  explicit PlayItemList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> size{"size"};
  PlayItem playItem;
};

/// The text attributes of a window.
struct ORVANE_API CharactersAttribute {
  /// Reads a text whose root is the element "CharactersAttribute".
  explicit CharactersAttribute(const std::string& text = "");
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement fontSize;
  RGBValueColor fontColor;
  OptElement<std::string> characterStyle;
  RGBValueColor backColor;
  MinMaxElement backTransparent;
  OptElement<std::string> alignType;
  OptElement<std::string> verticaAlignType;
  AttrElement<int> characterContent{"max"};
};

}  // namespace Orvane
