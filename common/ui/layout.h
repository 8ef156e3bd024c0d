#pragma once
// A window's controls as one table: designed name, kind, caption, colour,
// twips place and hint. The window builds its controls from the table and
// finds them again by name, as its tests do.
#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "common/ui/palette.h"
#include "common/ui/platform.h"

namespace suite::ui {

class HintLine;

enum class Kind {
    Button3D,    // 3-D command button, caption in `colour`
    Option3D,    // 3-D option button, caption in `colour`
    CheckBox3D,  // 3-D check box
    CheckBox,    // plain check box
    TextBox,     // one-line text box
    Label,       // plain label, text in `colour`
    Panel3D,     // sunken one-line panel (the hint line)
    List,        // list box
    SortedList,  // sorted list box
    ListHead,    // label naming a list's columns (common/ui/listhead.h)
    Frame3D,     // sunken frame holding other controls
    Shape,       // a drawn box (decoration)
    Custom,      // made by `create`
};

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

namespace flag {
inline constexpr unsigned Hidden = 1;     // not shown at start
inline constexpr unsigned FixedFont = 2;  // columns of right-aligned fields
inline constexpr unsigned Bold = 4;
inline constexpr unsigned AlignRight = 8;
inline constexpr unsigned AlignCentre = 16;
inline constexpr unsigned Overlaps = 32;  // shares its place with another control by design
inline constexpr unsigned Border = 64;    // a label with a single border
}  // namespace flag

struct Control {
    const char* name;  // the designed control name, also the objectName
    Kind kind;
    const char* caption = "";  // UTF-8
    Rgb colour{};              // caption or text colour
    Twips place{};
    const char* hint = nullptr;  // hint line text
    unsigned flags = 0;
    Rgb back{};                                     // background colour
    const char* parent = nullptr;                   // the containing frame's name; the window when null
    QWidget* (*create)(QWidget* parent) = nullptr;  // Kind::Custom
};

struct WindowDesign {
    const char* name;           // objectName of the window
    const char* title;          // UTF-8 caption
    int width = 0, height = 0;  // client area in twips
    Rgb back{};
};

// The name of element i of a designed control array: "Option3D1(3)".
QString arrayName(const char* name, int index);

// Sets the window's name, caption, fixed client size and background.
void setupWindow(QWidget* window, const WindowDesign& design);

// Makes the controls of `table` on `window` in table order (later ones lie
// above earlier ones); hints go to `hints` when given.
void buildControls(QWidget* window, std::span<const Control> table, HintLine* hints = nullptr);

// Gives each control of `table` that has a hint its hint on `hints` (for
// windows whose hint panel is itself one of the table's controls).
void applyHints(const QWidget* window, std::span<const Control> table, HintLine& hints);

// Gives the hints of `table` as tooltips, for windows without a hint line.
void applyToolTips(const QWidget* window, std::span<const Control> table);

// A control of the window by its designed name; aborts when the window has
// none of that name and kind (a fault of the window's own table).
QWidget* findControlWidget(const QWidget* window, const QString& name);
template <class T>
T* control(const QWidget* window, const QString& name) {
    T* c = qobject_cast<T*>(findControlWidget(window, name));
    Q_ASSERT_X(c, "control", "control of another kind");
    return c;
}
template <class T>
T* control(const QWidget* window, const char* name) {
    return control<T>(window, QString::fromUtf8(name));
}

// Connects the buttons of a window, by designed name, to their Click
// handlers.
template <class Window>
void connectClicks(Window* window, std::initializer_list<std::pair<const char*, void (Window::*)()>> handlers) {
    for (const auto& [name, handler] : handlers)
        QObject::connect(control<QAbstractButton>(window, name), &QAbstractButton::clicked, window,
                         [window, handler] { (window->*handler)(); });
}

}  // namespace suite::ui
