#pragma once
// The configuration elements of the other-rules tab, its AI group among them.

#include <vector>

#include "config/schema.h"

namespace kelm::config {

// In writing order (the file lists them the other way round): the AI
// group's elements first, RealRandom last.
const ElementGroup& OthersRuleElements();

// The AI group's elements (rules/others/ai_config.cpp), in writing order.
std::vector<Element> AiRuleElements();

}  // namespace kelm::config
