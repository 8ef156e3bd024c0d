/*
 * Builds the main window of the group wheel generator from a fixed control layout and design, and
 * supplies the hooks the shared generator window calls. makeRun computes the occurrence cap,
 * reseeds the draws and runs one SpreadRun through generate. It then hands back the listed rows,
 * the number counts and whether the run was stopped. The marking form is a Valaszt over the same
 * shared state, shown modally. A filter on the settings boxes drops key and input-method events
 * while the window is busy, so the boxes stay enabled but cannot be typed into.
 */
#include "kenowheelgen/spreadwheel/kiertekel.h"

#include <QEvent>

#include "common/core/numtext.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/picture.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"
#include "kenowheelgen/spreadwheel/valaszt.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

// Window name, caption, size in twips and background colour; the last control is cut to this
// width.
constexpr WindowDesign kWindow{"kiertekel",
                               " Csoportosított (30/90) kulcsgenerálás                     Velmoro-Soft/2012", 7980,
                               6765, colour::FormGrey};

// clang-format off
const Control kControls[] = {
    {"List2", Kind::List, "", {}, {480, 120, 1395, 2010}, "Az egyes számok előfordulása a kulcsban", flag::FixedFont},
    {"Picture1", Kind::Custom, "", {}, {480, 2265, 570, 570}, nullptr, 0, {}, nullptr, makeControl<Picture>},
    {"Label1", Kind::Label, "", {}, {1320, 2265, 555, 315}},
    {"Label4", Kind::Label, "", {}, {1320, 2655, 555, 315}},
    {"Label5", Kind::Label, "Szám db.   :", {}, {120, 3105, 1140, height::Label}},
    {"Label6", Kind::Label, "", {}, {1320, 3045, 555, 315}},
    {"Command3D4", Kind::Button3D, "Kijelöl", colour::BrightGreen, {495, 3465, 1395, height::Button}, "Itt lehet kiválasztani a számokat"},
    {"Command3D3", Kind::Button3D, "Generálás", colour::Blue, {495, 3935, 1395, height::Button}, "A feltételek JÓ megadása után a kulcs generálása"},
    {"Label12", Kind::Label, "Azonosság :", {}, {120, 4440, 1400, height::TextBox}},
    {"Text7", Kind::TextBox, "", {}, {1560, 4440, 315, height::TextBox}, "Itt kell megadni, hogy a generált kulcs sorai maximum hány elemben egyezhetnek meg !"},
    {"Label2", Kind::Label, "Játéktipus :", {}, {120, 4800, 1240, height::TextBox}},
    {"Text2", Kind::TextBox, "", {}, {1380, 4800, 495, height::TextBox}, "Itt a játéktipust kell megadni 1 - 10 !"},
    {"Label3", Kind::Label, "Szelv. sz.  :", {}, {120, 5160, 1120, height::TextBox}},
    {"Text1", Kind::TextBox, "", {}, {1260, 5160, 615, height::TextBox}, "Itt azt kell megadni, hogy hány szelvényre próbálja a kulcsot előállitani !"},
    {"Label8", Kind::Label, "Max szor", {}, {120, 5520, 940, 315}},
    {"Text3", Kind::TextBox, "", {}, {1080, 5520, 795, 315}, "Itt lehet megadni, hogy a kulcs generálást hányszor futtassa (egyenletesség !)"},
    {"List1", Kind::SortedList, "", {}, {2160, 120, 3375, 5520}},
    {"List3", Kind::List, "", {}, {}, nullptr, flag::Hidden},
    {"Label11", Kind::ListHead, "hiba  0  1  2   3", {}, {5880, 30, 1935, height::Label}, nullptr, flag::FixedFont},
    {"List4", Kind::List, "", {}, {5820, 300, 1995, 3765}, "Részletes TESZT eredmény ! 1.o. ssz., 2.o. telitalálat db, 3.o. egyhibás db...", flag::FixedFont},
    {"List5", Kind::List, "", {}, {5820, 4320, 1995, 645}},
    {"Label9", Kind::Label, "Találat :", {}, {5940, 5220, 1200, height::TextBox}},
    {"Text4", Kind::TextBox, "", {}, {7200, 5220, 435, height::TextBox}, "A kiválasztott számok közül hányat találtam el !"},
    {"Label10", Kind::Label, "Teszt :", {}, {5940, 5580, 1000, height::TextBox}},
    {"Text5", Kind::TextBox, "", {}, {6960, 5580, 675, height::TextBox}, "Hányszor fusson le a teszt !"},
    {"Label7", Kind::Label, "", {}, {120, 5940, 555, 375}},
    {"Command3D1", Kind::Button3D, "Vége", colour::Red, {780, 5940, 1080, height::Button}, "A program befejezése (mentés ?) !"},
    {"SSCommand1", Kind::Button3D, "Állj", colour::Maroon, {1972, 5940, 1080, height::Button}, "Túl hosszú futás leállítása !"},
    {"Command3D5", Kind::Button3D, "Állományba ment", colour::Black, {3164, 5940, 1755, height::Button}, "A generált kulcsot menti el a nyomtatáshoz,fix,stb... !"},
    {"Command3D7", Kind::Button3D, "Betölt", colour::Olive, {5031, 5940, 675, height::Button}, "Egyszer már elkészitett kulcs betöltése ( kézzel módosítható-szerkeszthető !!) "},
    {"Command3D2", Kind::Button3D, "Random teszt indul", colour::Magenta, {5820, 5940, 1995, height::Button}, "A feltételek JÓ megadása után a tesz indítása"},
    // Designed 7995 wide, 15 twips past the window's edge: cut to the window.
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 6360, 7980, height::Panel}},
};
// clang-format on

const GeneratorDesign kDesign{
    .window = kWindow,
    .controls = kControls,
    .rules = kRules,
    .messageTitle = kStamp,
    .fileTitle = kStamp,
    // This program keeps no last path.
    .remembersLastPath = false,
    .sixteenBitTestCounter = true,
    .reseedEachTest = true,
    .runsText = [](double runs) { return suite::format(runs, "@"); },
};

}  // namespace

// The window adopts the state it made.
Kiertekel::Kiertekel() : Kiertekel(*new SpreadWheelState) { ownState_.reset(&state_); }

// Qt passes every event of these six boxes to eventFilter before the box sees it.
Kiertekel::Kiertekel(SpreadWheelState& state, QWidget* parent)
    : GeneratorWindow(kDesign, state.marking, {&state.rowSize, &state.identityLimit}, parent), state_(state) {
    // The key guard: the boxes stay usable during a generation, but typing
    // reaches them only when the window is not busy.
    for (TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text7})
        t->installEventFilter(this);
}

// When the window made its own state, ownState_ deletes it here; a caller's state is left alone.
Kiertekel::~Kiertekel() = default;

// The cast holds because loadMarkingForm is the only place this window creates its form, and it
// creates a Valaszt.
Valaszt* Kiertekel::markingForm() const { return static_cast<Valaszt*>(GeneratorWindow::markingForm()); }

MarkingForm* Kiertekel::loadMarkingForm() { return new Valaszt(state_); }

// Same cast reasoning as markingForm: the form passed in is the one loadMarkingForm made.
void Kiertekel::showMarkingForm(MarkingForm& form) { static_cast<Valaszt&>(form).showModal(); }

std::optional<suite::RunResult> Kiertekel::makeRun(const suite::RunInput& input, const suite::RunCheck& check) {
    const MarkingState& m = state_.marking;
    // The cap uses the ticket count as typed, a double, while the run gets the checked integer
    // slot count.
    const double cap = occurrenceCap(input.tickets, *check.rowSize, m.markedCount);
    // Label4 shows the cap the run uses.
    Label4->setText(q(suite::str(cap)));
    draws.reseed();
    SpreadRun run(m, RunSettings{check.tickets, *check.rowSize, *check.identityLimit, cap}, draws.draws());
    // Only a stopped run reports true; running out of draws or through all slots counts as
    // finished.
    const bool stopped = generate([&run](suite::WorkObserver& o) { return run.run(o) == RunEnd::Stopped; });
    // Label7 shows how many rows List1 holds after the run.
    Label7->setText(q(suite::str(List1->count())));
    // The rows come from the sorted list List1, not from run.wheel(), so they follow the list's
    // order.
    return suite::RunResult{List1->items(), run.occurrences(), stopped};
}

// The slot in progress.
void Kiertekel::showProgress(std::int64_t slot, std::int64_t) {
    // A slot of 0 or below leaves the label unchanged; the row count is not shown.
    if (slot > 0)
        Label1->setText(q(suite::str(static_cast<long long>(slot))));
}

bool Kiertekel::eventFilter(QObject* watched, QEvent* e) {
    // Returning true swallows the event, so typing is ignored while busy; everything else goes on
    // to the base filter.
    if (busy.isBusy() && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod))
        return true;
    return QWidget::eventFilter(watched, e);
}

}  // namespace kenowheelgen
