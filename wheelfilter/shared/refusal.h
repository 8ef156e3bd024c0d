#pragma once
// A refusal of the wheel filters as the user sees it: a message box with
// the critical icon, the refusal's text and its title.
#include <QString>
#include <string>
#include <string_view>

#include "common/ui/dialogs.h"
#include "wheelfilter/messages.h"

namespace wheelfilter {

inline QString qtText(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline void showRefusal(QWidget* parent, Refusal r, std::string_view detail = {}) {
    suite::ui::messageBox(parent, qtText(refusalText(r, detail)), qtText(refusalMessage(r).title),
                          suite::ui::MsgIcon::Critical);
}

}  // namespace wheelfilter
