#pragma once
// The set-up of a wheel catalogue window's tests: the window opened on its
// catalogue file, with the controls the tests read by designed name.
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"
#include "window_test.h"

namespace suite::ui::test {

template <class W>
class CatalogueWindowTest : public WindowTest<W> {
protected:
    explicit CatalogueWindowTest(QString fileName) : fileName_(std::move(fileName)) {}

    // Opens the window on a catalogue file of these bytes (none: no file).
    void open(const std::optional<std::string>& bytes) {
        if (bytes)
            this->writeFile(fileName_, *bytes);
        this->make(mainDialog);
        List1 = this->list("List1");
        List2 = this->list("List2");
        Text1 = this->box("Text1");
        Label1 = this->label("Label1");
    }
    Option3D* option(int i) const { return this->template c<Option3D>(arrayName("Option1", i)); }
    // The catalogue file as it is now.
    std::string file() const { return readBytes(this->folder.file(fileName_)); }
    void select(int row) { List1->setCurrentIndexRow(row); }
    // Types a line and adds it, a question answered as `dialogs` says.
    void add(const std::string& line) {
        Text1->setText(QString::fromStdString(line));
        this->button("Command3D3")->click();
    }
    void leave() { this->button("Kilép")->click(); }

    // Every line reads back as it was written or typed, whatever the code
    // page holds: a file left unchanged keeps its bytes, and a save keeps
    // the bytes of the lines nobody changed.
    void expectLinesReadBackAsWritten() {
        using Lines = std::vector<std::string>;
        const std::string greek = "gk1.txt     Ελλάδα";
        const std::string spain = "gk1.txt     España → győzelem ✓";
        const std::string typed = "gk3.txt     España – Türkiye ✓";
        const struct {
            const char* what;
            std::string bytes;  // the file before
            std::string typed;  // the line added
            Lines shown;        // the list after the add, and after reading the save again
            std::string saved;  // the file after "Kilép"
        } cases[] = {
            {"UTF-8 with characters the code page lacks", spain + "\r\ngk2.txt     Ελλάδα\r\n", typed,
             Lines{spain, "gk2.txt     Ελλάδα", typed}, spain + "\r\ngk2.txt     Ελλάδα\r\n" + typed + "\r\n"},
            {"UTF-8 whose lines the code page holds stays UTF-8", "gk1.txt     győzelem\r\n", "gk2.txt     ért",
             Lines{"gk1.txt     győzelem", "gk2.txt     ért"}, "gk1.txt     győzelem\r\ngk2.txt     ért\r\n"},
            {"UTF-8 keeps its mark; LF line ends become CR LF", "\xEF\xBB\xBF" + greek + "\n", "gk2.txt     ő",
             Lines{greek, "gk2.txt     ő"}, "\xEF\xBB\xBF" + greek + "\r\ngk2.txt     ő\r\n"},
            {"Windows-1250, every byte kept", "gk1.txt     Gy\xF5r \x81\x98\r\ngk2.txt     \xC1rv\xEDzt\xFBr\xF5\r\n",
             "gk3.txt     tükörfúrógép",
             Lines{"gk1.txt     Győr \u0081\u0098", "gk2.txt     Árvíztűrő", "gk3.txt     tükörfúrógép"},
             "gk1.txt     Gy\xF5r \x81\x98\r\ngk2.txt     \xC1rv\xEDzt\xFBr\xF5\r\ngk3.txt     "
             "t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\n"},
            // Mixed, the file would read as Windows-1250 and garble the
            // typed line: the whole file goes over to UTF-8.
            {"Windows-1250 with a line the code page lacks", "gk1.txt     Gy\xF5r\r\n", typed,
             Lines{"gk1.txt     Győr", typed}, "gk1.txt     Győr\r\n" + typed + "\r\n"},
            {"unsorted, kept so until changed", "gk2.txt\r\ngk1.txt\r\n", "gk3.txt",
             Lines{"gk1.txt", "gk2.txt", "gk3.txt"}, "gk1.txt\r\ngk2.txt\r\ngk3.txt\r\n"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            open(c.bytes);
            leave();
            EXPECT_EQ(file(), c.bytes) << "unchanged: not written";
            // A line added and deleted again changes nothing either.
            open(std::nullopt);
            add(c.typed);
            select(List1->count() - 1);
            this->button("Command3D2")->click();
            leave();
            EXPECT_EQ(file(), c.bytes);

            open(std::nullopt);
            add(c.typed);
            EXPECT_EQ(List1->items(), c.shown);
            leave();
            EXPECT_EQ(file(), c.saved);
            open(std::nullopt);
            EXPECT_EQ(List1->items(), c.shown);
        }
        for (const auto& m : this->dialogs.messages)
            EXPECT_EQ(m.icon, MsgIcon::Question) << "nothing refused: " << m.text.toStdString();
    }

    FileDialog mainDialog;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    TextBox* Text1 = nullptr;
    Label* Label1 = nullptr;

private:
    QString fileName_;
};

}  // namespace suite::ui::test
