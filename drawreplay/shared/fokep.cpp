/*
 * Base of both main windows. The "Vége" button and closing the window both emit endProgram. The
 * wheel file is chosen in an open dialog that starts at the last path.
 */
#include "drawreplay/shared/fokep.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

namespace drawreplay {

FokepBase::FokepBase(QWidget* parent) : QWidget(parent) {}

void FokepBase::Command3D2_Click() { emit endProgram(); }

// The close is accepted before the signal is emitted.
void FokepBase::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

std::optional<QString> FokepBase::chooseWheelFile() {
    CMDialog1.presetOpen();
    CMDialog1.recallLastPath();
    CMDialog1.setFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    CMDialog1.setFilterIndex(1);
    return CMDialog1.showOpen(this);
}

QWidget* pictureLabel(QWidget* parent, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    return label;
}

}  // namespace drawreplay
