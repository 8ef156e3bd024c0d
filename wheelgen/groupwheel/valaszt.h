#pragma once
// `valaszt`: the ten-group marking form of the grouped generator. The
// player marks numbers into ten groups and sets four limits per group; the
// marks go into the marking state at each click, the limits only with
// "Kiválaszt".
#include <string_view>

#include "common/ui/dialogs.h"
#include "common/ui/markingform.h"
#include "wheelgen/marking.h"
#include "wheelgen/markingfile.h"

namespace wheelgen {

// The title of the messages of the file handling.
inline constexpr std::string_view kFileStamp = "Velmoro-Soft/99";

class Valaszt : public suite::ui::MarkingForm {
    Q_OBJECT
public:
    // Keep `parent` empty: a child window would be disabled together with
    // the main window.
    explicit Valaszt(GroupWheelState& state, QWidget* parent = nullptr);

    void Command3D4_Click() override;
    void Command3D5_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();

signals:
    // The form goes away: "Mégsem", a "Kiválaszt" that passed, or its close
    // box. The main window is usable again.
    void goneBack();
    // "Segít": the list viewer.
    void helpAsked();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Also the identity and adjacency limits.
    void clearMarks() override;
    void leave() override;

private:
    // Group g: MIN Text1[g-1], MAX Text2[g-1], Azon Text1[20-g], Tapad.
    // Text2[20-g]; its size label.
    LimitBoxes limitTexts() const;

    GroupWheelState& state_;
    suite::ui::FileDialog CMDialog1;
};

}  // namespace wheelgen
