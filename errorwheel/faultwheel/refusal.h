#pragma once
// Shows a refusal of the error-wheel generator as its message box.
#include <QString>

#include "common/ui/dialogs.h"
#include "errorwheel/messages.h"

namespace errorwheel {

inline void showRefusal(QWidget* parent, Refusal r) {
    const RefusalMessage& m = message(r);
    suite::ui::messageBox(parent, QString::fromUtf8(m.text), QString::fromUtf8(m.title), suite::ui::MsgIcon::Critical);
}

}  // namespace errorwheel
