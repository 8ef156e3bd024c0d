#pragma once
// The list viewer `seged`: shows any text file in a list.
#include <QWidget>

#include "common/ui/dialogs.h"

namespace suite::ui {

class ListBox;
class Button3D;

class Seged : public QWidget {
    Q_OBJECT
public:
    explicit Seged(QWidget* parent = nullptr);

    ListBox* List1;
    Button3D* Command3D1;  // "Betölt"
    Button3D* Command3D2;  // "Vége"
    FileDialog CMDialog1;

    // Shows it modeless; the first showing loads (centres) it.
    void showViewer();
    // The filter and default extension of its open dialog, where a program
    // offers more than "Minden(*.*)|*.*".
    void setOpenFilter(const QString& filter, const QString& defaultExt);

    void Command3D1_Click();
    void Command3D2_Click();

private:
    bool loaded_ = false;
    QString filter_ = FileDialog::kAllFilter;
    QString defaultExt_;
};

}  // namespace suite::ui
