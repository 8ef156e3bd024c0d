#pragma once
// The suite's colours and standard control heights, in one place. The
// designed windows use a small set of colours; a window's table names them.
#include <QColor>
#include <cstdint>

namespace suite::ui {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool set = false;  // false: keep the control's default colour
    constexpr Rgb() = default;
    constexpr Rgb(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          set(true) {}
    constexpr bool operator==(const Rgb&) const = default;
    QColor toQColor() const { return QColor(r, g, b); }
};

namespace colour {
inline constexpr Rgb Default{};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb DarkRed{128, 0, 0};
inline constexpr Rgb Maroon{192, 0, 0};
inline constexpr Rgb Crimson{200, 0, 0};
inline constexpr Rgb Blood{160, 0, 0};
inline constexpr Rgb Brown{120, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb DeepBlue{0, 0, 160};
inline constexpr Rgb SkyBlue{0, 178, 255};
inline constexpr Rgb Periwinkle{128, 128, 255};
inline constexpr Rgb Lavender{192, 192, 255};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb BrightGreen{0, 192, 0};
inline constexpr Rgb Lime{0, 255, 0};
inline constexpr Rgb Teal{0, 128, 128};
inline constexpr Rgb Turquoise{0, 192, 192};
inline constexpr Rgb Cyan{0, 255, 255};
inline constexpr Rgb Magenta{255, 0, 255};
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb Rose{255, 0, 100};
inline constexpr Rgb DeepPink{255, 0, 139};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Gold{255, 216, 0};
inline constexpr Rgb Amber{255, 178, 0};
inline constexpr Rgb Orange{255, 128, 0};
inline constexpr Rgb Olive{128, 128, 0};
inline constexpr Rgb LightOlive{192, 192, 0};
inline constexpr Rgb Peach{255, 224, 192};
inline constexpr Rgb Cream{255, 255, 224};
inline constexpr Rgb DarkGrey{64, 64, 64};
inline constexpr Rgb Grey{192, 192, 192};
// The light grey of most windows' background.
inline constexpr Rgb FormGrey{224, 224, 224};
// The beige face of the designed 3-D controls.
inline constexpr Rgb Face{236, 233, 216};
}  // namespace colour

// Standard heights of the designed controls, in twips.
namespace height {
inline constexpr int TextBox = 285;
inline constexpr int Label = 255;
inline constexpr int Button = 375;
inline constexpr int CheckBox = 255;
inline constexpr int Panel = 375;
}  // namespace height

}  // namespace suite::ui
