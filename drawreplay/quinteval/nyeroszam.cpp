#include "drawreplay/quinteval/nyeroszam.h"

#include <QEvent>

#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace drawreplay {

using namespace suite::ui;

Nyeroszam::Nyeroszam(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("nyeroszam");
    setWindowTitle(QStringLiteral("Nyerőszámok"));
    setClientSizeTwips(this, 2775, 3915);
    setBackground(this, QColor(192, 192, 192));
    List5 = new ListBox(false, this);
    placeTwips(List5, 120, 120, 2535, 3210);
    List5->setToolTip(QStringLiteral("Az eddig húzott kenószámok,"));
    List5->viewport()->installEventFilter(this);
    Text1 = new TextBox(this);
    placeTwips(Text1, 120, 3450, 2535, 285);
    Text1->clearOnDoubleClick();
}

void Nyeroszam::setDraws(std::vector<std::string> lines) {
    List5->clear();
    List5->addItems(std::move(lines));
    const int top = List5->count() - 5;
    if (top > 0) List5->scrollTo(List5->model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

bool Nyeroszam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List5->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        List5_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace drawreplay
