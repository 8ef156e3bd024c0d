#pragma once
// The group marking forms `valaszt` (keno 1..80), `valaszt5` (5/90) and
// `valaszt6` (6/45): one design, each form built from its own table. The
// marks go into the shared marking data at each click, the group limits
// only with "Kiválaszt".
#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/ui/dialogs.h"
#include "common/ui/palette.h"
#include "common/ui/qtext.h"
#include "wheelfilter/bandmarking.h"
#include "wheelfilter/messages.h"

namespace suite::ui {
class Button3D;
class Label;
class Option3D;
class TextBox;
}  // namespace suite::ui

namespace wheelfilter {

class Valaszt : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = suite::ui::q(kBandStamp);
    // The caption colour of an absent number.
    inline static const QColor kAbsentColour = suite::ui::colour::FormGrey.toQColor();

    // `mainWindow` is enabled again whenever the form goes away. Keep
    // `parent` empty: a child window would be disabled with the main window.
    Valaszt(BandMarking& shared, FormKind kind, QWidget* mainWindow, std::function<void()> showViewer,
            QWidget* parent = nullptr);

    void Form_Load();
    void Command3D2_Click(int n);
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D1_Click();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D7_Click();

    const GroupForm& model() const { return form_; }
    FormKind kind() const { return form_.kind(); }
    bool built() const { return built_; }
    // The group colour of chooser i (0..9) on this form.
    QColor groupColour(int i) const;
    // Style value of number button n: 0 flat (absent), 2 normal.
    int styleOf(int n) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void showNumber(int n);
    void showCounts();
    void clearBoxes();
    void leave();
    void presetFileDialog();

    const BandMarking& shared() const { return shared_; }

    BandMarking& shared_;
    GroupForm form_;
    QWidget* mainWindow_;
    std::function<void()> showViewer_;
    bool built_ = false;

    // Number buttons 1..N; element 0 is the template, never shown.
    std::vector<suite::ui::Button3D*> Command3D2;
    // Group g is element g-1.
    std::array<suite::ui::Option3D*, kGroups> Option3D1{};
    std::array<suite::ui::TextBox*, kGroups> Text1{};  // group minimum
    std::array<suite::ui::TextBox*, kGroups> Text2{};  // group maximum
    std::array<suite::ui::Label*, kGroups> Label4{};   // group size
    suite::ui::Label* Label1;                          // marked count
    suite::ui::FileDialog CMDialog1;
};

}  // namespace wheelfilter
