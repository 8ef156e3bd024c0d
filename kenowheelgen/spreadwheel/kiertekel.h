#pragma once
// `kiertekel`: the main window of the keno group wheel generator.
#include <memory>

#include "common/ui/generatorwindow.h"
#include "kenowheelgen/generator.h"
#include "kenowheelgen/marking.h"

namespace kenowheelgen {

class Valaszt;

class Kiertekel : public suite::ui::GeneratorWindow {
    Q_OBJECT
public:
    // The program's window, keeping the marking state itself.
    Kiertekel();
    // A window on a state kept by the caller.
    explicit Kiertekel(SpreadWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    // The marking form while it is loaded.
    Valaszt* markingForm() const;

protected:
    // The key guard of the settings boxes.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The form is shown modally.
    suite::ui::MarkingForm* loadMarkingForm() override;
    void showMarkingForm(suite::ui::MarkingForm& form) override;
    std::optional<suite::RunResult> makeRun(const suite::RunInput& input, const suite::RunCheck& check) override;
    void showProgress(std::int64_t slot, std::int64_t rows) override;

    std::unique_ptr<SpreadWheelState> ownState_;
    SpreadWheelState& state_;
};

}  // namespace kenowheelgen
