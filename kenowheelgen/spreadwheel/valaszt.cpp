#include "kenowheelgen/spreadwheel/valaszt.h"

#include <QEventLoop>

#include "common/core/controlarray.h"
#include "common/ui/layout.h"
#include "common/ui/picture.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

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
    {"Picture1", Kind::Custom, "", {}, {5865, 5940, 525, 540}, nullptr, 0, {}, nullptr, makeControl<Picture>},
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

const MarkingFormDesign kDesign{
    .window = kWindow,
    .build = buildForm,
    .limitBoxes = kGroups,
    .messageTitle = kStamp,
    .boldForm = true,
    .groupTips = true,
};

}  // namespace

Valaszt::Valaszt(SpreadWheelState& state, QWidget* parent)
    : MarkingForm(kDesign, state.marking, parent), state_(state) {
    control<Picture>(this, "Picture1")->showCube(2);
    // The option captions are drawn larger than the rest, as far as the
    // narrow option buttons let them.
    QFont optionFont = font();
    optionFont.setPixelSize(twipsToPixels(height::CheckBox) - 3);
    for (int k = 0; k < kGroups; ++k) {
        const Rgb c = groupColour(k + 1);
        Option3D1[k]->setText(QLatin1Char(' ') + QString::number(k + 1));
        Option3D1[k]->setTextColor(QColor(c.red, c.green, c.blue));
        Option3D1[k]->setFont(optionFont);
    }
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

void Valaszt::Command3D4_Click() {
    LimitBoxes boxes;
    readLimits(boxes.min, boxes.max, boxes.size);
    const std::optional<suite::gen::Refused> refused = applyLimits(boxes, state_.marking);
    choose(boxes.min, boxes.max, refused);
}

}  // namespace kenowheelgen
