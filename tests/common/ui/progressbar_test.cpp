/*
 * Checks ProgressBar. DrawProgress returns false and draws nothing until total is set. Once it is
 * set, a magenta strip is filled in proportion to counter/total, capped at the full width, with a
 * percent caption centred in the contents rect. shot renders the bar into an image, so pixels can
 * be read without showing a window.
 */
#include "common/ui/progressbar.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>

#include "common/ui/platform.h"

namespace suite::ui {
namespace {

QImage shot(ProgressBar& bar) {
    QImage image(bar.size(), QImage::Format_RGB32);
    bar.render(&image);
    return image;
}

bool magenta(QRgb c) { return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 255; }

TEST(ProgressBar, NothingWithoutATotal) {
    ProgressBar bar;
    EXPECT_FALSE(bar.DrawProgress(500));
    EXPECT_FALSE(bar.drawn());
    EXPECT_TRUE(bar.text().isEmpty());
}

TEST(ProgressBar, FillsItsShareAndCentresThePercent) {
    ProgressBar bar;
    placeTwips(&bar, 0, 0, 4575, 255);
    bar.total = 8000;
    struct Case {
        std::int64_t counter;
        const char* text;
        double share;
    };
    for (const Case& c :
         {Case{0, "0%", 0.0}, Case{1000, "12%", 0.125}, Case{8000, "100%", 1.0}, Case{12000, "100%", 1.0}}) {
        ASSERT_TRUE(bar.DrawProgress(c.counter));
        EXPECT_EQ(bar.text(), c.text);
        const QRect inner = bar.contentsRect();
        EXPECT_DOUBLE_EQ(bar.barWidth(), c.share * inner.width());
        const QFontMetrics fm(bar.font());
        EXPECT_EQ(bar.textPosition(),
                  QPoint((inner.width() - fm.horizontalAdvance(bar.text())) / 2, (inner.height() - fm.height()) / 2));
        // The strip is magenta up to its share and not beyond, at the bottom
        // edge where the caption does not reach.
        const QImage image = shot(bar);
        // The bottom row of the contents rect lies below the vertically centred caption, so
        // caption pixels do not disturb the colour checks.
        const int y = inner.bottom();
        const int filled = static_cast<int>(bar.barWidth());
        // The pixel before the strip's end is checked only when something is filled. The pixel
        // past it is checked only when it still lies inside the contents.
        if (filled > 1) {
            EXPECT_TRUE(magenta(image.pixel(inner.left() + filled - 1, y))) << c.counter;
        }
        if (filled < inner.width() - 1) {
            EXPECT_FALSE(magenta(image.pixel(inner.left() + filled + 1, y))) << c.counter;
        }
    }
    bar.clear();
    EXPECT_FALSE(bar.drawn());
    const QImage cleared = shot(bar);
    // After clear, even the leftmost strip pixel is no longer magenta.
    EXPECT_FALSE(magenta(cleared.pixel(bar.contentsRect().left() + 2, bar.contentsRect().bottom())));
}

}  // namespace
}  // namespace suite::ui
