/*
 * Builds the application-modal about dialog from a fixed control table. The descriptive label
 * wraps its lines and starts at the top left, and the OK button closes the window.
 */
#include "drawreplay/quinteval/info.h"

#include "common/ui/layout.h"
#include "common/ui/widgets.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"INFO", "INFORMÁCIÓ", 5400, 3120, colour::Grey};

// clang-format off
const Control kControls[] = {
    {"Label1", Kind::Label, "5-s LOTTÓ kiértékelés, kulcsrögzítés", {}, {120, 120, 5160, 285}, nullptr, flag::Bold | flag::AlignCentre},
    {"Label2", Kind::Label, "A szerencsejáték-kiegészítő programcsomag része.\n\n" "Nyerőszámok: az 5-ös lottó húzásainak rögzítése (lotto5.txt, lotto5.old).\n" "Saját kulcs: 5 számos kulcs kézi vagy véletlen kitöltése, mentése.\n" "Kulcs választás, Kezdés: a kulcs kiértékelése a megadott húzásokon (Tól: - Ig:), a találatok eloszlásával.\n" "Dupla kattintás az ablakon: az eddigi nyerőszámok listája.", {}, {120, 480, 5160, 1950}},
    {"COMMAND1", Kind::Button3D, "OK", colour::Black, {2100, 2580, 1200, height::Button}},
};
// clang-format on

}  // namespace

Info::Info(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setWindowModality(Qt::ApplicationModal);
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    // Word wrap and top-left alignment are set after the controls are built, because the table
    // holds only the label's text and bounds.
    auto* text = control<Label>(this, "Label2");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The OK button is connected by its control name.
    connectClicks(this, {{"COMMAND1", &Info::COMMAND1_Click}});
}

}  // namespace drawreplay
