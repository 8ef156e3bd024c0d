#pragma once
// `TRIAD`: the window of the block-pattern filter. Its left side counts the
// block patterns of the recorded 5/90 draws; its right side filters a
// 5-number wheel by them.
#include <QString>
#include <QWidget>
#include <string>

#include "common/ui/dialogs.h"
#include "common/ui/qtext.h"
#include "wheelfilter/messages.h"

namespace suite::ui {
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace wheelfilter {

class Triad : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = suite::ui::q(kTriadStamp);
    inline static const QString kLoadTitle = suite::ui::q(kTriadLoadStamp);

    explicit Triad(QWidget* parent = nullptr);
    ~Triad() override;

    void Form_Load();
    void Command3D3_Click();
    void List3_Click();
    void List3_KeyPress(QChar c);
    void Command3D11_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    void List5_Click();
    void Command3D2_Click();
    void Command3D1_Click();

signals:
    // "Kilép" or the close box: the program ends.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Pattern side.
    suite::ui::ListBox* List3;  // count list (sorted)
    suite::ui::ListBox* List4;  // pattern list (sorted)
    suite::ui::Label* Label2;   // line count
    suite::ui::Label* Label1;   // share of distinct patterns
    // Wheel side.
    suite::ui::ListBox* List1;  // the input wheel
    suite::ui::Label* Label4;   // its row count
    suite::ui::ListBox* List2;  // kept rows
    suite::ui::Label* Label5;   // their count
    suite::ui::ListBox* List5;  // removed rows
    suite::ui::Label* Label6;   // their count
    suite::ui::TextBox* Text1;  // a row typed by hand
    suite::ui::FileDialog CMDialog1;

    std::string lastAdded_;  // the text "Listához  ad" added last
};

}  // namespace wheelfilter
