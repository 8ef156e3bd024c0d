#pragma once
// `kenorogz`: the 5-number wheel editor. Rows are typed into the grid,
// loaded from a number wheel file or drawn at random, checked and saved.
#include "common/core/random.h"
#include "common/ui/dialogs.h"
#include "drawreplay/quinteval/gridwindow.h"

namespace drawreplay {

class Kenorogz : public GridWindow {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2010");

    explicit Kenorogz(QWidget* parent = nullptr);

    // Random rows come from the clock-seeded generator unless a test
    // scripts them.
    void setRandomSource(suite::UniformSource* source) { random_ = source ? source : &clock_; }

    void Form_Load();
    void Betolt_Click();
    void Command3D6_Click();
    void Command3D4_Click();
    void Command3D3_Click();
    void Command3D5_Click();
    void Command3D1_Click() { insertRowClick(); }
    void Command3D2_Click() { deleteRowClick(); }
    void Text3_LostFocus();

protected:
    QString rowButtonTitle() const override { return kTitle; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both saves: the row check, the save dialog, the file, the last path.
    bool save(bool fullCheck);
    void presetDialog();

    suite::ui::TextBox* Text3;  // row length
    suite::ui::TextBox* Text1;  // count of random rows
    suite::ui::FileDialog CMDialog1;
    suite::ClockRandom clock_;
    suite::UniformSource* random_ = &clock_;
};

}  // namespace drawreplay
