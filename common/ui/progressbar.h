#pragma once
// The progress bar of the long walks: a sunken strip filled in light
// magenta from the left, the whole percent centred on it.
#include <QFrame>
#include <QString>
#include <cstdint>

namespace suite::ui {

class ProgressBar : public QFrame {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // The walk's step count; 0 until a total was set, and then nothing is
    // drawn. Binomial (common/core/binomial.h) leaves it alone when the
    // count does not fit.
    std::int32_t total = 0;

    // Redraws the strip from counter and total at once (also while the
    // event loop is not running). False, with nothing changed, when the
    // total is 0.
    bool DrawProgress(std::int64_t counter);
    // Clears the strip to its background.
    void clear();

    bool drawn() const { return drawn_; }
    float percent() const { return percent_; }
    QString text() const { return text_; }
    // Filled width and caption position in pixels of the inner area.
    double barWidth() const;
    QPoint textPosition() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool drawn_ = false;
    float percent_ = 0;
    QString text_;
};

}  // namespace suite::ui
