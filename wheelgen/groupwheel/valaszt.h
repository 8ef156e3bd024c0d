#pragma once
// `valaszt`: the ten-group marking form of the grouped generator. The
// player marks numbers into ten groups and sets four limits per group; the
// marks go into the marking state at each click, the limits only with
// "Kiválaszt".
#include <QWidget>
#include <array>

#include "common/core/groupmarking.h"
#include "common/ui/dialogs.h"
#include "wheelgen/marking.h"
#include "wheelgen/markingfile.h"

namespace suite::ui {
class Button3D;
class Label;
class Option3D;
class TextBox;
}  // namespace suite::ui

namespace wheelgen {

class Valaszt : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("LOTTO");
    inline static const QString kFileTitle = QStringLiteral("Velmoro-Soft/99");
    inline static const QString kMarkerTitle = QStringLiteral("Velmoro-Soft/2005");

    // Keep `parent` empty: a child window would be disabled together with
    // the main window.
    explicit Valaszt(GroupWheelState& state, QWidget* parent = nullptr);

    void Form_Load();
    void Command3D2_Click(int i);
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D1_Click();
    void Command3D5_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();

    // The group whose option button is set; 0 when none is.
    int activeGroup() const;
    // Marked style of number button i: 2 while marked, 0 otherwise.
    int markedStyle(int i) const;

signals:
    // The form goes away: "Mégsem", a "Kiválaszt" that passed, or its close
    // box. The main window is usable again.
    void goneBack();
    // "Kiválaszt" passed: the marked count as the main window shows it.
    void chosen(const QString& markedCount);
    // "Segít": the list viewer.
    void helpAsked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Brings the number buttons, size labels and count label up to the
    // model.
    void showMarking();
    void showNumber(int n);
    void showSize(int g);
    LimitBoxes limitTexts() const;

    GroupWheelState& state_;
    suite::GroupMarking marking_;
    // Number buttons 1..90 (element 0 is the template, never shown).
    std::array<suite::ui::Button3D*, kMaxNumber + 1> Command3D2{};
    // Group g is element g-1.
    std::array<suite::ui::Option3D*, kGroups> Option3D1{};
    // Group g: MIN Text1[g-1], MAX Text2[g-1], Azon Text1[20-g], Tapad. Text2[20-g].
    std::array<suite::ui::TextBox*, kLimitBoxes> Text1{};
    std::array<suite::ui::TextBox*, kLimitBoxes> Text2{};
    // Size of group g (element g-1).
    std::array<suite::ui::Label*, kGroups> Label4{};
    suite::ui::Label* Label1;  // marked count
    suite::ui::FileDialog CMDialog1;
};

}  // namespace wheelgen
