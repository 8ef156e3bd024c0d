#pragma once
// The small coloured cube the generator windows show as decoration.
#include <QPixmap>

class QWidget;

namespace suite::ui {

QPixmap cubePicture(int size);

// The decorative picture box (the `create` of its table row), and the cube
// drawn in its middle, `margin` pixels smaller than its shorter side.
QWidget* newPicture(QWidget* parent);
void showCube(QWidget* picture, int margin);

}  // namespace suite::ui
