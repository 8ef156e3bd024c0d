#pragma once
// `valaszt`: the thirty-group marking form of the keno group generator.
// Numbers are marked into the active colour group at each click; the group
// limits take effect only with "Kiválaszt". Shown modally.
#include <QWidget>
#include <array>

#include "common/core/groupmarking.h"
#include "kenowheelgen/marking.h"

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

    explicit Valaszt(SpreadWheelState& state, QWidget* parent = nullptr);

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
    // "Kiválaszt" passed: the marked count as the main window shows it.
    void chosen(const QString& markedCount);
    void hidden();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // Brings the number buttons, size labels and count label up to the
    // model.
    void showMarking();
    void showNumber(int n);
    void showSize(int g);

    SpreadWheelState& state_;
    suite::GroupMarking marking_;
    // Number buttons 1..90; element 0 is the pattern, never shown.
    std::array<suite::ui::Button3D*, kMaxNumber + 1> Command3D2{};
    // Group g is element g-1 of the option buttons, the MIN boxes, the MAX
    // boxes and the size labels.
    std::array<suite::ui::Option3D*, kGroups> Option3D1{};
    std::array<suite::ui::TextBox*, kGroups> Text1{};
    std::array<suite::ui::TextBox*, kGroups> Text2{};
    std::array<suite::ui::Label*, kGroups> Label4{};
    suite::ui::Label* Label1;  // marked count
};

}  // namespace kenowheelgen
