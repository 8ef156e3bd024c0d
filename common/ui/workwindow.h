#pragma once
// A program's main window that runs one long walk at a time: busy while it
// runs, with the hourglass over the window but not over its stop button.
// The stop button asks the walk to stop; the end button ends the program
// when no walk runs; the close box does both.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"

namespace suite::ui {

class WorkWindow : public QWidget {
    Q_OBJECT
public:
    ~WorkWindow() override;

    // The window's file dialog, for loading and saving.
    FileDialog CMDialog1;

    bool isBusy() const { return busy_.isBusy(); }
    // Shows how far the running walk has got.
    virtual void DrawProgress(std::int64_t counter) = 0;

signals:
    // The end button or the close box: the program ends.
    void endProgram();

protected:
    explicit WorkWindow(QWidget* parent = nullptr);

    // A walk of the window: busy while it lives; once a time slice has
    // passed the window draws the walk's progress and handles its events.
    class Run : public SlicedRun {
    public:
        explicit Run(WorkWindow& w);
    };

    // Once the controls are built: the button that stops a walk.
    void setStopButton(QWidget* button) { busy_ = BusyState(this, button); }
    // The stop button's click.
    void stopWalk() { busy_.requestStop(); }
    // The end button's click.
    void endProgramUnlessBusy();
    // A wheel file chosen in the open dialog, as its fields; none when the
    // dialog is cancelled or the file cannot be read.
    std::optional<std::vector<std::string>> openWheelFile();

    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    BusyState busy_;
};

}  // namespace suite::ui
