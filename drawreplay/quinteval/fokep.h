#pragma once
// `FOKEP`: the main window of quinteval. Replays a 5-number wheel over a
// range of recorded 5/90 draws and opens the program's other windows.
#include <QPointer>
#include <memory>

#include "common/ui/busy.h"
#include "drawreplay/shared/fokep.h"

namespace suite::ui {
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace drawreplay {

class Info;
class Kenorogz;
class Nyeroszam;
class Rogz5;

class Fokep : public FokepBase {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2003");

    explicit Fokep(QWidget* parent = nullptr);
    ~Fokep() override;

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
    void Form_DblClick();
    void List1_Click();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    template <class W>
    W* openModal(QPointer<W>& slot);

    suite::ui::ListBox* List1;  // the wheel's rows
    suite::ui::ListBox* List2;  // hit distribution
    suite::ui::ListBox* List3;  // hit lines
    suite::ui::TextBox* Text3;  // from draw
    suite::ui::TextBox* Text2;  // to draw
    suite::ui::Label* Label1;   // rows after a replay
    suite::ui::Label* Label2;   // rows read, or the clicked row
    suite::ui::Label* Label5;   // single draw: total hits
    suite::ui::Label* Label7;   // single draw: drawn numbers in the wheel
    suite::ui::Label* Label8;   // wheel path
    suite::ui::Label* Label10;  // single draw: the draw's numbers
    suite::ui::Label* Label11;  // numbers the wheel holds
    suite::ui::BusyState busy_;
    int newest_ = 0;
    std::unique_ptr<Nyeroszam> nyeroszam_;
    QPointer<Rogz5> rogz5_;
    QPointer<Kenorogz> kenorogz_;
    QPointer<Info> info_;
};

}  // namespace drawreplay
