#include "drawreplay/quinteval/rogz5.h"


#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"
#include "drawreplay/drawentry.h"
#include "drawreplay/quinteval/waitcursor.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, 1335, 375);
    return b;
}

}  // namespace

Rogz5::Rogz5(QWidget* parent) : GridWindow(GridKind::DrawEntry, kDrawEntryRows, parent) {
    setObjectName("rogz5");
    setWindowTitle(QStringLiteral("LOTTO számok rögzítése"));
    setClientSizeTwips(this, 4680, 5400);
    setBackground(this, QColor(192, 192, 192));

    placeTwips(Grid1, 120, 120, 2880, 4800);
    Grid1->setSizesTwips(600, 395, 240);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(Label7, 120, 4995, 1095, 255);
    placeTwips(Text2, 1275, 4965, 615, 285);

    Command3D2 = button(this, QStringLiteral("Sor beszúr"), QColor(0, 0, 128), 3240, 120);
    Command3D1 = button(this, QStringLiteral("Sor kihagy"), QColor(128, 0, 128), 3240, 600);
    Command3D4 = button(this, QStringLiteral("Rögzít"), QColor(0, 128, 0), 3240, 4080);
    Command3D5 = button(this, QStringLiteral("Mégsem"), QColor(255, 0, 0), 3240, 4560);
    Command3D4->setToolTip(QStringLiteral(" A kitöltött táblázat adatait rögzíti "));
    Command3D5->setToolTip(QStringLiteral(" Rögzítés nélkül kilép"));

    connect(Command3D4, &QPushButton::clicked, this, &Rogz5::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Rogz5::Command3D5_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Rogz5::Command3D2_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Rogz5::Command3D1_Click);
}

void Rogz5::Form_Load() {
    const WaitCursor wait;
    int firstFree = 1;
    if (const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName))
        firstFree = loadDrawGrid(editor, history->lines);
    editor.start(firstFree);
    showEditor();
    // The newest draw in view with the free row under it.
    if (firstFree > 1) scrollToRow(firstFree - 1);
}

void Rogz5::Command3D4_Click() {
    const WaitCursor wait;
    const DrawGridCheck check = checkDrawGrid(editor);
    if (check.failedRow) {
        messageBox(this, QString::fromStdString(drawRowErrorText(check.failedRow)), kTitle, MsgIcon::Critical);
        return;
    }
    const suite::HistorySaveResult saved = suite::saveLotto5History(programFolder(), check.draws);
    switch (saved.status) {
    case suite::HistorySaveStatus::Saved: close(); return;
    case suite::HistorySaveStatus::TooManyDraws:
        messageBox(this,
                   QStringLiteral("Legfeljebb ") + QString::number(suite::kMaxDrawSerial) +
                       QStringLiteral(" húzás rögzíthető, a táblázatban ") + QString::number(check.draws.size()) +
                       QStringLiteral(" van - sikertelen mentés !"),
                   kTitle, MsgIcon::Critical);
        return;
    case suite::HistorySaveStatus::WriteFailed:
        showSaveFailure(this, QString::fromStdString(saved.failedFile.string()), kTitle);
        return;
    }
}

void Rogz5::Command3D5_Click() { close(); }

}  // namespace drawreplay
