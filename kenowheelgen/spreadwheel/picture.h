#pragma once
// The small coloured cube both windows show as decoration.
#include <QPixmap>

namespace kenowheelgen {

QPixmap cubePicture(int size);

}  // namespace kenowheelgen
