#pragma once
// `valaszt`: the ten-group marking form of the grouped generator. The
// player marks numbers into ten groups and sets four limits per group; the
// marks go into the marking state at each click, the limits only with
// "Kiválaszt".
#include <QWidget>
#include <array>
#include <functional>

#include "common/ui/dialogs.h"
#include "wheelgen/marking.h"
#include "wheelgen/markingfile.h"

class QLabel;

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

    // `mainWindow` is enabled again whenever this window goes away, and
    // "Kiválaszt" writes the marked count into `mainLabel6`. Keep `parent`
    // empty: a child window would be disabled together with the main window.
    Valaszt(GroupWheelState& state, QWidget* mainWindow, QLabel* mainLabel6,
            std::function<void()> showViewer, QWidget* parent = nullptr);

    // Number buttons 1..90; element 0 is the template, never shown.
    std::array<suite::ui::Button3D*, kMaxNumber + 1> Command3D2{};
    // Group g is element g-1.
    std::array<suite::ui::Option3D*, kGroups> Option3D1{};
    // Group g: MIN Text1[g-1], MAX Text2[g-1], Azon Text1[20-g], Tapad. Text2[20-g].
    std::array<suite::ui::TextBox*, kLimitBoxes> Text1{};
    std::array<suite::ui::TextBox*, kLimitBoxes> Text2{};
    // Size of group g (element g-1), the only place the size lives.
    std::array<suite::ui::Label*, kGroups> Label4{};
    suite::ui::Label* Label1;  // marked count
    suite::ui::Label* Label2;  // "MIN   MAX"
    suite::ui::Label* Label3;  // "DB"
    suite::ui::Label* Label5;  // "Azon  Tapad."
    suite::ui::Button3D* Command3D4;  // "Kiválaszt"
    suite::ui::Button3D* Command3D3;  // "Töröl"
    suite::ui::Button3D* SSCommand1;  // "Jelölés ment"
    suite::ui::Button3D* SSCommand2;  // "Jelölés vissza"
    suite::ui::Button3D* Command3D5;  // "Segít"
    suite::ui::Button3D* Command3D1;  // "Mégsem"
    suite::ui::FileDialog CMDialog1;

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

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setMarkedStyle(int i, int style);
    void addToSize(int g, int delta);
    void relationError(int g);

    GroupWheelState& state_;
    QWidget* mainWindow_;
    QLabel* mainLabel6_;
    std::function<void()> showViewer_;
};

}  // namespace wheelgen
