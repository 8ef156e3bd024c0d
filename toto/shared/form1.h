#pragma once
// `Form1`: the main window of the two result filters. `resultsieve` takes
// the result from the marking grid, `resultsievefile` from a result file;
// both choose an input toto wheel (by file dialog or through the picker)
// and an output, filter the input by hits, and list the rows with high
// hit counts.
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "toto/filterrun.h"

class QCheckBox;
class QCloseEvent;

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
}  // namespace suite::ui

namespace toto {

class MarkGrid;

enum class Sieve {
    Marked,  // resultsieve
    File,    // resultsievefile
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2010");

    explicit Form1(Sieve sieve, QWidget* parent = nullptr);
    ~Form1() override;

    void Form_Load();
    void Command3D6_Click();  // "Input file név:": input by file dialog
    void Command3D8_Click();  // "F": input through the picker
    void Command3D4_Click();  // "Output file név:"
    void Command3D5_Click();  // "KijelölésTöröl" / "Eredmény file betöltése"
    void Command3D1_Click();  // "Találat szerinti szűrés"
    void Command3D3_Click();  // "Találat ellenőrzés"
    void Command3D2_Click();  // "Kilép"
    void Grid1_Click();

    Sieve sieve() const { return sieve_; }
    // InputPath and OutputPath as chosen, letter case kept.
    const QString& inputPath() const { return inputPath_; }
    const QString& outputPath() const { return outputPath_; }
    // The loaded result lines (resultsievefile).
    const ResultFile& resultLines() const { return result_; }

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fullInputCheck(const QString& path);
    void handOver(const QString& path);
    SkipSet skipSet() const;
    std::unique_ptr<HitCounter> counter();

    Sieve sieve_;
    MarkGrid* Grid1 = nullptr;
    suite::ui::Label* Label7;             // input, lower case
    suite::ui::Label* Label9;             // output, lower case
    suite::ui::Label* Label4;             // rows of the input
    suite::ui::Label* Label6;             // rows written
    suite::ui::Label* Label8;             // rows left out
    suite::ui::Label* Label5;             // marked cells / result lines
    suite::ui::Label* Label2;             // marked matches / result file
    suite::ui::Label* Label12 = nullptr;  // elapsed time
    suite::ui::ListBox* List1;            // hit check list
    suite::ui::ListBox* List3;            // hit distribution
    suite::ui::ListBox* List2 = nullptr;  // result lines
    std::array<QCheckBox*, 14> Check1{};
    suite::ui::FileDialog CMDialog1;
    // A filter run or hit check: the window's other actions wait; Esc,
    // "Kilép" and closing the window stop it.
    suite::ui::BusyState busy_;

    QString inputPath_;
    QString outputPath_;
    ResultFile result_;
};

}  // namespace toto
