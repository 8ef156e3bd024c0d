#pragma once
// `hatos`: the count window of quintfinder (keno 5-sets) and hatos (keno
// 6-sets). It keeps the count store (rebuild, add draws), lists the
// most-drawn sets with the count distribution, pages through the sets
// drawn exactly N times (quintfinder), and shows the life path of a set.
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/busy.h"
#include "kenosets/countlists.h"
#include "kenosets/members.h"
#include "kenosets/subsetrank.h"

class QCloseEvent;

namespace suite::ui {
class Button3D;
class CheckBox3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace kenosets {

struct StoreFiles;
class StoreLock;
class StoreReading;
enum class StoreStatus;

class Hatos : public QWidget {
    Q_OBJECT
public:
    explicit Hatos(SetSize size, QWidget* parent = nullptr);
    // A member of its own: the tests run the window on small pools.
    explicit Hatos(const CountMember& member, QWidget* parent = nullptr);
    ~Hatos() override;

    const CountMember& member() const { return member_; }
    // Whether a rebuild or an add draws runs (the other actions wait).
    bool isBusy() const { return busy_.isBusy(); }
    // The drawn N times listing holds the store for its next screen.
    bool listingPaging() const { return listing_.paging(); }
    std::int64_t resumePoint() const { return listing_.resumePoint(); }
    int newestSerial() const { return newest_; }
    // How a reading action waits for another copy that changes the store:
    // asked after each try whether to try again. By default it waits a few
    // seconds (a copy that died there may hold the store a moment longer).
    void setReadWait(std::function<bool()> keepWaiting) { readWait_ = std::move(keepWaiting); }

    void Form_Load();
    void Command3D1_Click();  // rebuild
    void Command3D2_Click();  // add draws
    void Command3D3_Click();  // most drawn
    void SSCommand1_Click();  // life path of the selected set
    void SSCommand4_Click();  // life path of a typed set
    void SSCommand2_Click();  // drawn N times
    void SSCommand3_Click();  // next screen
    void Command3D5_Click();  // end
    void List3_DblClick();
    void List4_DblClick();
    void List4_KeyPress(QChar key);

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::filesystem::path storePath() const;
    std::filesystem::path markerPath() const;
    StoreFiles storeFiles() const;
    bool storeThere();  // with the store-missing message
    void loadSavedLists();
    // Whether this copy may change the store now; says why not. A rebuild
    // may change a damaged store: it mends it.
    bool mayChange(const StoreLock& lock, const StoreFiles& files, bool rebuilding = false);
    // Whether the store may be read now; says why not.
    bool mayRead(const StoreReading& reading);
    // The store held for reading (after a bounded wait), or nothing, said why.
    std::unique_ptr<StoreReading> readStore();
    std::function<bool()> readWait() const;
    // Says why a rebuild or an add did not change the store, if it did not.
    void tellFailure(StoreStatus status, const StoreFiles& files);
    void showLifePath(const std::vector<int>& set);
    void prepareLifePath();
    void showScreen(const DrawnTimesListing::Screen& screen);
    void exportList4();
    void writeList(const std::vector<std::string>& rows, std::string_view name);
    void afterLongRun();

    CountMember member_;
    SubsetRanker ranker_;

    suite::ui::ListBox* List1;  // most-drawn list
    suite::ui::ListBox* List2;  // hidden: sort step of the most-drawn list
    suite::ui::ListBox* List3;  // count distribution
    suite::ui::ListBox* List4;  // drawn N times, life path
    suite::ui::Label* Label1;
    suite::ui::CheckBox3D* Check3D1;
    suite::ui::TextBox* Text1 = nullptr;  // quintfinder: N

    suite::ui::BusyState busy_;
    bool closeAsked_ = false;
    DrawnTimesListing listing_;
    int newest_ = 0;
    std::function<bool()> readWait_;
};

}  // namespace kenosets
