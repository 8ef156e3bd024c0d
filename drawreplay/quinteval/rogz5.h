#pragma once
// `rogz5`: the 5/90 draw entry, the one place where draws are typed in and
// the draw history is written.
#include "drawreplay/quinteval/gridwindow.h"

namespace drawreplay {

class Rogz5 : public GridWindow {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2010");

    explicit Rogz5(QWidget* parent = nullptr);

    void Form_Load();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D2_Click() { insertRowClick(); }
    void Command3D1_Click() { deleteRowClick(); }

protected:
    QString rowButtonTitle() const override { return QStringLiteral("LOTTO"); }
};

}  // namespace drawreplay
