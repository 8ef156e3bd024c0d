#pragma once
// `INFO`: the about window.
#include <QWidget>

namespace suite::ui {
class Button3D;
}

namespace drawreplay {

class Info : public QWidget {
    Q_OBJECT
public:
    explicit Info(QWidget* parent = nullptr);
    suite::ui::Button3D* COMMAND1;  // "OK"
    void COMMAND1_Click() { close(); }
};

}  // namespace drawreplay
