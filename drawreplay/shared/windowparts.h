#pragma once
// What the windows of the draw recording and the replays share: a refusal
// shown in its message box.
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "drawreplay/messages.h"

namespace drawreplay {

inline void showRefusal(QWidget* parent, Refusal r, const QString& title,
                        std::initializer_list<std::string_view> values = {}) {
    suite::ui::messageBox(parent, QString::fromStdString(refusalText(r, values)), title, suite::ui::MsgIcon::Critical);
}

inline void showRefusal(QWidget* parent, const Refused& r, const QString& title) {
    suite::ui::messageBox(parent, QString::fromStdString(refusalText(r)), title, suite::ui::MsgIcon::Critical);
}

}  // namespace drawreplay
