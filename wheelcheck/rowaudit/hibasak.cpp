/*
 * Builds the window's controls from a fixed table, binds each button to a handler and keeps the
 * loaded wheel in `wheel` between a load and the checks. LoadCheckWheel fills the row list and the
 * three count labels from a wheel file, or clears them all when the file is refused.
 * RunGuaranteeCheck walks every k-set through checkGuarantee, with the window's Run as the
 * observer, and lists the worst spread of hits. Both return at once while a run is busy, so a load
 * never swaps the wheel under a running walk. The bar's total and every counter drawn on it share
 * one scale factor, which is set before each walk.
 */
#include "wheelcheck/rowaudit/hibasak.h"

#include <limits>

#include "common/core/numtext.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/progressbar.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"

namespace wheelcheck {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"hibasak", " Tételes ellenőrzés - Kenó, Lottó                 Velmoro-Soft/2010", 7020,
                               4485, colour::FormGrey};

constexpr const char* kCheckHint = " Ennyi számot találtam el ";

// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {150, 120, 3645, 3180}},
    {"Picture2", Kind::Custom, "", {}, {3900, 120, 3000, 255}, nullptr, 0, {}, nullptr, makeControl<ProgressBar>},
    {"Label3", Kind::Label, "találat   db.", {}, {4005, 465, 1050, 165}},
    {"List2", Kind::List, "", {}, {3915, 705, 1170, 2595}},
    {"Command3D18", Kind::Button3D, "2", {}, {5190, 465, 800, 405}},
    {"Command3D10", Kind::Button3D, "3", {}, {5190, 960, 800, 405}},
    {"Command3D9", Kind::Button3D, "4", {}, {5190, 1455, 800, 405}},
    {"Command3D4", Kind::Button3D, "5", {}, {5190, 1980, 795, 405}},
    {"Command3D1", Kind::Button3D, "6", {}, {5190, 2445, 800, 405}},
    {"Command3D5", Kind::Button3D, "7", {}, {5190, 2925, 800, 405}},
    {"Command3D6", Kind::Button3D, "8", {}, {5190, 3420, 800, 405}},
    {"Command3D7", Kind::Button3D, "9", {}, {6075, 465, 800, 405}},
    {"Command3D8", Kind::Button3D, "10", {}, {6075, 960, 800, 405}},
    {"Command3D13", Kind::Button3D, "11", {}, {6075, 1455, 800, 405}},
    {"Command3D14", Kind::Button3D, "12", {}, {6075, 1965, 800, 405}},
    {"Command3D17", Kind::Button3D, "13", {}, {6075, 2445, 800, 405}},
    {"Command3D16", Kind::Button3D, "14", {}, {6075, 2925, 800, 405}},
    {"Command3D19", Kind::Button3D, "15", {}, {6075, 3420, 800, 405}},
    {"Label5", Kind::Label, "tételsz.:", {}, {495, 3540, 660, 180}},
    {"Label1", Kind::Label, "", {}, {1215, 3495, 630, 255}},
    {"Label4", Kind::Label, "szám db.:", {}, {2130, 3540, 855, 180}},
    {"Label2", Kind::Label, "", {}, {3015, 3495, 390, 255}},
    {"Label7", Kind::Label, "típus:", {}, {3870, 3540, 495, 180}},
    {"Label6", Kind::Label, "", {}, {4440, 3495, 345, 255}},
    {"Command3D2", Kind::Button3D, "Betölt", {}, {435, 3945, 1635, 450}},
    {"Command3D12", Kind::Button3D, "Állj", {}, {2760, 3945, 1140, 450}},
    {"Command3D3", Kind::Button3D, "Kilépés", {}, {4605, 3945, 1950, 450}},
};
// clang-format on

// The check buttons, k = 2..15.
const char* const kCheckButtons[] = {"Command3D18", "Command3D10", "Command3D9",  "Command3D4", "Command3D1",
                                     "Command3D5",  "Command3D6",  "Command3D7",  "Command3D8", "Command3D13",
                                     "Command3D14", "Command3D17", "Command3D16", "Command3D19"};

}  // namespace

// The controls must be built before `control<>` looks them up by name, so the pointers below are
// only valid after buildControls.
Hibasak::Hibasak(QWidget* parent) : WorkWindow(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);

    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    Picture2 = control<ProgressBar>(this, "Picture2");
    Label1 = control<Label>(this, "Label1");
    Label2 = control<Label>(this, "Label2");
    Label6 = control<Label>(this, "Label6");
    Command3D12 = control<Button3D>(this, "Command3D12");

    setStopButton(Command3D12);

    connectClicks(this, {{"Command3D2", &Hibasak::Command3D2_Click},
                         {"Command3D12", &Hibasak::Command3D12_Click},
                         {"Command3D3", &Hibasak::Command3D3_Click},
                         {"Command3D18", &Hibasak::Command3D18_Click},
                         {"Command3D10", &Hibasak::Command3D10_Click},
                         {"Command3D9", &Hibasak::Command3D9_Click},
                         {"Command3D4", &Hibasak::Command3D4_Click},
                         {"Command3D1", &Hibasak::Command3D1_Click},
                         {"Command3D5", &Hibasak::Command3D5_Click},
                         {"Command3D6", &Hibasak::Command3D6_Click},
                         {"Command3D7", &Hibasak::Command3D7_Click},
                         {"Command3D8", &Hibasak::Command3D8_Click},
                         {"Command3D13", &Hibasak::Command3D13_Click},
                         {"Command3D14", &Hibasak::Command3D14_Click},
                         {"Command3D17", &Hibasak::Command3D17_Click},
                         {"Command3D16", &Hibasak::Command3D16_Click},
                         {"Command3D19", &Hibasak::Command3D19_Click}});
    // kCheckButtons lists the same fourteen names bound to the k = 2..15 handlers above; each gets
    // the same tooltip.
    for (const char* name : kCheckButtons)
        control<Button3D>(this, name)->setToolTip(q(kCheckHint));
}

Hibasak::~Hibasak() = default;

void Hibasak::LoadCheckWheel() {
    if (busy_.isBusy())
        return;
    // With no value, nothing is loaded: the current wheel, lists and labels stay as they were.
    const std::optional<std::vector<std::string>> fields = openWheelFile();
    if (!fields)
        return;
    // Emptied before parsing, so neither outcome leaves an old result or old bar showing beside
    // the new rows.
    List1->clear();
    List2->clear();
    Picture2->clear();

    LoadResult result = loadCheckWheel(*fields);
    if (result.refusal) {
        // The lines before the faulty one show behind the message; then the
        // display is cleared, and the old wheel goes with it: a check never
        // runs on a wheel the window no longer shows.
        List1->addItems(std::move(result.items));
        wheel = CheckWheel{};
        say(this, kMessages, *result.refusal);
        List1->clear();
        List2->clear();
        Label1->clear();
        Label2->clear();
        Label6->clear();
        return;
    }
    List1->addItems(std::move(result.items));
    // The row count is the number of lines the load put into the list, not a field of the wheel.
    Label1->setText(q(suite::plain(List1->count())));
    wheel = std::move(result.wheel);
    Label2->setText(q(suite::plain(wheel.numberCount)));
    Label6->setText(q(suite::plain(wheel.rowSize)));
}

// The scale keeps total / scale below the 32-bit maximum: for a total of 5,000,000,000, the scale
// is 5,000,000,000 / 2,147,483,647 + 1 = 3 and the bar holds 1,666,666,666; totals up to the
// maximum keep a scale of 1.
void Hibasak::setProgressTotal(std::int64_t total) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    progressTotal = total;
    progressScale_ = total > kMax ? total / kMax + 1 : 1;
    Picture2->total = static_cast<std::int32_t>(total / progressScale_);
}

// Divided by the same scale as the total, so the bar's fraction stays counter / total up to
// rounding.
void Hibasak::DrawProgress(std::int64_t counter) { Picture2->DrawProgress(counter / progressScale_); }

void Hibasak::RunGuaranteeCheck(int k) {
    if (busy_.isBusy())
        return;
    // With fewer numbers than k there is no k-set, so the click is ignored before any display is
    // touched.
    if (wheel.numberCount < k)
        return;
    // The run object is the observer that checkGuarantee polls for a stop and reports progress to;
    // it lives until this method returns.
    Run run(*this);
    // For example, 80 numbers and k = 10 give C(80,10) = 1,646,492,110,120 sets, so the scale is
    // 767.
    setProgressTotal(subsetCount(wheel.numberCount, k));
    Picture2->clear();
    List2->clear();
    Command3D12->setFocus();

    const GuaranteeResult result = checkGuarantee(wheel, k, run, checkOptions);
    // A stopped walk leaves the result list empty and the bar where the last report left it.
    if (result.finished) {
        // The finished counter includes the sets of pruned branches.
        DrawProgress(result.counter);
        List2->addItems(guaranteeLines(result.worst, wheel.rowSize));
    }
}

}  // namespace wheelcheck
