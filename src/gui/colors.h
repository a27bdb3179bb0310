#pragma once
// Window colour values of the model (red in the low byte, or a system colour
// 0x80000000 | index) as Qt colours and back.

#include <cstdint>
#include <optional>

#include <QColor>

namespace kelm::gui {

// nullopt for -1 (the view keeps its default) and for unknown system colours.
std::optional<QColor> ToQColor(std::int64_t windowColor);
std::uint32_t ToWindowColor(const QColor& color);

}  // namespace kelm::gui
