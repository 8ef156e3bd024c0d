#pragma once
// `INFO`: the about window.
#include <QWidget>

namespace drawreplay {

class Info : public QWidget {
    Q_OBJECT
public:
    explicit Info(QWidget* parent = nullptr);
    void COMMAND1_Click() { close(); }
};

}  // namespace drawreplay
