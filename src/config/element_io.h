#pragma once
// The vocabulary of writing and reading one configuration element, shared
// by the frames and by the hooks of entries with their own code. Header
// only, so a tab's hooks need no link to the configuration layer.
//
// Reading follows the document rules the configuration files were made
// with: a missing attribute is no value, distinct from a present, empty
// one; the element text is the text of the element's only child when that
// is a text or CDATA node, no value without children (or with an empty
// text), and an error for several children or a child of another kind.
// Every conversion of no value is an error, except the switch comparison.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/gbk.h"
#include "form/ui.h"

namespace kelm::config {

// A value of an element that cannot be read; ends that element.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- Value texts ----------------------------------------------------------

inline const char* BoolText(bool value) { return value ? "true" : "false"; }

// An optional "+" or "-" and decimal digits, fitting 32 bits; nothing else.
inline std::optional<std::int32_t> ParseInt32(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "#0.###" with "." whatever the locale: at most three decimals, no
// trailing zeros, no separator without decimals.
inline std::string FormatConfigFloat(float value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, 3);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// A decimal number with "." whatever the locale; nothing when the text is
// no finite number.
inline std::optional<float> ParseConfigFloat(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A text as it comes back from the program's 8-bit text: characters that
// GBK lacks become "?".
inline std::string Through8Bit(std::string_view text) { return Utf8FromGbk(GbkFromUtf8(text)); }

// ---- Writing --------------------------------------------------------------

// An element of the document being written.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in writing order
  std::optional<std::string> text;
  // In the order they were added. Each went in as the first child, so the
  // document lists them from the last added to the first.
  std::vector<std::unique_ptr<XmlElement>> children;
};

class ElementWriter {
 public:
  ElementWriter(XmlElement& element, Ui* ui) : element_(&element), ui_(ui) {}

  // Replaces the value of an attribute already set, in its place.
  void SetAttr(std::string_view name, std::string_view value) {
    for (auto& [key, old] : element_->attributes)
      if (key == name) {
        old = value;
        return;
      }
    element_->attributes.emplace_back(name, value);
  }
  void SetText(std::string_view text) { element_->text = std::string(text); }

  // A new list child, placed before the children added so far.
  ElementWriter AddChild(std::string_view name) {
    auto child = std::make_unique<XmlElement>();
    child->name = name;
    XmlElement& added = *child;
    element_->children.push_back(std::move(child));
    return ElementWriter(added, ui_);
  }

  // Lets the window handle pending events (after each row of a large table).
  void ProcessMessages() const {
    if (ui_) ui_->ProcessMessages();
  }

  XmlElement& Element() const { return *element_; }

 private:
  XmlElement* element_;
  Ui* ui_;
};

// ---- Reading --------------------------------------------------------------

// Names to the index they were first added with, in one open-addressed
// table: no allocation per name. The names' bytes must outlive the table.
class NameTable {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Room for `count` names without growing.
  void Reserve(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }

  // Adds the name at `index`; false, keeping the first, when it was added before.
  bool Add(std::string_view name, std::size_t index) {
    if (2 * (count_ + 1) > slots_.size()) Rehash(slots_.empty() ? 16 : 2 * slots_.size());
    const std::uint64_t hash = Hash(name);
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.index == kNone) {
        slot = {name, hash, index};
        ++count_;
        return true;
      }
      if (slot.hash == hash && slot.name == name) return false;
    }
  }

  // The index the name was first added with; kNone when it never was.
  std::size_t Find(std::string_view name) const {
    if (slots_.empty()) return kNone;
    const std::uint64_t hash = Hash(name);
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (slot.index == kNone) return kNone;
      if (slot.hash == hash && slot.name == name) return slot.index;
    }
  }

 private:
  struct Slot {
    std::string_view name;
    std::uint64_t hash = 0;
    std::size_t index = kNone;
  };

  // FNV-1a: the names are short.
  static std::uint64_t Hash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash ^ (hash >> 29);
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old)
      if (slot.index != kNone)
        for (std::size_t at = slot.hash & (size - 1);; at = (at + 1) & (size - 1))
          if (slots_[at].index == kNone) {
            slots_[at] = slot;
            break;
          }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};


class ElementReader {
 public:
  ElementReader(pugi::xml_node node, Ui* ui) : node_(node), ui_(ui) {}

  std::string_view Name() const { return node_.name(); }

  // The attribute's text; nothing when it is missing. No element of a
  // document ParseConfigBytes took has an attribute twice, so the search
  // starts after the attribute found last (lookups mostly go in the
  // document's order) and wraps round.
  std::optional<std::string_view> Attr(std::string_view name) const {
    const pugi::xml_attribute start = nextAttr_ ? nextAttr_ : node_.first_attribute();
    for (pugi::xml_attribute a = start; a;) {
      if (Named(a.name(), name)) {
        nextAttr_ = a.next_attribute();
        return std::string_view(a.value());
      }
      a = a.next_attribute();
      if (!a) a = node_.first_attribute();
      if (a == start) break;
    }
    return std::nullopt;
  }

  // The element text; nothing when there is none. Raises ReadError when the
  // element holds several nodes or one that is no text.
  std::optional<std::string_view> Text() const {
    pugi::xml_node child = node_.first_child();
    if (!child) return std::nullopt;
    if (child.next_sibling() ||
        (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata))
      throw ReadError("element text expected");
    std::string_view text = child.value();
    if (text.empty()) return std::nullopt;
    return text;
  }

  // Whole text equal to `literal`, case-sensitive; no value is unequal.
  bool Is(std::string_view attr, std::string_view literal) const {
    auto value = Attr(attr);
    return value && *value == literal;
  }
  bool Switch() const { return Is("enable", "true"); }

  std::string_view AttrText(std::string_view name) const {
    auto value = Attr(name);
    if (!value) throw ReadError("missing attribute");
    return *value;
  }
  std::int32_t AttrInt(std::string_view name) const { return ToInt(AttrText(name)); }
  // As 8-bit text: the GBK bytes of the value.
  std::string AttrGbk(std::string_view name) const { return GbkFromUtf8(AttrText(name)); }

  // The element text for a text target: an element without text gives "".
  std::string_view TextOrEmpty() const { return Text().value_or(std::string_view()); }
  std::string_view TextValue() const {
    auto value = Text();
    if (!value) throw ReadError("missing element text");
    return *value;
  }
  std::int32_t TextInt() const { return ToInt(TextValue()); }
  std::string TextGbk() const { return GbkFromUtf8(TextValue()); }

  static std::int32_t ToInt(std::string_view text) {
    auto value = ParseInt32(text);
    if (!value) throw ReadError("integer expected");
    return *value;
  }

  // The first child element of that name (exact), if any. The children
  // are indexed once over all lookups: a table read back row by row would
  // otherwise walk them once a row. Rows are mostly asked for in the
  // document's order, so the child after the one found last is tried
  // before the index.
  std::optional<ElementReader> Child(std::string_view name) const {
    if (!children_) children_ = std::make_shared<ChildIndex>(node_);
    ChildIndex& index = *children_;
    if (index.next < index.elements.size()) {
      const ChildIndex::Entry& next = index.elements[index.next];
      if (next.first && next.name == name) {
        ++index.next;
        return ElementReader(next.node, ui_);
      }
    }
    const std::size_t found = index.names.Find(name);
    if (found == NameTable::kNone) return std::nullopt;
    index.next = found + 1;
    return ElementReader(index.elements[found].node, ui_);
  }
  // Every child node, elements or not.
  int ChildNodeCount() const {
    int count = 0;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) ++count;
    return count;
  }
  template <class F>
  void ForEachChildElement(F&& visit) const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) visit(ElementReader(c, ui_));
  }

  void ProcessMessages() const {
    if (ui_) ui_->ProcessMessages();
  }

  pugi::xml_node Node() const { return node_; }

 private:
  // The NUL-ended `text` equals `name`, without measuring it first.
  static bool Named(const char* text, std::string_view name) {
    for (const char c : name)
      if (c == '\0' || *text++ != c) return false;
    return *text == '\0';
  }

  // The child elements in document order, each name indexed at its first
  // element, and the element the next lookup tries first.
  struct ChildIndex {
    struct Entry {
      std::string_view name;
      pugi::xml_node node;
      bool first;  // no earlier child element has this name
    };
    explicit ChildIndex(pugi::xml_node parent) {
      for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) elements.push_back({c.name(), c, false});
      names.Reserve(elements.size());
      for (std::size_t i = 0; i < elements.size(); ++i) elements[i].first = names.Add(elements[i].name, i);
    }
    std::vector<Entry> elements;
    NameTable names;
    std::size_t next = 0;
  };
  pugi::xml_node node_;
  Ui* ui_;
  mutable std::shared_ptr<ChildIndex> children_;
  mutable pugi::xml_attribute nextAttr_;
};

}  // namespace kelm::config
