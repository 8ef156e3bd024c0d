#pragma once
// `FOKEP`: the main window of quinteval. Replays a 5-number wheel over a
// range of recorded 5/90 draws and opens the program's other windows.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "common/ui/dialogs.h"

class QLabel;

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace drawreplay {

class Info;
class Kenorogz;
class Nyeroszam;
class Rogz5;

class Fokep : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2003");
    // Where the draws can be had when none are recorded yet.
    inline static const QString kDrawResultsPage =
        QStringLiteral("https://bet.szerencsejatek.hu/jatekok/otoslotto/sorsolasok");

    explicit Fokep(QWidget* parent = nullptr);
    ~Fokep() override;

    suite::ui::ListBox* List1;  // the wheel's rows
    suite::ui::ListBox* List2;  // hit distribution
    suite::ui::ListBox* List3;  // hit lines
    suite::ui::TextBox* Text3;  // from draw
    suite::ui::TextBox* Text2;  // to draw
    suite::ui::Label* Label1;
    suite::ui::Label* Label2;
    suite::ui::Label* Label3;  // "Tól:"
    suite::ui::Label* Label4;  // "Ig:"
    suite::ui::Label* Label5;
    suite::ui::Label* Label6;  // "Össz találat :"
    suite::ui::Label* Label7;
    suite::ui::Label* Label8;  // wheel path
    suite::ui::Label* Label9;  // "Húzott számok:"
    suite::ui::Label* Label10;
    suite::ui::Label* Label11;
    QLabel* Picture1;
    suite::ui::Button3D* Command3D1;  // "Kezdés"
    suite::ui::Button3D* Command3D3;  // "Kulcs választás"
    suite::ui::Button3D* Command3D4;  // "Nyerőszámok"
    suite::ui::Button3D* Command3D5;  // "Saját kulcs"
    suite::ui::Button3D* Command3D6;  // "Info"
    suite::ui::Button3D* Command3D2;  // "Vége"
    suite::ui::FileDialog CMDialog1;

    // The newest draw, read once at start.
    int newestDraw() const { return newest_; }
    Nyeroszam* drawList() const { return nyeroszam_.get(); }
    // The modal windows while they are open.
    Rogz5* drawEntry() const;
    Kenorogz* wheelEditor() const;
    Info* about() const;

    // False when the program is to end (no draw history).
    bool Form_Load();
    void Command3D1_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D2_Click();
    void Form_DblClick();
    void List1_Click();

signals:
    void endProgram();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    template <class W>
    W* openModal(QPointer<W>& slot);

    int newest_ = 0;
    std::unique_ptr<Nyeroszam> nyeroszam_;
    QPointer<Rogz5> rogz5_;
    QPointer<Kenorogz> kenorogz_;
    QPointer<Info> info_;
};

}  // namespace drawreplay
