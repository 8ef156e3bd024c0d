#pragma once
// `swapwheel`: the toto wheel substitution window. The player picks a
// shipped 1-error wheel, marks the remaining matches on the marking grid,
// types the plus-one sign and writes the expanded toto wheel file.
#include <QWidget>

#include "common/ui/dialogs.h"
#include "toto/substitution.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class Panel3D;
class TextBox;
class HintLine;
}  // namespace suite::ui

namespace toto {

class MarkGrid;

class Swapwheel : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2003");

    explicit Swapwheel(QWidget* parent = nullptr);
    ~Swapwheel() override;

    void Form_Load();
    void Command3D2_Click();  // "Behelyettesítés"
    void Command3D5_Click();  // "Kijelölés töröl"
    void Grid1_Click();
    void Command3D1_Click();  // "Kilépés"

    const Ranges& ranges() const { return ranges_; }

signals:
    void endProgram();

private:
    void showCounts();
    int selectedWheel() const;

    MarkGrid* Grid1;
    suite::ui::Label* Label1;   // marked cells
    suite::ui::Label* Label2;   // marked matches
    suite::ui::ListBox* List1;  // the shipped wheels
    suite::ui::TextBox* Text1;  // the plus-one sign
    suite::ui::Label* Label4;   // rows written
    suite::ui::Panel3D* Panel3D1;
    suite::ui::HintLine* hints_ = nullptr;
    suite::ui::FileDialog CMDialog1;
    Ranges ranges_;
};

}  // namespace toto
