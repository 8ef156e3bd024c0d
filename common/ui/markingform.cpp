/*
 * Implements the marking form that both generators share. The constructor lets the design's build
 * function make the controls, then gathers the control-array elements into the vectors by name.
 * The load step centres the window, makes group 1 active, clears the marks and redraws everything
 * from the GroupMarking model. A number click updates the model for the active group and then
 * refreshes only the clicked button, the size label that changed and the count. A program's
 * "Kiválaszt" reads the boxes with readLimits and ends with choose, which either shows a refusal
 * or emits chosen and leaves.
 */
#include "common/ui/markingform.h"

#include <utility>

#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"

namespace suite::ui {

namespace {

// " 7 ": a number button's caption, and a grouped number's tooltip.
QString padded(int n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); }

// A control array's element by its index.
template <class T>
T* element(const QWidget* w, const char* name, int index) {
    // The element is found by the name arrayName gives for name and index, so the design's build
    // function must already have made it.
    return control<T>(w, arrayName(name, index));
}

}  // namespace

MarkingForm::MarkingForm(const MarkingFormDesign& design, suite::MarkedNumbers& marks, suite::GroupMarking model,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), marking_(std::move(model)), design_(design), marks_(marks) {
    // The close box unloads the form; the marking state stays.
    setAttribute(Qt::WA_DeleteOnClose);
    setupWindow(this, design.window);
    if (design.boldForm) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
    // Build must run before the lookups below, because they find the controls it made by name.
    design.build(this);

    // The loop runs 0..kMaxNumber inclusive so that Command3D2[n] is number n's button; element 0
    // is stored but gets no caption.
    for (int i = 0; i <= kMaxNumber; ++i) {
        Button3D* b = Command3D2.emplace_back(element<Button3D>(this, "Command3D2", i));
        // Checked is the marked style: the button stays sunken.
        b->setCheckable(true);
        if (i > 0)
            b->setText(padded(i));
    }
    // There is one option and one size label per model group, so group g sits at index g-1 of both
    // vectors.
    for (int k = 0; k < marking_.groups(); ++k) {
        Option3D1.push_back(element<Option3D>(this, "Option3D1", k));
        Label4.push_back(element<Label>(this, "Label4", k));
    }
    for (int k = 0; k < design.limitBoxes; ++k) {
        Text1.push_back(element<TextBox>(this, "Text1", k));
        Text2.push_back(element<TextBox>(this, "Text2", k));
        Text1.back()->clearOnDoubleClick();
        Text2.back()->clearOnDoubleClick();
    }
    Label1 = control<Label>(this, "Label1");

    connectClicks(this, {{"Command3D2", &MarkingForm::Command3D2_Click},
                         {"Command3D4", &MarkingForm::Command3D4_Click},
                         {"Command3D3", &MarkingForm::Command3D3_Click},
                         {"Command3D1", &MarkingForm::Command3D1_Click}});
}

void MarkingForm::Form_Load() {
    centreOnScreen(this);
    // With group 1 active from the start, activeGroup returns 1 until the user picks another
    // option.
    Option3D1[0]->setChecked(true);
    clearMarks();
    showMarking();
}

int MarkingForm::activeGroup() const {
    // Returns the first checked option as a 1-based group number; for example, a checked
    // Option3D1[1] gives 2.
    for (int k = 0; k < marking_.groups(); ++k)
        if (Option3D1[k]->isChecked())
            return k + 1;
    return 0;
}

int MarkingForm::markedStyle(int i) const { return Command3D2[i]->isChecked() ? 2 : 0; }

void MarkingForm::showNumber(int n) {
    const suite::NumberLook& look = marking_.look(n);
    Button3D* b = Command3D2[n];
    b->setChecked(look.marked);
    if (design_.boldMarked) {
        QFont f = b->font();
        f.setBold(look.marked);
        b->setFont(f);
    }
    // A grouped number takes its group option's text colour, while look.group 0 (no group) gives
    // black.
    b->setTextColor(look.group ? Option3D1[look.group - 1]->textColor() : colour::Black.toQColor());
    if (design_.groupTips)
        b->setToolTip(look.group ? padded(look.group) : QString());
}

void MarkingForm::showSize(int g) { Label4[g - 1]->setText(q(marking_.sizeText(g))); }

void MarkingForm::showMarking() {
    for (int n = 1; n <= kMaxNumber; ++n)
        showNumber(n);
    for (int g = 1; g <= marking_.groups(); ++g)
        showSize(g);
    Label1->setText(q(marking_.countText()));
}

void MarkingForm::Command3D2_Click(int i) {
    // Indices outside 1..kMaxNumber are ignored, including the unused element 0.
    if (i < 1 || i > kMaxNumber)
        return;
    // Only when click returns a nonzero group is that group's size label refreshed; the clicked
    // button and the count are refreshed on every click.
    if (const int g = marking_.click(i, activeGroup()))
        showSize(g);
    showNumber(i);
    Label1->setText(q(marking_.countText()));
}

void MarkingForm::Command3D3_Click() {
    // The marks are cleared before showMarking so that every button is redrawn from the emptied
    // model.
    clearMarks();
    for (int k = 0; k < design_.limitBoxes; ++k) {
        Text1[k]->clear();
        Text2[k]->clear();
    }
    showMarking();
}

void MarkingForm::Command3D1_Click() { leave(); }

void MarkingForm::readLimits(std::span<std::string> text1, std::span<std::string> text2,
                             std::span<std::string> sizes) const {
    for (int k = 0; k < design_.limitBoxes; ++k) {
        text1[k] = Text1[k]->text().toStdString();
        text2[k] = Text2[k]->text().toStdString();
    }
    for (int g = 1; g <= marking_.groups(); ++g)
        sizes[g - 1] = marking_.sizeText(g);
}

void MarkingForm::choose(std::span<const std::string> text1, std::span<const std::string> text2,
                         const std::optional<suite::gen::Refused>& refused) {
    // The boxes show their tidied texts up to the group that failed; the
    // later ones are untouched.
    for (int k = 0; k < design_.limitBoxes; ++k) {
        // A box is written only when its text differs, so boxes the check left as they were are
        // not set again.
        if (Text1[k]->text().toStdString() != text1[k])
            Text1[k]->setText(q(text1[k]));
        if (Text2[k]->text().toStdString() != text2[k])
            Text2[k]->setText(q(text2[k]));
    }
    if (refused) {
        // On a refusal the form stays open and chosen is not emitted.
        say(this, suite::gen::kMessages, *refused, q(design_.messageTitle));
        return;
    }
    emit chosen(q(suite::str(marks_.markedCount)));
    leave();
}

}  // namespace suite::ui
