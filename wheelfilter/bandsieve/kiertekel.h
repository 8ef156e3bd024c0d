#pragma once
// `kiertekel`: the main window of the grouped wheel filter. It loads the
// wheel to filter, names the filtered wheel file, opens the marking form
// that fits the game and the wheel, and runs the two group filters.
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "common/ui/dialogs.h"
#include "common/ui/qtext.h"
#include "wheelfilter/bandmarking.h"
#include "wheelfilter/messages.h"

class QRadioButton;

namespace suite::ui {
class HintLine;
class Label;
class ListBox;
class Seged;
class TextBox;
}  // namespace suite::ui

namespace wheelfilter {

class RowTest;
class Valaszt;

class Kiertekel : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = suite::ui::q(kBandStamp);

    // The window of the program, with marking data of its own.
    explicit Kiertekel(QWidget* parent = nullptr);
    // A window over marking data its caller keeps.
    explicit Kiertekel(BandMarking& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    void Form_Load();
    void Command3D7_Click();
    void Command3D5_Click();
    void Command3D4_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D1_Click();

    const QString& inputPath() const { return inputPath_; }
    const QString& filteredPath() const { return filteredPath_; }
    int loadedRowSize() const { return loadedRowSize_; }
    // The marking form of a game once it was opened.
    Valaszt* markingForm(FormKind kind) const;
    suite::ui::Seged* viewer() const { return seged_.get(); }
    void showViewer();
    // The list viewer as this program makes it: its caption and file types.
    static std::unique_ptr<suite::ui::Seged> makeViewer();

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Kiertekel(BandMarking* shared, QWidget* parent);
    void runFilter(const RowTest& test);

    std::unique_ptr<BandMarking> ownState_;  // when no caller keeps the data
    BandMarking& state_;

    suite::ui::ListBox* List1;               // the input wheel
    suite::ui::ListBox* List2;               // kept rows
    suite::ui::ListBox* List3;               // removed rows
    suite::ui::Label* Label1;                // number count
    suite::ui::Label* Label3;                // row size
    suite::ui::Label* Label6;                // row count
    suite::ui::Label* Label9;                // kept count
    suite::ui::Label* Label10;               // removed count
    std::array<QRadioButton*, 3> Option1{};  // "kenó", "5", "6"
    suite::ui::TextBox* Text1;               // least group count
    suite::ui::TextBox* Text2;               // most group count
    suite::ui::HintLine* hints_;
    suite::ui::FileDialog CMDialog1;

    QString inputPath_;
    QString filteredPath_;
    int loadedRowSize_ = 0;
    std::array<std::unique_ptr<Valaszt>, 3> forms_;
    std::unique_ptr<suite::ui::Seged> seged_;
};

}  // namespace wheelfilter
