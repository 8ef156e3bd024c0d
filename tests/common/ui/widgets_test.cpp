#include "common/ui/widgets.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleFactory>

namespace suite::ui {
namespace {

void doubleClick(QWidget* w) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

TEST(TextBox, DoubleClickClearsUnlessBlocked) {
    struct Case {
        const char* name;
        std::function<bool()> blocked;
        QString after;
    };
    const Case cases[] = {
        {"no guard", {}, ""},
        {"idle", [] { return false; }, ""},
        {"busy", [] { return true; }, "120"},
    };
    for (const Case& c : cases) {
        TextBox box;
        box.setText("120");
        box.clearOnDoubleClick(c.blocked);
        doubleClick(&box);
        EXPECT_EQ(box.text(), c.after) << c.name;
    }
}

TEST(TextBox, WithoutClearOnDoubleClickKeepsItsText) {
    TextBox box;
    box.setText("5");
    int reported = 0;
    QObject::connect(&box, &TextBox::doubleClicked, [&] { ++reported; });
    doubleClick(&box);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(box.text(), "5");
}

// Counts the pixels close to a colour in the rendered widget.
int pixelsNear(const QImage& image, const QColor& c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++n;
        }
    return n;
}

// The programs run with the Fusion style; its buttons must show the
// caption colour, not the palette's default.
TEST(Button3D, CaptionShowsItsColourInTheFusionStyle) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font = QApplication::font();
    font.setPixelSize(20);
    font.setBold(true);
    for (const QColor colour : {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 192, 0), QColor(255, 0, 255)}) {
        Button3D button("Generálás", colour);
        button.setFont(font);
        button.resize(200, 40);
        EXPECT_EQ(button.textColor(), colour);
        EXPECT_GT(pixelsNear(button.grab().toImage(), colour), 20) << colour.name().toStdString();
    }
    // Changing the colour later repaints in the new one.
    Button3D button("Vége", Qt::black);
    button.setFont(font);
    button.resize(200, 40);
    EXPECT_EQ(pixelsNear(button.grab().toImage(), QColor(255, 0, 0)), 0);
    button.setTextColor(QColor(255, 0, 0));
    EXPECT_GT(pixelsNear(button.grab().toImage(), QColor(255, 0, 0)), 20);
}

// A background colour shows around the control's content, whatever colour
// the style fills that kind of control with.
TEST(Background, FillsEveryKindOfControl) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QColor grey(224, 224, 224);
    QWidget plain;
    QLabel label(" 1");
    QCheckBox check(" 1");
    QRadioButton option(" 1");
    for (QWidget* w : std::initializer_list<QWidget*>{&plain, &label, &check, &option}) {
        setBackground(w, grey);
        w->resize(120, 30);
        const QImage image = w->grab().toImage();
        // Beyond the indicator and the caption.
        for (const QPoint at : {QPoint(110, 3), QPoint(110, 26), QPoint(80, 15)})
            EXPECT_EQ(image.pixelColor(at), grey) << w->metaObject()->className() << " at " << at.x() << "," << at.y();
    }
}

}  // namespace
}  // namespace suite::ui
