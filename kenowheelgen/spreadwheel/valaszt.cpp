#include "kenowheelgen/spreadwheel/valaszt.h"

#include <QEventLoop>

#include "common/core/controlarray.h"
#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/picture.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr WindowDesign kWindow{"valaszt", " Csoportosított kulcsgenerálás (30/90)            Velmoro-Soft/2009", 8040,
                               6675, colour::Face};

// The number grid and the group rows step 365 twips.
constexpr int kStep = 365;
// The number buttons: the pattern (element 0, never shown), and element 1
// one step right of it.
const Control kPattern{"Command3D2(0)",      Kind::Button3D, "Command3D2", colour::Black,
                       {-165, 60, 360, 345}, nullptr,        flag::Hidden};
const Control kNumber{"Command3D2", Kind::Button3D, "", colour::Black, {-165 + kStep, 60, 360, 345}};

// A group row's option, MIN box, MAX box and size label; groups 1..15 in
// the left half, 16..30 in the right one.
struct Half {
    int first, option, min, max, size;
};
constexpr Half kHalves[] = {{0, 2610, 3360, 3915, 4455}, {15, 5070, 5820, 6375, 6915}};
constexpr int kOptionTop = 375, kBoxTop = 345, kRows = 15;

// clang-format off
const Control kRest[] = {
    {"Label2(0)", Kind::Label, "MIN   MAX", {}, {3300, 60, 1095, height::Label}},
    {"Label3(0)", Kind::Label, "DB", colour::Black, {4500, 60, 375, 240}},
    {"Label2(1)", Kind::Label, "MIN   MAX", {}, {5760, 60, 1095, height::Label}},
    {"Label3(1)", Kind::Label, "DB", colour::Black, {6960, 60, 375, 240}},
    {"Command3D4", Kind::Button3D, "Kiválaszt", colour::Blue, {2445, 6045, 1155, height::Button}},
    {"Command3D3", Kind::Button3D, "Töröl", colour::Black, {3900, 6045, 1155, height::Button}},
    {"Label1", Kind::Label, "", {}, {5310, 6075, 435, 315}},
    {"Picture1", Kind::Custom, "", {}, {5865, 5940, 525, 540}, nullptr, 0, {}, nullptr, newPicture},
    {"Command3D1", Kind::Button3D, "Mégsem", colour::Red, {6690, 6045, 1155, height::Button}},
};
// clang-format on

// Makes the controls in their designed order: the number buttons, the
// group rows, the rest.
void buildForm(QWidget* w) {
    using Array = suite::ControlArray<Control>;
    buildControls(w, {&kPattern, 1});
    buildControls(w, Array({kNumber}, 1, kMaxNumber, 5, kStep, kStep).controls());
    for (const Half& h : kHalves) {
        const Array rows({{"Option3D1", Kind::Option3D, "", {}, {h.option, kOptionTop, 675, height::CheckBox}},
                          {"Text1", Kind::TextBox, "", {}, {h.min, kBoxTop, 375, 315}},
                          {"Text2", Kind::TextBox, "", {}, {h.max, kBoxTop, 375, 315}},
                          {"Label4", Kind::Label, "", {}, {h.size, kBoxTop, 375, 315}, nullptr, flag::AlignCentre}},
                         h.first, kRows, kStep);
        buildControls(w, rows.controls());
    }
    buildControls(w, kRest);
}

template <class T>
T* element(const QWidget* w, const char* name, int index) {
    return control<T>(w, arrayName(name, index));
}

QString numberCaption(int n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); }
QString groupTip(int g) { return QLatin1Char(' ') + QString::number(g) + QLatin1Char(' '); }

}  // namespace

Valaszt::Valaszt(SpreadWheelState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), marking_(state.marking) {
    // The close box unloads the form; the marking state stays.
    setAttribute(Qt::WA_DeleteOnClose);
    setupWindow(this, kWindow);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    buildForm(this);
    showCube(control<QWidget>(this, "Picture1"), 2);

    for (int n = 0; n <= kMaxNumber; ++n) {
        Button3D* b = Command3D2[n] = element<Button3D>(this, "Command3D2", n);
        // Checked is the marked style: the button stays sunken.
        b->setCheckable(true);
        if (n == 0)
            continue;
        b->setText(numberCaption(n));
        connect(b, &QPushButton::clicked, this, [this, n] { Command3D2_Click(n); });
    }
    // The option captions are drawn larger than the rest, as far as the
    // narrow option buttons let them.
    QFont optionFont = bold;
    optionFont.setPixelSize(twipsToPixels(height::CheckBox) - 3);
    for (int k = 0; k < kGroups; ++k) {
        const Rgb c = groupColour(k + 1);
        Option3D1[k] = element<Option3D>(this, "Option3D1", k);
        Option3D1[k]->setText(QLatin1Char(' ') + QString::number(k + 1));
        Option3D1[k]->setTextColor(QColor(c.red, c.green, c.blue));
        Option3D1[k]->setFont(optionFont);
        Text1[k] = element<TextBox>(this, "Text1", k);
        Text2[k] = element<TextBox>(this, "Text2", k);
        Label4[k] = element<Label>(this, "Label4", k);
        Text1[k]->clearOnDoubleClick();
        Text2[k]->clearOnDoubleClick();
    }
    Label1 = control<Label>(this, "Label1");

    connect(control<Button3D>(this, "Command3D4"), &QPushButton::clicked, this, &Valaszt::Command3D4_Click);
    connect(control<Button3D>(this, "Command3D3"), &QPushButton::clicked, this, &Valaszt::Command3D3_Click);
    connect(control<Button3D>(this, "Command3D1"), &QPushButton::clicked, this, &Valaszt::Command3D1_Click);
}

void Valaszt::Form_Load() {
    centreOnScreen(this);
    Option3D1[0]->setChecked(true);
    marking_.clear();
    showMarking();
}

void Valaszt::showModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Valaszt::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec();
}

void Valaszt::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hidden();
}

int Valaszt::activeGroup() const {
    for (int k = 0; k < kGroups; ++k)
        if (Option3D1[k]->isChecked())
            return k + 1;
    return 0;
}

int Valaszt::markedStyle(int i) const { return Command3D2[i]->isChecked() ? 2 : 0; }

void Valaszt::showNumber(int n) {
    const suite::NumberLook& look = marking_.look(n);
    Button3D* b = Command3D2[n];
    b->setChecked(look.marked);
    b->setTextColor(look.group ? Option3D1[look.group - 1]->textColor() : colour::Black.toQColor());
    b->setToolTip(look.group ? groupTip(look.group) : QString());
}

void Valaszt::showSize(int g) { Label4[g - 1]->setText(q(marking_.sizeText(g))); }

void Valaszt::showMarking() {
    for (int n = 1; n <= kMaxNumber; ++n)
        showNumber(n);
    for (int g = 1; g <= kGroups; ++g)
        showSize(g);
    Label1->setText(q(marking_.countText()));
}

void Valaszt::Command3D2_Click(int i) {
    if (i < 1 || i > kMaxNumber)
        return;
    if (const int g = marking_.click(i, activeGroup()))
        showSize(g);
    showNumber(i);
    Label1->setText(q(marking_.countText()));
}

void Valaszt::Command3D3_Click() {
    marking_.clear();
    for (int k = 0; k < kGroups; ++k) {
        Text1[k]->clear();
        Text2[k]->clear();
    }
    showMarking();
}

void Valaszt::Command3D4_Click() {
    LimitBoxes boxes;
    for (int k = 0; k < kGroups; ++k) {
        boxes.min[k] = Text1[k]->text().toStdString();
        boxes.max[k] = Text2[k]->text().toStdString();
        boxes.size[k] = marking_.sizeText(k + 1);
    }
    const std::optional<suite::GenRefused> refused = applyLimits(boxes, state_.marking);
    // The boxes show their tidied texts up to the failing group; the later
    // ones are untouched.
    for (int k = 0; k < kGroups; ++k) {
        if (Text1[k]->text().toStdString() != boxes.min[k])
            Text1[k]->setText(q(boxes.min[k]));
        if (Text2[k]->text().toStdString() != boxes.max[k])
            Text2[k]->setText(q(boxes.max[k]));
    }
    if (refused) {
        messageBox(this, q(suite::refusalText(*refused)), kTitle, MsgIcon::Critical);
        return;
    }
    emit chosen(q(suite::str(state_.marking.markedCount)));
    hide();
}

void Valaszt::Command3D1_Click() { hide(); }

}  // namespace kenowheelgen
