#pragma once
// `valaszt`: the thirty-group marking form of the keno group generator.
// Numbers are marked into the active colour group at each click; the group
// limits take effect only with "Kiválaszt". Shown modally.
#include <QWidget>
#include <array>

#include "kenowheelgen/marking.h"

class QLabel;

namespace suite::ui {
class Button3D;
class Label;
class Option3D;
class TextBox;
}  // namespace suite::ui

namespace kenowheelgen {

class Valaszt : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2000");

    // "Kiválaszt" writes the marked count into `mainLabel6`.
    Valaszt(SpreadWheelState& state, QLabel* mainLabel6, QWidget* parent = nullptr);

    // Number buttons 1..90; element 0 is the pattern, never shown.
    std::array<suite::ui::Button3D*, kMaxNumber + 1> Command3D2{};
    // Group g is element g-1 of the option buttons, the MIN boxes, the MAX
    // boxes and the size labels (the only place a group's size lives).
    std::array<suite::ui::Option3D*, kGroups> Option3D1{};
    std::array<suite::ui::TextBox*, kGroups> Text1{};
    std::array<suite::ui::TextBox*, kGroups> Text2{};
    std::array<suite::ui::Label*, kGroups> Label4{};
    std::array<suite::ui::Label*, 2> Label2{};  // "MIN   MAX"
    std::array<suite::ui::Label*, 2> Label3{};  // "DB"
    suite::ui::Label* Label1;         // marked count
    QLabel* Picture1;                 // decoration
    suite::ui::Button3D* Command3D4;  // "Kiválaszt"
    suite::ui::Button3D* Command3D3;  // "Töröl"
    suite::ui::Button3D* Command3D1;  // "Mégsem"

    void Form_Load();
    void Command3D2_Click(int index);
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D1_Click();

    // Shows the form modally: returns once it is hidden or closed.
    void showModal();

    // The group whose option button is set; 0 when none is.
    int activeGroup() const;
    // Marked style of number button i: 2 while marked, 0 otherwise.
    int markedStyle(int i) const;

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void setMarkedStyle(int i, int style);
    void addToSize(int g, int delta);

    SpreadWheelState& state_;
    QLabel* mainLabel6_;
};

}  // namespace kenowheelgen
