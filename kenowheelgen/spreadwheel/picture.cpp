/*
 * Draws a small cube as a pixmap: magenta front, yellow top and blue side faces on a transparent
 * square of the given size, with black antialiased outlines.
 */
#include "kenowheelgen/spreadwheel/picture.h"

#include <QPainter>
#include <QPolygonF>

namespace kenowheelgen {

QPixmap cubePicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const double s = size;
    // Example: size 40 gives d = 12, so the front face spans x 1..28 and y 12..39.
    const double d = s * 0.3;  // depth of the receding faces
    const QPolygonF front({{1, d}, {s - d, d}, {s - d, s - 1}, {1, s - 1}});
    const QPolygonF top({{1, d}, {d, 1}, {s - 1, 1}, {s - d, d}});
    const QPolygonF side({{s - d, d}, {s - 1, 1}, {s - 1, s - d}, {s - d, s - 1}});
    p.setBrush(QColor(255, 0, 139));
    p.drawPolygon(front);
    p.setBrush(QColor(255, 216, 0));
    p.drawPolygon(top);
    p.setBrush(QColor(0, 178, 255));
    p.drawPolygon(side);
    return pm;
}

}  // namespace kenowheelgen
