// The first two bytes of an input choose a public header; the rest is a document for its readers.

#include <json/reader.h>
#include <libxml/parser.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/simplelayout.h>

#include <cstdint>

#include "Input.h"

namespace Orvane::fuzz {
namespace {

// Caps each list of starting points, counting the null or root that comes first, so that a large
// input can't multiply the readers' work.
constexpr std::size_t kMostNodes = 24;

}  // namespace

const std::vector<xmlNode*>& Input::Nodes() {
  if (!nodes_.empty()) return nodes_;
  // Null comes first, so that readers also meet a missing node; it also marks the list as built,
  // even when the parse fails.
  nodes_.push_back(nullptr);
  // A client that parses a document itself answers for the entities that it lets in.
  if (text_.find("<!DOCTYPE") != std::string::npos) return nodes_;
  xml_.reset(xmlReadMemory(
                 text_.data(), static_cast<int>(text_.size()), nullptr, "UTF-8",
                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC),
             xmlFreeDoc);
  if (xml_ && xml_->intSubset == nullptr) nodes_.push_back(xmlDocGetRootElement(xml_.get()));
  // Breadth first, from index 1 to skip the null. The list grows while it is walked, hence an
  // index and not an iterator.
  for (std::size_t next = 1; next < nodes_.size(); ++next) {
    for (xmlNode* child = nodes_[next]->children; child && nodes_.size() < kMostNodes;
         child = child->next) {
      // A first child is kept whatever its type, so a reader may be started at a text node; later
      // siblings count only if they are elements.
      if (child->prev == nullptr || child->type == XML_ELEMENT_NODE) nodes_.push_back(child);
    }
  }
  return nodes_;
}

const std::vector<Json::Value*>& Input::Values() {
  if (!values_.empty()) return values_;
  try {
    Json::Reader().parse(text_, json_, false);
  } catch (const Json::Exception&) {
    json_ = {};
  }
  values_.push_back(&json_);
  for (std::size_t next = 0; next < values_.size(); ++next) {
    for (Json::Value& inner : *values_[next]) {
      // Size is 0 for scalars and empty containers, so only arrays and objects with content are
      // added.
      if (values_.size() < kMostNodes && inner.size() != 0) values_.push_back(&inner);
    }
  }
  return values_;
}

const std::vector<cJSON*>& Input::Items() {
  if (!items_.empty()) return items_;
  cjson_.reset(cJSON_Parse(text_.c_str()), cJSON_Delete);
  // Null when the text doesn't parse; readers then get that one null item and the loop is skipped.
  items_.push_back(cjson_.get());
  for (std::size_t next = 0; cjson_ && next < items_.size(); ++next) {
    for (cJSON* inner = items_[next]->child; inner && items_.size() < kMostNodes;
         inner = inner->next) {
      if (inner->child != nullptr) items_.push_back(inner);
    }
  }
  return items_;
}

}  // namespace Orvane::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An appender that is never reached keeps error lines off stderr.
  const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
  root->addAppender(
      std::make_shared<log4cxx::ConsoleAppender>(std::make_shared<log4cxx::SimpleLayout>()));
  root->setLevel(log4cxx::Level::getOff());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Too short to choose a group; -1 tells libFuzzer to leave the input out of its corpus.
  if (size < 2) return -1;
  const auto groups = Orvane::fuzz::Groups();
  Orvane::fuzz::Input input(std::string(data + 2, data + size));
  // Low byte first: bytes 5 and 1 give 5 + 256 = 261, which among 100 groups would pick index 61.
  groups[(data[0] | data[1] << 8) % groups.size()](input);
  return 0;
}
