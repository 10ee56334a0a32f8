#include "records/ai/ModelLabel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/JsonReader.h"

namespace Orvane {
namespace {

/// Far beyond any real tree, and far within any stack.
constexpr int kMaxGroupDepth = 64;

struct Piece {
  std::string text;
  bool last = false;  ///< No blank follows it.
};

/// Takes the text before the next blank, which may be empty, and that blank.
Piece TakePiece(std::string_view& rest) {
  const std::size_t length = std::min(rest.find(' '), rest.size());
  Piece piece{std::string(rest.substr(0, length)), length == rest.size()};
  rest.remove_prefix(piece.last ? length : length + 1);
  return piece;
}

/// `TakePiece` after any blanks.
Piece TakeToken(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return TakePiece(rest);
}

/// True for the empty text too.
bool IsDigitText(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int ValueOf(std::string_view digits) {
  int value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
    json::Stop();
  }
  return value;
}

/// The way to an item of a tree, as blank-separated ids and names.
struct Path {
  std::string ids;
  std::string names;
};

/// The path of a leaf as seen from the item above its group, which every such leaf repeats.
Path Below(const Path& item, const Path& leaf) {
  json::Charge(item.ids.size() + item.names.size() + leaf.ids.size() + leaf.names.size());
  return {item.ids + ' ' + leaf.ids, item.names + ' ' + leaf.names};
}

/// Whether a count and the first id of a group stand at `index`.
bool GroupStartsAt(std::size_t index, const std::vector<std::string>& tokens) {
  return index + 1 < tokens.size() && IsDigitText(tokens[index]) && IsDigitText(tokens[index + 1]);
}

/// The leaves of a group of `count` items. `index` moves from the group's first id to its last
/// token, or out of the tokens when they end before the group does.
std::vector<Path> ReadLabelGroup(std::size_t& index, const std::vector<std::string>& tokens,
                                 int count, int depth = 1) {
  if (depth > kMaxGroupDepth) json::Stop();
  std::vector<Path> leaves;
  std::optional<Path> held;  // The last item, which is a leaf unless a group follows it.
  std::string number;        // An id if a name follows it, a count if another number does.
  // The value of `number`, converted once: without an item it stays the count of group after group.
  int nestedCount = 0;
  bool counted = false;
  for (; index < tokens.size(); ++index) {
    const std::string& token = tokens[index];
    if (number.empty()) {
      if (IsDigitText(token)) number = token;
      counted = false;
    } else if (IsDigitText(token)) {
      if (!counted) {
        nestedCount = ValueOf(number);
        counted = true;
      }
      const std::vector<Path> nested = ReadLabelGroup(index, tokens, nestedCount, depth + 1);
      if (!held || nested.empty()) continue;
      for (const Path& leaf : nested) leaves.push_back(Below(*held, leaf));
      held.reset();
      number.clear();
      if (count == 0) break;
    } else {
      if (held) leaves.push_back(std::move(*held));
      held = Path{number, token};
      number.clear();
      if (--count == 0 && !GroupStartsAt(index + 1, tokens)) break;
    }
  }
  if (held) leaves.push_back(std::move(*held));
  return leaves;
}

void ParseNumberedLabel(std::string_view label, LabelTable& titles, LabelAttributes& attributes) {
  std::vector<std::string> tokens;
  for (Piece token = TakeToken(label); !token.text.empty(); token = TakeToken(label)) {
    tokens.push_back(std::move(token.text));
  }
  titles.clear();
  attributes.clear();
  if (tokens.size() < 2) return;
  titles.emplace(tokens[0], tokens[1]);

  const auto set = [&](const Path& leaf) { attributes[leaf.ids] = {{leaf.ids, leaf.names}}; };
  for (std::size_t index = 2; index + 1 < tokens.size(); ++index) {
    if (!IsDigitText(tokens[index])) continue;
    const std::string& number = tokens[index++];
    if (IsDigitText(tokens[index])) {
      std::ranges::for_each(ReadLabelGroup(index, tokens, ValueOf(number)), set);
    } else {
      set({number, tokens[index]});
    }
  }
}

/// The pairs of a label, or nothing when a number in place of a value shows it to be a tree.
std::optional<LabelTable> ReadPairs(std::string_view rest) {
  LabelTable pairs;
  while (!rest.empty()) {
    const Piece key = TakeToken(rest);
    if (key.last) {
      if (!key.text.empty()) pairs.emplace("", key.text);
      break;
    }
    const Piece value = TakePiece(rest);
    if (!value.last && IsDigitText(value.text)) return std::nullopt;
    if (!value.text.empty()) pairs.emplace(key.text, value.text);
  }
  return pairs;
}

}  // namespace

bool ParseModelLabel(std::string_view label, LabelTable& titles, LabelAttributes& attributes) {
  std::string_view rest = label;
  const Piece name = TakeToken(rest);
  if (name.last) {
    titles.emplace("", name.text);
    return true;
  }
  const Piece title = TakePiece(rest);
  titles.emplace(name.text, title.text);
  if (title.last || title.text.empty()) return true;

  const Piece count = TakePiece(rest);
  if (count.last && !count.text.empty()) {
    // A label without values is its own only value.
    const bool none = IsDigitText(count.text) && ValueOf(count.text) == 0;
    attributes.emplace(name.text,
                       none ? LabelTable{{count.text, title.text}} : LabelTable{{"", count.text}});
    return true;
  }
  if (std::optional<LabelTable> pairs = ReadPairs(rest)) {
    attributes.emplace(name.text, std::move(*pairs));
    return true;
  }
  ParseNumberedLabel(label, titles, attributes);
  return false;
}

}  // namespace Orvane
