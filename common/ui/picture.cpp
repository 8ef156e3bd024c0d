/*
 * Paints the decorative cube into a transparent square pixmap and shows it centred in a label.
 */
#include "common/ui/picture.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "common/ui/palette.h"

namespace suite::ui {

QPixmap cubePicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const double s = size;
    // For example, size 40 gives d = 12, so the front face spans x 1..28 and y 12..39.
    const double d = s * 0.3;  // depth of the receding faces
    const QPolygonF front({{1, d}, {s - d, d}, {s - d, s - 1}, {1, s - 1}});
    const QPolygonF top({{1, d}, {d, 1}, {s - 1, 1}, {s - d, d}});
    const QPolygonF side({{s - d, d}, {s - 1, 1}, {s - 1, s - d}, {s - d, s - 1}});
    // The faces are drawn front, then top, then side, so each later face paints over the edges it
    // shares with the earlier ones.
    p.setBrush(colour::DeepPink.toQColor());
    p.drawPolygon(front);
    p.setBrush(colour::Gold.toQColor());
    p.drawPolygon(top);
    p.setBrush(colour::SkyBlue.toQColor());
    p.drawPolygon(side);
    return pm;
}

Picture::Picture(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

// The cube's size is the shorter side less the margin; for example, a 50×40 label with margin 8
// gets a 32-pixel cube.
void Picture::showCube(int margin) { setPixmap(cubePicture(std::min(width(), height()) - margin)); }

}  // namespace suite::ui
