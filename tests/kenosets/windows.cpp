// The windows of quintfinder, hatos and peakpick, for the test over every
// window.
#include "../support/window_registry.h"
#include "kenosets/peakpick/form1.h"
#include "kenosets/shared/hatos.h"

namespace {

using suite::ui::test::RegisterWindow;

RegisterWindow r1("quintfinder/hatos",
                  [] { return std::unique_ptr<QWidget>(new kenosets::Hatos(kenosets::SetSize::Five)); });
RegisterWindow r2("hatos/hatos", [] { return std::unique_ptr<QWidget>(new kenosets::Hatos(kenosets::SetSize::Six)); });
RegisterWindow r3("peakpick/Form1", [] { return std::unique_ptr<QWidget>(new kenosets::Form1()); });

}  // namespace
