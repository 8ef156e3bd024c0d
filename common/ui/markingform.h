#pragma once
// The marking form of a group wheel generator, as both generators show it:
// the number buttons 1..90, one option button and size label per group,
// the MIN and MAX boxes, "Kiválaszt", "Töröl" and "Mégsem". A click marks a
// number into the group whose option is set; the group limits take effect
// only with "Kiválaszt". Each program gives its own layout, group count,
// limit check and the rest of its form.
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/generatormessages.h"
#include "common/core/groupmarking.h"
#include "common/ui/layout.h"

namespace suite::ui {

class Button3D;
class Label;
class Option3D;
class TextBox;

// Where the generators' marking forms differ.
struct MarkingFormDesign {
    WindowDesign window;
    // Makes the controls in their designed order.
    void (*build)(QWidget* form) = nullptr;
    int limitBoxes = 0;             // elements of Text1 and Text2
    std::string_view messageTitle;  // of the refusals of "Kiválaszt"
    bool boldForm = false;          // every caption bold
    bool boldMarked = false;        // a marked number's caption bold
    bool groupTips = false;         // a number in a group names it as its tooltip
};

class MarkingForm : public QWidget {
    Q_OBJECT
public:
    // Keep `parent` empty: a child window would be disabled together with
    // the main window.
    template <int Groups>
    MarkingForm(const MarkingFormDesign& design, suite::GroupMarks<Groups>& marks, QWidget* parent = nullptr)
        : MarkingForm(design, marks, suite::GroupMarking(marks), parent) {}

    void Form_Load();
    void Command3D2_Click(int i);
    void Command3D3_Click();
    // "Kiválaszt": the program's limit check.
    virtual void Command3D4_Click() = 0;
    void Command3D1_Click();

    // The group whose option button is set; 0 when none is.
    int activeGroup() const;
    // Marked style of number button i: 2 while marked, 0 otherwise.
    int markedStyle(int i) const;

signals:
    // "Kiválaszt" passed: the marked count as the main window shows it.
    void chosen(const QString& markedCount);

protected:
    // The load step and "Töröl": the marks cleared.
    virtual void clearMarks() { marking_.clear(); }
    // "Mégsem", and a "Kiválaszt" that passed: the form goes away.
    virtual void leave() { hide(); }

    // The texts of the MIN and MAX boxes (Text1, Text2) and of the size
    // labels, for the limit check.
    void readLimits(std::span<std::string> text1, std::span<std::string> text2, std::span<std::string> sizes) const;
    // The end of "Kiválaszt": the boxes show the texts the check left; a
    // refusal is shown, otherwise the marks are chosen and the form goes.
    void choose(std::span<const std::string> text1, std::span<const std::string> text2,
                const std::optional<suite::gen::Refused>& refused);

    // Brings the number buttons, size labels and count label up to the
    // model.
    void showMarking();
    void showNumber(int n);
    void showSize(int g);

    suite::GroupMarking marking_;
    // Number buttons 1..90 (element 0 is the template, never shown).
    std::vector<suite::ui::Button3D*> Command3D2;
    // Group g is element g-1 of the option buttons and the size labels.
    std::vector<suite::ui::Option3D*> Option3D1;
    std::vector<suite::ui::Label*> Label4;
    std::vector<suite::ui::TextBox*> Text1;
    std::vector<suite::ui::TextBox*> Text2;
    suite::ui::Label* Label1;  // marked count

private:
    MarkingForm(const MarkingFormDesign& design, suite::MarkedNumbers& marks, suite::GroupMarking model,
                QWidget* parent);

    const MarkingFormDesign& design_;
    suite::MarkedNumbers& marks_;
};

}  // namespace suite::ui
