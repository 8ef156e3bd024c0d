#pragma once
// Text between the Qt-free core (UTF-8) and Qt.
#include <QString>
#include <string_view>

namespace suite::ui {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace suite::ui
