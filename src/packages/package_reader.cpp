/*
 * Builds the package model from a parsed XML tree. Each builder reads its required child elements
 * and throws the local Missing marker when one is absent, empty or not a number. Guard turns
 * anything thrown inside a builder into a PackageError with that builder's text. Because builders
 * nest, an inner failure's text is replaced at each level on the way out. A child is looked up by
 * exact element name, and the first match wins; a list takes every matching element in document
 * order.
 */
#include "packages/package_reader.h"

#include <optional>
#include <string>

#include "config/element_io.h"

namespace kelm {
namespace {

// Ends the object being built; its builder replaces it with its own text.
struct Missing {};

// Every control byte and the space count as blank, but bytes of 0x80 and above do not, so trimming
// never cuts into UTF-8 text.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

// Returns a null node when nothing matches, and TextOf and the required readers then treat it as
// missing.
pugi::xml_node LookUp(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && name == c.name()) return c;
  return {};
}

template <class F>
void EveryChild(pugi::xml_node parent, std::string_view name, F&& visit) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && name == c.name()) visit(c);
}

// The element's one text or CDATA node, when it is not empty.
std::optional<std::string> TextOf(pugi::xml_node element) {
  if (!element) return std::nullopt;
  pugi::xml_node child = element.first_child();
  // Mixed content, such as text beside a comment or a child element, counts as no text at all.
  if (!child || child.next_sibling()) return std::nullopt;
  if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return std::nullopt;
  std::string text = child.value();
  if (text.empty()) return std::nullopt;
  return text;
}

std::string RequiredText(pugi::xml_node element) {
  auto text = TextOf(element);
  if (!text) throw Missing{};
  return *text;
}

std::optional<std::string_view> AttrOf(pugi::xml_node element, std::string_view name) {
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
    if (name == a.name()) return std::string_view(a.value());
  return std::nullopt;
}

// A present text that ParseInt32 refuses is treated as missing, so a bad number fails the object
// just as an absent element does.
std::int32_t RequiredInt(pugi::xml_node element) {
  auto value = config::ParseInt32(RequiredText(element));
  if (!value) throw Missing{};
  return *value;
}

float RequiredFloat(pugi::xml_node element) {
  auto value = ParseParamFloat(RequiredText(element));
  if (!value) throw Missing{};
  return *value;
}

template <class T, class Parse>
T OptionalNumber(pugi::xml_node element, T fallback, Parse parse) {
  // An absent, empty or unparsable element gives the fallback, and only a parsed value is
  // converted to T.
  auto text = TextOf(element);
  if (!text) return fallback;
  auto value = parse(*text);
  return value ? static_cast<T>(*value) : fallback;
}

std::string TextOrEmpty(pugi::xml_node element) { return TextOf(element).value_or(std::string()); }

// The builders throw Missing; Guard turns whatever failed inside into the
// object's own error.
template <class F>
auto Guard(const char* error, F&& build) {
  try {
    return build();
  } catch (...) {
    throw PackageError(error);
  }
}

void ReadItemsOfList(pugi::xml_node list, CustomModifyParam& param) {
  // Every Item needs a name attribute and a non-empty text, and the name and value are appended
  // together, which keeps the two lists parallel.
  EveryChild(list, "Item", [&](pugi::xml_node item) {
    auto name = AttrOf(item, "name");
    if (!name) throw Missing{};
    param.ItemNames.emplace_back(*name);
    param.ItemValues.push_back(RequiredText(item));
  });
}

template <class Object>
void ReadCodesAndParams(pugi::xml_node element, Object& object) {
  // Both lists are optional: an item without Codes or Params gets empty lists, but every Code or
  // Param found must build, or the item fails.
  if (pugi::xml_node codes = LookUp(element, "Codes"))
    EveryChild(codes, "Code", [&](pugi::xml_node c) { object.Codes.push_back(BuildCustomModifyCode(c)); });
  if (pugi::xml_node params = LookUp(element, "Params"))
    EveryChild(params, "Param", [&](pugi::xml_node p) { object.Params.push_back(BuildCustomModifyParam(p)); });
}

std::vector<std::string> AddressesOf(pugi::xml_node element) {
  // A missing Address element fails the object, while an empty one gives no addresses.
  if (!element) throw Missing{};
  auto text = TextOf(element);
  return text ? SplitAddresses(*text) : std::vector<std::string>{};
}

// The three texts of a package's root and its lists of items.
template <class Package, class BuildItem>
Package BuildPackage(pugi::xml_node root, std::string_view listName, std::string_view itemName,
                     BuildItem buildItem) {
  Package package;
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view name = c.name();
    // A repeated text element overwrites the earlier one, a repeated list element appends its
    // items, and other elements are ignored.
    if (name == "PackageName")
      package.PackageName = RequiredText(c);
    else if (name == "PackageAuthor")
      package.PackageAuthor = RequiredText(c);
    else if (name == "PackageDiscription")
      package.PackageDiscription = RequiredText(c);
    else if (name == listName)
      EveryChild(c, itemName, [&](pugi::xml_node item) { package.Items.push_back(buildItem(item)); });
  }
  return package;
}

}  // namespace

// Always yields at least one entry: "" gives one empty text, and "A;B;" gives "A", "B" and an
// empty text, each trimmed of blank bytes.
std::vector<std::string> SplitAddresses(std::string_view text) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t cut = text.find(';');
    out.emplace_back(Trimmed(text.substr(0, cut)));
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return out;
}

void ReadCalcAttributes(CustomModifyParam& param, pugi::xml_node value) {
  // Attributes override the defaults only when present, and a c, k or i that does not parse as a
  // float silently keeps its default.
  if (auto calc = AttrOf(value, "calc")) param.Calc = std::string(*calc);
  const std::pair<const char*, float*> numbers[] = {{"c", &param.CalcC}, {"k", &param.CalcK}, {"i", &param.CalcI}};
  for (const auto& [name, field] : numbers)
    if (auto text = AttrOf(value, name))
      if (auto number = ParseParamFloat(*text)) *field = *number;
}

CustomModifyCode BuildCustomModifyCode(pugi::xml_node element) {
  return Guard("Create Codes Error", [&] {
    CustomModifyCode code;
    code.Description = RequiredText(LookUp(element, "Description"));
    code.Addresses = AddressesOf(LookUp(element, "Address"));
    // EnableCode and DisableCode must be present but may be empty, and an empty one is kept as
    // empty text rather than refused.
    for (auto [name, field] : {std::pair{"EnableCode", &code.EnableCode}, std::pair{"DisableCode", &code.DisableCode}}) {
      pugi::xml_node e = LookUp(element, name);
      if (!e) throw Missing{};
      *field = TextOrEmpty(e);
    }
    return code;
  });
}

CustomModifyParam BuildCustomModifyParam(pugi::xml_node element) {
  return Guard("Create Config Item Error", [&] {
    CustomModifyParam p;
    p.Name = RequiredText(LookUp(element, "Name"));
    p.Addresses = AddressesOf(LookUp(element, "Address"));
    p.Length = RequiredInt(LookUp(element, "Length"));
    p.Type = RequiredText(LookUp(element, "Type"));
    // Value may be absent for MultiCheck and Other. The types that need it fail through
    // RequiredInt, RequiredFloat or RequiredText on the null node.
    const pugi::xml_node value = LookUp(element, "Value");
    const auto readUnit = [&] {
      ReadCalcAttributes(p, value);
      if (auto unit = AttrOf(value, "unit")) p.Unit = std::string(*unit);
    };
    // Kind compares the Type text exactly, so an unknown type, or one spelled with different case,
    // becomes Other.
    switch (p.Kind()) {
      case ParamType::Number:
        p.IntValue = RequiredInt(value);
        readUnit();
        // Min and Max fall back to 0 and 65535 when absent or unparsable, the same as the model's
        // defaults.
        p.IntMin = OptionalNumber(LookUp(element, "Min"), 0, config::ParseInt32);
        p.IntMax = OptionalNumber(LookUp(element, "Max"), 65535, config::ParseInt32);
        break;
      case ParamType::Float:
        p.FloatValue = RequiredFloat(value);
        readUnit();
        p.FloatMin = OptionalNumber(LookUp(element, "Min"), 0.0f, ParseParamFloat);
        p.FloatMax = OptionalNumber(LookUp(element, "Max"), 65535.0f, ParseParamFloat);
        break;
      case ParamType::ValueList: {
        p.IntValue = RequiredInt(value);
        const pugi::xml_node list = LookUp(element, "ValueList");
        if (!list) throw Missing{};
        if (auto pre = AttrOf(list, "prelist")) p.PreList = std::string(*pre);
        ReadItemsOfList(list, p);
        break;
      }
      case ParamType::MultiCheck: {
        const pugi::xml_node list = LookUp(element, "CheckList");
        if (!list) throw Missing{};
        ReadItemsOfList(list, p);
        break;
      }
      case ParamType::String:
      case ParamType::Color:
        p.TextValue = RequiredText(value);
        break;
      case ParamType::Other:
        break;  // keeps its defaults: shows nothing, writes nothing
    }
    return p;
  });
}

CustomModifyItem BuildCustomModifyItem(pugi::xml_node element) {
  return Guard("Create CustomModifyItem Error", [&] {
    CustomModifyItem item;
    item.Caption = RequiredText(LookUp(element, "Caption"));
    // Enabled is compared after trimming and lowering A to Z, so " True " counts as on, while any
    // other text, such as "1", counts as off.
    std::string enabled(Trimmed(RequiredText(LookUp(element, "Enabled"))));
    for (char& c : enabled)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    item.Enabled = enabled == "true";
    ReadCodesAndParams(element, item);
    return item;
  });
}

CustomModifyPackage BuildCustomModifyPackage(pugi::xml_node root) {
  return Guard("Create CustomModifyPackage Error", [&] {
    // Unlike items, the package root has no required element, so a root with none of the known
    // children gives an empty package.
    return BuildPackage<CustomModifyPackage>(root, "CustomModifyItems", "CustomModifyItem",
                                             BuildCustomModifyItem);
  });
}

SkillEffectItem BuildSkillEffectItem(pugi::xml_node element) {
  return Guard("Create SkillEffectItem Error", [&] {
    SkillEffectItem item;
    item.SkillEffectIndex = RequiredInt(LookUp(element, "SkillEffectIndex"));
    item.SkillEffectName = RequiredText(LookUp(element, "SkillEffectName"));
    // An absent description is allowed, but one that is present must carry text.
    if (pugi::xml_node d = LookUp(element, "SkillEffectDescription")) item.SkillEffectDescription = RequiredText(d);
    ReadCodesAndParams(element, item);
    // Optional: an empty element counts as a missing one, which gives 0.
    const pugi::xml_node group = LookUp(element, "SkillEffectGroup");
    // Checked with TextOf first, so only a present, non-empty group has to be a number.
    if (TextOf(group)) item.SkillEffectGroup = RequiredInt(group);
    return item;
  });
}

SkillEffectPackage BuildSkillEffectPackage(pugi::xml_node root) {
  return Guard("Create SkillEffectPackage Error", [&] {
    return BuildPackage<SkillEffectPackage>(root, "SkillEffectItems", "SkillEffectItem", BuildSkillEffectItem);
  });
}

}  // namespace kelm
