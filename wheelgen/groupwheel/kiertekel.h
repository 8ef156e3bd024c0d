#pragma once
// `kiertekel`: the main window of the grouped wheel generator.
#include <memory>

#include "common/ui/generatorwindow.h"
#include "wheelgen/generator.h"
#include "wheelgen/marking.h"

class QCheckBox;

namespace suite::ui {
class CheckBox3D;
class Seged;
}  // namespace suite::ui

namespace wheelgen {

class Valaszt;

class Kiertekel : public suite::ui::GeneratorWindow {
    Q_OBJECT
public:
    // The program's window, keeping the marking state itself.
    Kiertekel();
    // A window on a state kept by the caller.
    explicit Kiertekel(GroupWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    void Check3D1_Click();

    // Shows the list viewer (the marking form's "Segít").
    void showViewer();
    // The list viewer while it is loaded.
    suite::ui::Seged* viewer() const { return seged_.get(); }
    // The list viewer as this program makes it.
    static std::unique_ptr<suite::ui::Seged> makeViewer();
    // The marking form while it is loaded.
    Valaszt* markingForm() const;

protected:
    bool event(QEvent* e) override;

private:
    // The form is modeless; the main window waits for it, disabled.
    suite::ui::MarkingForm* loadMarkingForm() override;
    void showMarkingForm(suite::ui::MarkingForm& form) override;
    std::optional<suite::RunResult> makeRun(const suite::RunInput& input, const suite::RunCheck& check) override;
    void showProgress(std::int64_t slot, std::int64_t rows) override;
    bool fileMode() const override;
    // The settings boxes and check boxes, locked while a generation runs.
    void lockSettings(bool locked) override;

    std::unique_ptr<GroupWheelState> ownState_;
    GroupWheelState& state_;
    // The repeat and file-mode check boxes.
    QCheckBox* Check1;
    suite::ui::CheckBox3D* Check3D1;
    std::unique_ptr<suite::ui::Seged> seged_;
};

}  // namespace wheelgen
