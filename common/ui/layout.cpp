/*
 * Builds a window's controls from its Control table and finds them again by objectName.
 * buildControls walks the table in order, makes each widget through make, places it in twips and
 * applies its flags, colours and hint; findControlWidget, control<T> and arrayButtons later look
 * widgets up by those same names. widenMovingRight and Placement count as controls only the named
 * children of the window that are not windows themselves, so unnamed helper widgets are never
 * moved or restored. A frame named as a parent must come earlier in the table than the controls
 * inside it, because it is looked up by name as they are made.
 */
#include "common/ui/layout.h"

#include <QRegularExpression>
#include <algorithm>

#include <QHash>
#include <cstdlib>

#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/listhead.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace suite::ui {

namespace {

// Button3D and Option3D take their caption colour here, black when the row sets none. Custom gives
// null when the row has no create function, which buildControls turns into an abort.
QWidget* make(const Control& c, QWidget* parent) {
    const QString caption = QString::fromUtf8(c.caption);
    const QColor colour = c.colour.set ? c.colour.toQColor() : QColor(Qt::black);
    switch (c.kind) {
        case Kind::Button3D:
            return new Button3D(caption, colour, parent);
        case Kind::Option3D:
            return new Option3D(caption, colour, parent);
        case Kind::CheckBox3D:
            return new CheckBox3D(caption, parent);
        case Kind::CheckBox:
            return new QCheckBox(caption, parent);
        case Kind::TextBox: {
            auto* t = new TextBox(parent);
            t->setText(caption);
            return t;
        }
        case Kind::Label: {
            auto* l = new Label(caption, parent);
            if (c.flags & flag::Border)
                l->setFrameStyle(QFrame::Box | QFrame::Plain);
            return l;
        }
        case Kind::Panel3D: {
            auto* p = new Panel3D(parent);
            p->setText(caption);
            return p;
        }
        case Kind::ListHead:
            return new ListHead(caption, parent);
        case Kind::List:
            return new ListBox(false, parent);
        case Kind::SortedList:
            return new ListBox(true, parent);
        case Kind::Frame3D: {
            auto* f = new QFrame(parent);
            f->setFrameStyle(QFrame::Box | QFrame::Sunken);
            return f;
        }
        case Kind::Shape: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::Box);
            return f;
        }
        case Kind::Custom:
            return c.create ? c.create(parent) : nullptr;
    }
    return nullptr;
}

// Which palette role a colour goes to depends on the kind: labels and list heads colour
// WindowText, text boxes and lists colour Text and fill Base as their background, and every other
// kind gets its background through setBackground. Button caption colours were already given in
// make.
void applyColours(const Control& c, QWidget* w) {
    if (c.colour.set && (c.kind == Kind::Label || c.kind == Kind::ListHead)) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, c.colour.toQColor());
        w->setPalette(p);
    }
    if (c.colour.set && (c.kind == Kind::TextBox || c.kind == Kind::List || c.kind == Kind::SortedList)) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, c.colour.toQColor());
        w->setPalette(p);
    }
    if (c.back.set) {
        if (c.kind == Kind::TextBox || c.kind == Kind::List || c.kind == Kind::SortedList) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, c.back.toQColor());
            w->setPalette(p);
        } else {
            setBackground(w, c.back.toQColor());
        }
    }
}

}  // namespace

// arrayName("Option3D1", 3) gives "Option3D1(3)", the form arrayButtons matches.
QString arrayName(const char* name, int index) {
    return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The client size is set only when both design dimensions are positive; a zero width or height
// keeps the window's own size.
void setupWindow(QWidget* window, const WindowDesign& design) {
    window->setObjectName(QString::fromUtf8(design.name));
    window->setWindowTitle(QString::fromUtf8(design.title));
    if (design.width > 0 && design.height > 0)
        setClientSizeTwips(window, design.width, design.height);
    if (design.back.set)
        setBackground(window, design.back.toQColor());
}

int widenMovingRight(QWidget* control, int width) {
    const int grow = width - control->width();
    QWidget* window = control->parentWidget();
    if (grow <= 0 || !window)
        return 0;
    const QRect was = control->geometry();
    int rightmost = was.right();  // of the control and those that move with it
    std::vector<QWidget*> moving;
    std::vector<QWidget*> toEdge;
    // A control reaching the window's right edge is put in toEdge even when it also lies to the
    // right, so it stretches rather than moves. Otherwise it moves only if it starts right of the
    // control and its rows overlap the control's rows.
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == control || w->isWindow() || w->objectName().isEmpty())
            continue;
        const QRect g = w->geometry();
        if (g.right() >= window->width() - 1)
            toEdge.push_back(w);
        else if (g.left() > was.right() && g.top() <= was.bottom() && g.bottom() >= was.top()) {
            moving.push_back(w);
            rightmost = std::max(rightmost, g.right());
        }
    }
    // The gap that moving controls keep from the right edge, capped at 60 twips. Example: window
    // 500 wide, rightmost 470, so the gap is 29 if that is under the cap; growing by 40 gives need
    // 470+40+1+29 = 540, so edge controls stretch by 40 and the window becomes 540 wide. A
    // negative gap (a control already past the edge) counts as 0.
    const int margin = std::min(window->width() - 1 - rightmost, twipsToPixels(60));
    control->resize(width, control->height());
    for (QWidget* w : moving)
        w->move(w->x() + grow, w->y());
    const int need = rightmost + grow + 1 + std::max(margin, 0);
    if (need > window->width()) {
        for (QWidget* w : toEdge)
            w->resize(w->width() + need - window->width(), w->height());
        window->setFixedWidth(need);
    }
    return grow;
}

// Controls are held through QPointer, so restore skips any that were deleted since the snapshot.
Placement::Placement(QWidget* window) : window_(window), width_(window->width()) {
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !w->objectName().isEmpty())
            places_.emplace_back(w, w->geometry());
    }
}

// The width is reset only when it changed, as a fixed width, undoing the setFixedWidth of
// widenMovingRight.
void Placement::restore() const {
    if (!window_)
        return;
    for (const auto& [w, place] : places_)
        if (w)
            w->setGeometry(place);
    if (window_->width() != width_)
        window_->setFixedWidth(width_);
}

void buildControls(QWidget* window, std::span<const Control> table, HintLine* hints) {
    for (const Control& c : table) {
        QWidget* parent = window;
        if (c.parent)
            parent = findControlWidget(window, QString::fromUtf8(c.parent));
        // A parent frame not yet made stops the program in findControlWidget; a Custom row without
        // create aborts here.
        QWidget* w = make(c, parent);
        if (!w)
            std::abort();
        w->setObjectName(QString::fromUtf8(c.name));
        placeTwips(w, c.place.left, c.place.top, c.place.width, c.place.height);
        if (c.flags & flag::FixedFont)
            w->setFont(fixedFont());
        if (c.flags & flag::Bold) {
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
        }
        // With both AlignRight and AlignCentre set, centring wins because it is applied last.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (c.flags & flag::AlignRight)
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c.flags & flag::AlignCentre)
                l->setAlignment(Qt::AlignCenter);
        }
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (c.flags & flag::AlignRight)
                t->setAlignment(Qt::AlignRight);
            if (c.flags & flag::AlignCentre)
                t->setAlignment(Qt::AlignCenter);
        }
        applyColours(c, w);
        if (c.flags & flag::Hidden)
            w->hide();
        // Overlaps only marks the widget with the suiteOverlaps property; nothing here reads it.
        if (c.flags & flag::Overlaps)
            w->setProperty("suiteOverlaps", true);
        if (hints && c.hint)
            hints->setHint(w, QString::fromUtf8(c.hint));
    }
}

// Every hinted row must name an existing control, or findControlWidget stops the program.
void applyHints(const QWidget* window, std::span<const Control> table, HintLine& hints) {
    for (const Control& c : table)
        if (c.hint)
            hints.setHint(findControlWidget(window, QString::fromUtf8(c.name)), QString::fromUtf8(c.hint));
}

void applyToolTips(const QWidget* window, std::span<const Control> table) {
    for (const Control& c : table)
        if (c.hint)
            findControlWidget(window, QString::fromUtf8(c.name))->setToolTip(QString::fromUtf8(c.hint));
}

std::vector<std::pair<int, QAbstractButton*>> arrayButtons(const QWidget* window, const char* name) {
    // The name is escaped and the pattern anchored, so "Option1(2)" yields index 2 while
    // "Option1(2)x" or "Option10(2)" do not match "Option1".
    const QRegularExpression element(
        QStringLiteral("^%1\\((\\d+)\\)$").arg(QRegularExpression::escape(QString::fromUtf8(name))));
    std::vector<std::pair<int, QAbstractButton*>> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch m = element.match(b->objectName());
        if (m.hasMatch())
            out.emplace_back(m.captured(1).toInt(), b);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// qFatal ends the program, so callers never receive null.
QWidget* findControlWidget(const QWidget* window, const QString& name) {
    QWidget* w = window->findChild<QWidget*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

}  // namespace suite::ui
