#pragma once
// `TRIAD`: the window of the block-pattern filter. Its left side counts the
// block patterns of the recorded 5/90 draws; its right side filters a
// 5-number wheel by them.
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"

class QFrame;

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace wheelfilter {

class Triad : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2014");
    inline static const QString kLoadTitle = QStringLiteral("Velmoro-Soft/2002");
    inline static const QString kFullTitle = QStringLiteral("Velmoro-Soft/2001");

    explicit Triad(QWidget* parent = nullptr);
    ~Triad() override;

    // Pattern side.
    QFrame* Shape1;                          // frame of the head over List3
    QFrame* Shape2;                          // frame of the head over List4
    std::array<suite::ui::Label*, 2> Label8{};  // head, first line
    std::array<suite::ui::Label*, 2> Label7{};  // head, second line
    suite::ui::ListBox* List3;               // count list (sorted)
    suite::ui::ListBox* List4;               // pattern list (sorted)
    suite::ui::Label* Label2;                // line count
    suite::ui::Label* Label1;                // share of distinct patterns
    suite::ui::Button3D* Command3D3;         // "ÖtösInt. gen."

    // Wheel side.
    suite::ui::ListBox* List1;       // the input wheel
    suite::ui::Label* Label4;        // its row count
    suite::ui::Label* Label9;        // "Szűrés után:"
    suite::ui::ListBox* List2;       // kept rows
    suite::ui::Label* Label5;        // their count
    suite::ui::Label* Label10;       // "Kiszürt sorok:"
    suite::ui::ListBox* List5;       // removed rows
    suite::ui::Label* Label6;        // their count
    suite::ui::TextBox* Text1;       // a row typed by hand
    suite::ui::Button3D* Command3D11;  // "Kulcs betölt"
    suite::ui::Button3D* Command3D4;   // "Listához  ad"
    suite::ui::Button3D* Command3D5;   // "Szűrés"
    suite::ui::Button3D* Command3D2;   // "Új kulcs metés"
    suite::ui::Button3D* Command3D1;   // "Kilép"
    suite::ui::FileDialog CMDialog1;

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
    void fail(const QString& text, const QString& title);

    suite::ui::BusyState busy_;
    std::string lastAdded_;  // the text "Listához  ad" added last
};

}  // namespace wheelfilter
