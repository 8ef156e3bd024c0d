// The windows of quinteval and kenoaudit, for the test over every window.
#include "../support/window_registry.h"
#include "drawreplay/kenoaudit/fokep.h"
#include "drawreplay/quinteval/fokep.h"
#include "drawreplay/quinteval/info.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/nyeroszam.h"
#include "drawreplay/quinteval/rogz5.h"

namespace {

using suite::ui::test::RegisterWindow;

template <class W>
std::unique_ptr<QWidget> make() {
    return std::unique_ptr<QWidget>(new W());
}

RegisterWindow r1("quinteval/FOKEP", make<drawreplay::Fokep>);
RegisterWindow r2("quinteval/rogz5", make<drawreplay::Rogz5>);
RegisterWindow r3("quinteval/kenorogz", make<drawreplay::Kenorogz>);
RegisterWindow r4("quinteval/nyeroszam", make<drawreplay::Nyeroszam>);
RegisterWindow r5("quinteval/INFO", make<drawreplay::Info>);
RegisterWindow r6("kenoaudit/FOKEP", make<drawreplay::kenoaudit::Fokep>);

}  // namespace
