#pragma once
// Building the package model from a parsed document (packages/package_model.h).
//
// The documents are strict: an element whose text is read must exist and
// hold one non-empty text (or CDATA) node; an attribute that is read must be
// there, unless a default is named, which also stands in for a text that
// does not convert. Names compare with case; "look up" takes the first
// child of a name. A failing part fails the whole package with the
// outermost object's error text.

#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "packages/package_model.h"

namespace kelm {

CustomModifyPackage BuildCustomModifyPackage(pugi::xml_node root);
CustomModifyItem BuildCustomModifyItem(pugi::xml_node element);
CustomModifyCode BuildCustomModifyCode(pugi::xml_node element);
CustomModifyParam BuildCustomModifyParam(pugi::xml_node element);
SkillEffectPackage BuildSkillEffectPackage(pugi::xml_node root);
SkillEffectItem BuildSkillEffectItem(pugi::xml_node element);

// The "calc", "c", "k" and "i" attributes of a "Value" element, each on its
// own, each keeping its default when absent or not a number.
void ReadCalcAttributes(CustomModifyParam& param, pugi::xml_node value);

// An "Address" text cut at every ";", each piece trimmed of bytes up to
// 0x20; the piece after the last ";" is always kept (so "A;B;" gives three).
std::vector<std::string> SplitAddresses(std::string_view text);

}  // namespace kelm
