#pragma once
// `valaszt`: the thirty-group marking form of the keno group generator.
// Numbers are marked into the active colour group at each click; the group
// limits take effect only with "Kiválaszt". Shown modally.
#include <string_view>

#include "common/ui/markingform.h"
#include "kenowheelgen/marking.h"

namespace kenowheelgen {

// The title of every message of the program's windows.
inline constexpr std::string_view kStamp = "Velmoro-Soft/2000";

class Valaszt : public suite::ui::MarkingForm {
    Q_OBJECT
public:
    explicit Valaszt(SpreadWheelState& state, QWidget* parent = nullptr);

    void Command3D4_Click() override;

    // Shows the form modally: returns once it is hidden or closed.
    void showModal();

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    SpreadWheelState& state_;
};

}  // namespace kenowheelgen
