#include "wheelgen/groupwheel/kiertekel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/widgets.h"

namespace wheelgen {
namespace {

using namespace suite::ui;
namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A window on a program folder of its own, with every dialog answered by
// the test.
class KiertekelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = fs::path(dir.path().toStdString());
        setProgramFolder(folder);
        setMessageHook([this](const MessageRequest& r) {
            messages.push_back(r);
            return MsgResult::Ok;
        });
        setFileHook([this](const FileRequest& r) -> std::optional<QString> {
            fileRequests.push_back(r);
            return answer;
        });
        setProgramStarter([this](const QString& program, const QStringList& args) {
            started.push_back(QStringList{program} + args);
            return true;
        });
        w = std::make_unique<Kiertekel>(state);
        w->Form_Load();
    }
    void TearDown() override {
        w.reset();
        setMessageHook({});
        setFileHook({});
        setProgramStarter({});
    }
    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    QTemporaryDir dir;
    fs::path folder;
    GroupWheelState state;
    std::unique_ptr<Kiertekel> w;
    std::vector<MessageRequest> messages;
    std::vector<FileRequest> fileRequests;
    std::vector<QStringList> started;
    std::optional<QString> answer;  // what the file dialog returns
};

TEST_F(KiertekelTest, WindowHasTheDesignedCaptionControlsAndLayout) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("  CSOPORTOSÍTOTT LOTTO-KENÓ kulcsgenerálás              Velmoro-Soft/2006"));
    EXPECT_EQ(w->size(), twipsRect(0, 0, 7980, 6765).size());
    struct Place {
        QWidget* control;
        int left, top, width, height;
    };
    for (const Place& p : {Place{w->List2, 480, 120, 1395, 2010}, Place{w->List1, 2160, 120, 3375, 5520},
                           Place{w->List4, 5820, 300, 1995, 3765}, Place{w->List5, 5820, 4220, 1995, 840},
                           Place{w->Command3D4, 480, 3540, 1395, 375},
                           Place{w->Command3D3, 480, 3960, 1395, 375},
                           Place{w->Command3D1, 975, 5940, 945, 375},
                           Place{w->SSCommand1, 2103, 5940, 825, 375},
                           Place{w->Command3D5, 3111, 5940, 1605, 375},
                           Place{w->Command3D7, 4899, 5940, 735, 375},
                           Place{w->Command3D2, 5820, 5940, 1995, 375},
                           Place{w->Panel3D1, 0, 6360, 7995, 375}})
        EXPECT_EQ(p.control->geometry(), twipsRect(p.left, p.top, p.width, p.height))
            << p.control->metaObject()->className();
    struct Caption {
        Button3D* b;
        const char* text;
        QColor colour;
    };
    for (const Caption& c : {Caption{w->Command3D4, "Kijelöl", QColor(0, 192, 0)},
                             Caption{w->Command3D3, "Generálás", QColor(0, 0, 255)},
                             Caption{w->Command3D1, "Vége", QColor(255, 0, 0)},
                             Caption{w->SSCommand1, "Állj", QColor(255, 0, 0)},
                             Caption{w->Command3D5, "Állományba ment", QColor(0, 0, 0)},
                             Caption{w->Command3D7, "Betölt", QColor(255, 255, 0)},
                             Caption{w->Command3D2, "Random teszt indul", QColor(255, 0, 255)}}) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.b->textColor(), c.colour) << c.text;
    }
    EXPECT_TRUE(w->List1->listModel()->sorted());
    EXPECT_FALSE(w->List3->listModel()->sorted());
    EXPECT_TRUE(w->List8->listModel()->sorted());
    EXPECT_TRUE(w->List3->isHidden());
    EXPECT_TRUE(w->List8->isHidden());
    EXPECT_EQ(w->Label11->text(), QStringLiteral("hiba  0  1  2   3"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Szelv. sz.  :"));
    EXPECT_EQ(w->stopFlag, 1);
}

TEST_F(KiertekelTest, BusyGuardKeepsEveryGuardedHandlerOut) {
    w->List1->addItem(std::string(" 01 02 03 04 05 "));
    w->Text3->setText("7");
    int ended = 0;
    QObject::connect(w.get(), &Kiertekel::endProgram, [&ended] { ++ended; });
    answer = path("kulcs.txt");

    w->busy.begin();
    w->stopFlag = 0;
    w->Command3D5_Click();
    w->Command3D7_Click();
    w->Command3D1_Click();
    emit w->Text3->doubleClicked();
    EXPECT_TRUE(fileRequests.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(w->Text3->text(), "7");
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w->SSCommand1->cursor().shape(), Qt::ArrowCursor);
    // "Állj" is the one button meant for a busy window.
    w->SSCommand1_Click();
    EXPECT_EQ(w->stopFlag, 1);
    w->busy.end();

    emit w->Text3->doubleClicked();
    EXPECT_EQ(w->Text3->text(), "");
    w->Command3D1_Click();
    EXPECT_EQ(ended, 1);
}

TEST_F(KiertekelTest, FileModeBoxFixesOneRunWithoutIdentityLimit) {
    w->Check1->setChecked(true);
    w->Text3->setText("5");
    w->Text7->setText("3");
    w->Check3D1->setChecked(true);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check1->isEnabled());
    EXPECT_EQ(w->Text3->text(), "0");
    EXPECT_EQ(w->Text7->text(), "0");
    EXPECT_FALSE(w->Text3->isEnabled());
    EXPECT_FALSE(w->Text7->isEnabled());

    w->Check3D1->setChecked(false);
    EXPECT_TRUE(w->Check1->isEnabled());
    EXPECT_TRUE(w->Text3->isEnabled());
    EXPECT_TRUE(w->Text7->isEnabled());
    EXPECT_EQ(w->Text3->text(), "");
    EXPECT_EQ(w->Text7->text(), "");
}

TEST_F(KiertekelTest, SaveWritesTheRowsAsListedAndRemembersThePath) {
    w->List1->addItem(std::string(" 02 03 04 05 06 "));
    w->List1->addItem(std::string(" 01 02 03 04 05 "));
    answer = path("sub dir kulcs.txt");
    w->Command3D5_Click();

    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_TRUE(fileRequests[0].save);
    EXPECT_TRUE(fileRequests[0].overwritePrompt);
    EXPECT_EQ(fileRequests[0].fileName, "kulcs.txt");
    EXPECT_EQ(fileRequests[0].folder, QString::fromStdString(folder.string()));
    EXPECT_EQ(readBytes(folder / "sub dir kulcs.txt"), " 01 02 03 04 05 \r\n 02 03 04 05 06 \r\n");
    EXPECT_EQ(readBytes(folder / "filenev.txt"), (folder / "sub dir kulcs.txt").string() + "\r\n");
    EXPECT_TRUE(messages.empty());

    // A second save elsewhere leaves only the second path.
    answer = path("masik.txt");
    w->Command3D5_Click();
    EXPECT_EQ(readBytes(folder / "filenev.txt"), (folder / "masik.txt").string() + "\r\n");
}

TEST_F(KiertekelTest, SaveWithNothingToSaveOrCancelledWritesNothing) {
    answer = path("kulcs.txt");
    w->Command3D5_Click();  // empty wheel: no dialog at all
    EXPECT_TRUE(fileRequests.empty());

    w->List1->addItem(std::string("01 02"));
    answer.reset();
    w->Command3D5_Click();
    EXPECT_EQ(fileRequests.size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "kulcs.txt"));
    EXPECT_FALSE(fs::exists(folder / "filenev.txt"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(KiertekelTest, FailedSaveSaysSoAndKeepsTheLastPath) {
    writeBytes(folder / "filenev.txt", "/old/path.txt\r\n");
    writeBytes(folder / "afile", "x");
    w->List1->addItem(std::string("01 02"));
    answer = path("afile") + "/kulcs.txt";  // a file stands where a folder should
    w->Command3D5_Click();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Hiba a " + *answer + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/99");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(folder / "filenev.txt"), "/old/path.txt\r\n");
}

TEST_F(KiertekelTest, LoadTakesEveryLineFormAndRebuildsTheMarking) {
    writeBytes(folder / "k.txt",
               " 03 04 05 06 07\r\n01 02 03 04 05 \r\n\"01 02 03 04 05\"\n02 10 91 95 20\r\n");
    answer = path("k.txt");
    w->Command3D7_Click();

    ASSERT_EQ(w->List1->count(), 4);
    EXPECT_EQ(w->List1->item(0), "01 02 03 04 05");
    EXPECT_EQ(w->List1->item(1), "01 02 03 04 05");
    EXPECT_EQ(w->List1->item(2), "02 10 91 95 20");
    EXPECT_EQ(w->List1->item(3), "03 04 05 06 07");
    EXPECT_EQ(w->Text2->text(), "5");
    EXPECT_EQ(w->Label6->text(), " 9");  // 1..7, 10, 20: 91 and 95 mark nothing
    EXPECT_EQ(w->Label7->text(), " 4");
    EXPECT_EQ(w->Text1->text(), " 4");
    EXPECT_EQ(state.marking.markedCount, 9);
    EXPECT_EQ(state.marking.marked[91 - 1], 0);  // 90 is not in the wheel
    EXPECT_EQ(state.rowSize, 5);
    EXPECT_FALSE(fileRequests[0].save);
    EXPECT_FALSE(fileRequests[0].overwritePrompt);
}

TEST_F(KiertekelTest, CancelledLoadKeepsTheWheelOnShow) {
    w->List1->addItem(std::string(" 01 02 03 "));
    w->Text2->setText("3");
    answer.reset();
    w->Command3D7_Click();
    EXPECT_EQ(w->List1->count(), 1);
    answer = path("nincs ilyen.txt");  // chosen, but cannot be read
    w->Command3D7_Click();
    EXPECT_EQ(w->List1->count(), 1);
    EXPECT_EQ(w->Text2->text(), "3");
    EXPECT_TRUE(messages.empty());
}

TEST_F(KiertekelTest, LoadOfBadFilesNeverCrashes) {
    std::string binary;
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    struct Case {
        const char* name;
        std::string bytes;
        int rows;
    };
    for (const Case& c : {Case{"empty", "", 0}, Case{"garbage", "@@@,,,\"\"\"zz\r\n\r\n#", 6},
                          Case{"binary", binary, 4}, Case{"long", std::string(2 << 20, '7'), 1}}) {
        SCOPED_TRACE(c.name);
        w->Text2->setText("6");
        writeBytes(folder / c.name, c.bytes);
        answer = path(c.name);
        w->Command3D7_Click();
        EXPECT_EQ(w->List1->count(), c.rows);
        EXPECT_EQ(w->Label7->text(), QString::fromStdString(" " + std::to_string(c.rows)));
    }
    // An empty file leaves the row size and shows zero marks.
    writeBytes(folder / "empty", "");
    w->Text2->setText("6");
    answer = path("empty");
    w->Command3D7_Click();
    EXPECT_EQ(w->Text2->text(), "6");
    EXPECT_EQ(w->Label6->text(), " 0");
    EXPECT_EQ(w->Text1->text(), " 0");
}

TEST_F(KiertekelTest, LetterLExportsTheWheelToTheSpreadsheet) {
    w->List1->addItem(std::string(" 01 02 03 "));
    w->List1->addItem(std::string("04 05 06"));
    w->List1_KeyPress(QChar('x'));
    EXPECT_FALSE(fs::exists(folder / "minimum.txt"));
    w->List1_KeyPress(QChar('L'));
    EXPECT_EQ(readBytes(folder / "minimum.txt"), " 01 02 03 \r\n04 05 06\r\n");
    if (!spreadsheetCommand().isEmpty()) {
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].last(), QString::fromStdString((folder / "minimum.txt").string()));
    }
}

TEST_F(KiertekelTest, HintLineFollowsTheMouse) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w->Text2, &enter);
    EXPECT_EQ(w->Panel3D1->text(), QStringLiteral("Itt a játéktipust kell megadni 1 - 45 !"));
    QCoreApplication::sendEvent(w->List1, &enter);  // no hint of its own
    EXPECT_EQ(w->Panel3D1->text(), QStringLiteral("Itt a játéktipust kell megadni 1 - 45 !"));
    // The background just right of the wheel list holds no control.
    const QPoint bg = twipsRect(5600, 2000, 10, 10).topLeft();
    ASSERT_EQ(w->childAt(bg), nullptr);
    QMouseEvent move(QEvent::MouseMove, bg, w->mapToGlobal(bg), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &move);
    EXPECT_EQ(w->Panel3D1->text(), "");
}

}  // namespace
}  // namespace wheelgen
