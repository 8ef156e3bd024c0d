/*
 * Fills a non-modal, always-on-top window with the draw-history lines, scrolled toward the newest
 * ones. A double click on the list hides the window.
 */
#include "drawreplay/quinteval/nyeroszam.h"

#include <QEvent>

#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"nyeroszam", "Nyerőszámok", 2775, 3915, colour::Grey};

// clang-format off
const Control kControls[] = {
    {"List5", Kind::List, "", {}, {120, 120, 2535, 3210}, "Az eddig húzott kenószámok,", flag::FixedFont},
    {"Text1", Kind::TextBox, "", {}, {120, 3450, 2535, height::TextBox}},
};
// clang-format on

}  // namespace

Nyeroszam::Nyeroszam(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    suite::ui::applyToolTips(this, kControls);
    List5 = control<ListBox>(this, "List5");
    // Mouse double clicks arrive at the list's viewport, not at the list, so the filter watches
    // the viewport.
    List5->viewport()->installEventFilter(this);
    control<TextBox>(this, "Text1")->clearOnDoubleClick();
}

void Nyeroszam::setDraws(std::vector<std::string> lines) {
    List5->clear();
    List5->addItems(std::move(lines));
    const int top = List5->count() - 5;
    if (top > 0)
        List5->scrollTo(List5->model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

bool Nyeroszam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List5->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        List5_DblClick();
        // Returning true consumes the double click, so the list does not act on it too.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace drawreplay
