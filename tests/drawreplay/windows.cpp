// quinteval's secondary windows, for the test over every window.
#include "../support/window_registry.h"
#include "drawreplay/quinteval/info.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/nyeroszam.h"
#include "drawreplay/quinteval/rogz5.h"

namespace {

using suite::ui::test::RegisterWindow;

// Builds a W and hands it over as an owning QWidget pointer, the factory form that RegisterWindow
// takes.
template <class W>
std::unique_ptr<QWidget> make() {
    return std::unique_ptr<QWidget>(new W());
}

// Each registration is a namespace-scope object, so it is built at static initialization and files
// the window under its key.
RegisterWindow r2("quinteval/rogz5", make<drawreplay::Rogz5>);
RegisterWindow r3("quinteval/kenorogz", make<drawreplay::Kenorogz>);
RegisterWindow r4("quinteval/nyeroszam", make<drawreplay::Nyeroszam>);
RegisterWindow r5("quinteval/INFO", make<drawreplay::Info>);

}  // namespace
