#include "gui/colors.h"

#include <QApplication>
#include <QPalette>

namespace kelm::gui {
namespace {

struct SystemColor {
  int index;
  QPalette::ColorRole role;
};

// The system colours the form uses, by their index in the window system's table.
constexpr SystemColor kSystemColors[] = {
    {5, QPalette::Base},            // window background
    {8, QPalette::WindowText},      // window text
    {13, QPalette::Highlight},
    {14, QPalette::HighlightedText},
    {15, QPalette::Button},         // button face
    {16, QPalette::Mid},            // button shadow
    {17, QPalette::PlaceholderText},  // grey text
    {18, QPalette::ButtonText},
    {23, QPalette::ToolTipText},    // info text
    {24, QPalette::ToolTipBase},    // info background
};

}  // namespace

std::optional<QColor> ToQColor(std::int64_t value) {
  if (value < 0) return std::nullopt;
  if ((value & 0xFF000000) == 0x80000000) {
    const int index = static_cast<int>(value & 0xFF);
    for (const auto& c : kSystemColors)
      if (c.index == index) return QApplication::palette().color(c.role);
    return std::nullopt;
  }
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ToWindowColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) |
         static_cast<std::uint32_t>(color.green()) << 8 |
         static_cast<std::uint32_t>(color.blue()) << 16;
}

}  // namespace kelm::gui
