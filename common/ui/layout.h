#pragma once
// A window's controls as one table: designed name, kind, caption, colour,
// twips place and hint. The window builds its controls from the table and
// finds them again by name, as its tests do.
#include <QAbstractButton>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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

// Widens `control` to `width` pixels where it is narrower, so that what it
// must show whole fits in the face and style it really gets. The controls
// right of it whose rows meet its own move right as far; the window widens
// only where they would then come nearer its right edge than they were,
// or than 60 twips, and the controls that reach that edge (the hint line)
// stretch with it. Gives how far the control grew.
int widenMovingRight(QWidget* control, int width);

// A window's width and its controls' places as they are when taken, for a
// window that widens controls to their content and goes back to its design
// when the content is narrower again.
class Placement {
public:
    Placement() = default;
    explicit Placement(QWidget* window);
    void restore() const;

private:
    QPointer<QWidget> window_;
    int width_ = 0;
    std::vector<std::pair<QPointer<QWidget>, QRect>> places_;
};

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

// A control the table makes with `create`: `makeControl<Grid>`.
template <class W>
QWidget* makeControl(QWidget* parent) {
    return new W(parent);
}

// One click handler of a window: a button by its designed name, or every
// element of a designed control array ("Option1" for "Option1(0)",
// "Option1(1)", ...) with the element's index.
template <class Window>
struct ClickHandler {
    ClickHandler(const char* n, void (Window::*h)()) : name(n), plain(h) {}
    ClickHandler(const char* n, void (Window::*h)(int)) : name(n), indexed(h) {}
    const char* name;
    void (Window::*plain)() = nullptr;
    void (Window::*indexed)(int) = nullptr;
};

// The elements of a designed control array on `window` with their indices,
// in index order (an array may start at 0 or at 1).
std::vector<std::pair<int, QAbstractButton*>> arrayButtons(const QWidget* window, const char* name);

// Connects the clickable controls of a window to their Click handlers: the
// one way a window binds its clicks.
template <class Window>
void connectClicks(Window* window, std::initializer_list<ClickHandler<Window>> handlers) {
    for (const ClickHandler<Window>& h : handlers) {
        if (h.plain) {
            QObject::connect(control<QAbstractButton>(window, h.name), &QAbstractButton::clicked, window,
                             [window, handler = h.plain] { (window->*handler)(); });
            continue;
        }
        const auto elements = arrayButtons(window, h.name);
        Q_ASSERT_X(!elements.empty(), "connectClicks", "no such control array");
        for (const auto& [index, button] : elements)
            QObject::connect(button, &QAbstractButton::clicked, window,
                             [window, handler = h.indexed, index] { (window->*handler)(index); });
    }
}

}  // namespace suite::ui
