#pragma once
// The small coloured cube the generator windows show as decoration.
#include <QLabel>
#include <QPixmap>

namespace suite::ui {

QPixmap cubePicture(int size);

// The decorative picture box (`makeControl<Picture>` in its table row).
class Picture : public QLabel {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    // The cube drawn in its middle, `margin` pixels smaller than its
    // shorter side.
    void showCube(int margin);
};

}  // namespace suite::ui
