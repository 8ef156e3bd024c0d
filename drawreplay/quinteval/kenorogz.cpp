#include "drawreplay/quinteval/kenorogz.h"

#include <QEvent>
#include <QFile>

#include "common/core/lastpath.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"
#include "common/ui/platform.h"
#include "drawreplay/quinteval/waitcursor.h"
#include "drawreplay/wheeleditor.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

std::filesystem::path filePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top, int width = 1695) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, width, 375);
    return b;
}

}  // namespace

Kenorogz::Kenorogz(QWidget* parent) : GridWindow(GridKind::WheelEditor, kWheelEditorRows, parent) {
    setObjectName("kenorogz");
    setWindowTitle(QStringLiteral("  5-s kulcsok rögzítése"));
    setClientSizeTwips(this, 7020, 5400);
    setBackground(this, QColor(192, 192, 192));

    placeTwips(Grid1, 120, 120, 4875, 4800);
    Grid1->setSizesTwips(600, 395, 240);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(Label7, 120, 4995, 1095, 255);
    placeTwips(Text2, 1275, 4965, 615, 285);

    Label1 = new Label(QStringLiteral("Sor vége"), this);
    placeTwips(Label1, 5160, 150, 855, 255);
    Text3 = new TextBox(this);
    Text3->setObjectName("Text3");
    placeTwips(Text3, 6060, 120, 495, 285);
    Check1 = new CheckBox3D(QStringLiteral("Nincs ellenőrzés"), this);
    placeTwips(Check1, 5160, 510, 1695, 255);
    Command3D1 = button(this, QStringLiteral("Sor beszúr"), QColor(0, 0, 128), 5160, 900);
    Command3D2 = button(this, QStringLiteral("Sor kihagy"), QColor(128, 0, 128), 5160, 1380);
    Betolt = button(this, QStringLiteral("Betölt"), QColor(0, 0, 0), 5160, 1980);
    Betolt->setObjectName(QStringLiteral("Betölt"));
    Text1 = new TextBox(this);
    Text1->setObjectName("Text1");
    placeTwips(Text1, 5160, 2610, 615, 285);
    Command3D6 = button(this, QStringLiteral("Véletlen"), QColor(0, 0, 255), 5835, 2565, 1020);
    Command3D4 = button(this, QStringLiteral("Rögzít"), QColor(0, 128, 0), 5160, 3600);
    Command3D3 = button(this, QStringLiteral("Rögzít és kilép"), QColor(0, 128, 0), 5160, 4080);
    Command3D5 = button(this, QStringLiteral("Mégsem"), QColor(255, 0, 0), 5160, 4560);
    Command3D4->setToolTip(QStringLiteral(" A kitöltött táblázat adatait rögzíti "));
    Command3D5->setToolTip(QStringLiteral(" Rögzítés nélkül kilép"));

    connect(Betolt, &QPushButton::clicked, this, &Kenorogz::Betolt_Click);
    connect(Command3D6, &QPushButton::clicked, this, &Kenorogz::Command3D6_Click);
    connect(Command3D4, &QPushButton::clicked, this, &Kenorogz::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Kenorogz::Command3D3_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Kenorogz::Command3D5_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Kenorogz::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Kenorogz::Command3D2_Click);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { editor.setNoCheck(on); });
    Text1->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
    Text3->installEventFilter(this);
}

bool Kenorogz::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text3 && event->type() == QEvent::FocusOut) Text3_LostFocus();
    return GridWindow::eventFilter(watched, event);
}

void Kenorogz::Form_Load() {
    const WaitCursor wait;
    editor.setRowLength(5);
    Text3->setText(QStringLiteral("5"));
    editor.start(1);
    showEditor();
}

void Kenorogz::Text3_LostFocus() {
    const BoxNumber l = wheelRowLength(Text3->text().toStdString());
    editor.setRowLength(l.value);
    if (l.reset) Text3->setText(QString::number(l.value));
}

void Kenorogz::presetDialog() {
    CMDialog1.setInitDir(programFolderText());
    CMDialog1.setFileName(QStringLiteral("tkulcs.txt"));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setFilterIndex(1);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
}

void Kenorogz::Betolt_Click() {
    CMDialog1.presetOpen();
    presetDialog();
    const auto path = CMDialog1.showOpen(this);
    if (!path) return;
    const auto rows = suite::readWheelFile(filePath(*path));
    if (!rows) return;
    setWindowTitle(*path);
    const WheelLoadResult loaded = loadWheelGrid(editor, *rows);
    if (loaded.tooLarge) {
        showEditor();
        messageBox(this, QStringLiteral("90-nál nagyobb szám van a kulcsban !\r") + QString::fromStdString(*loaded.tooLarge),
                   kTitle, MsgIcon::Critical);
        return;
    }
    editor.start(1);
    showEditor();
    if (loaded.tooLong)
        messageBox(this,
                   QStringLiteral("10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r") +
                       QString::fromStdString(*loaded.tooLong),
                   kTitle, MsgIcon::Critical);
}

void Kenorogz::Command3D6_Click() {
    const WaitCursor wait;
    if (random_ == &clock_) clock_.reseedFromClock();
    const BoxNumber n = randomRowCount(Text1->text().toStdString());
    if (n.reset) Text1->setText(QString::number(n.value));
    randomFill(editor, n.value, *random_);
    editor.start(1);
    showEditor();
    Grid1->setFocus();
}

bool Kenorogz::save(bool fullCheck) {
    if (const int row = firstFailingRow(editor, fullCheck ? RowCheck::Full : RowCheck::Short)) {
        messageBox(this, QString::fromStdString(wheelRowErrorText(row)), kTitle, MsgIcon::Critical);
        return false;
    }
    CMDialog1.presetSave(QStringLiteral("tkulcs.txt"));
    presetDialog();
    const auto path = CMDialog1.showSave(this);
    if (!path) return false;
    if (!suite::writeWheelFile(filePath(*path), wheelSaveLines(editor))) {
        showSaveFailure(this, *path, kTitle);
        return false;
    }
    suite::rememberLastPath(programFolder(), path->toStdString());
    return true;
}

void Kenorogz::Command3D4_Click() { save(true); }

void Kenorogz::Command3D3_Click() {
    if (save(false)) close();
}

void Kenorogz::Command3D5_Click() { close(); }

}  // namespace drawreplay
