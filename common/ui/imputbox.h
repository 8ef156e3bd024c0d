#pragma once
// `ImputBox`: the modal file picker. Lists the text files of the program
// folder whose first line passes the caller's test, in name or date order;
// the chosen file is handed to the caller through chosen() before the
// window closes. Created anew for every opening.
#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

#include "common/core/pickerlist.h"

namespace suite::ui {

class Button3D;
class Label;
class ListBox;

struct PickerRules {
    // Whether a file is listed, by its first line.
    std::function<bool(std::string_view firstLine)> listed;
    // Whether a file may be chosen, by its first line at the moment of the
    // choice; otherwise `refusal` is shown and the picker stays open.
    std::function<bool(std::string_view firstLine)> choosable;
    QString refusal;
    QString title;  // of the refusal's message box
};

class ImputBox : public QDialog {
    Q_OBJECT
public:
    explicit ImputBox(PickerRules rules, QWidget* parent = nullptr);
    ~ImputBox() override;

    void Form_Load();         // the listing
    void Command3D4_Click();  // "Név"
    void Command3D5_Click();  // "Dátum"
    void List4_Click();
    void List4_DblClick();
    void List4_KeyUp();       // Delete removes the selected entries from the view
    void Command3D1_Click();  // "Kiválaszt"
    void Command3D2_Click();  // "Mégsem"

    // PickerCancelled: true after a failed choice, a cancel or a close;
    // false after a choice.
    bool cancelled() const { return cancelled_; }
    // The listed files, and the files of the entries shown, in order.
    const std::vector<PickerFile>& files() const { return files_; }
    std::vector<std::string> shownNames() const;

signals:
    // The chosen file, as Label8 shows it.
    void chosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void showOrder(const std::vector<std::size_t>& order);

    PickerRules rules_;
    Button3D* Command3D4;
    Button3D* Command3D5;
    ListBox* List4;
    Label* Label8;
    std::vector<PickerFile> files_;
    std::vector<std::size_t> byName_;
    std::vector<std::size_t> byDate_;
    std::vector<std::size_t> shown_;  // the file of each entry of List4
    bool cancelled_ = false;
};

}  // namespace suite::ui
