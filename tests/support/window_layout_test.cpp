// Every window of every program as a player sees it: each control inside
// its window (or frame) and drawn in one of the suite's named faces, each
// caption fits its control, and no two controls overlap unless the design
// lays one over the other.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "window_registry.h"
#include "window_test.h"
#include "window_watch.h"

namespace suite::ui::test {
namespace {

// The designed controls: the window's children that carry a name.
std::vector<QWidget*> controlsOf(QWidget* parent) {
    std::vector<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->objectName().isEmpty() && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.push_back(w);
    }
    return out;
}

bool designedOverlap(const QWidget* w) { return w->property("suiteOverlaps").toBool(); }

// Room a caption has inside its control, in pixels.
int captionRoom(QWidget* w) {
    QStyle* style = w->style();
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(c);
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, c) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, c);
    }
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(r);
        return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, r) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, r);
    }
    if (qobject_cast<QAbstractButton*>(w))
        return w->width() - 4;
    if (auto* l = qobject_cast<QLabel*>(w))
        return w->width() - 2 * l->margin() - (l->frameWidth() * 2);
    return w->width();
}

QString captionOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().remove(QLatin1Char('&'));
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

void checkControls(const std::string& window, QWidget* parent) {
    const std::vector<QWidget*> controls = controlsOf(parent);
    const QRect area = parent->rect();
    for (QWidget* c : controls) {
        const QString name = c->objectName();
        if (c->isHidden())
            continue;
        EXPECT_TRUE(area.contains(c->geometry())) << window << ": " << name.toStdString() << " lies outside its window";
        // The face the control really gets, not the one it asked for: a
        // desktop alias would change row heights and column widths.
        const QString face = QFontInfo(c->font()).family();
        EXPECT_TRUE(face == QLatin1String("Liberation Sans") || face == QLatin1String("Liberation Mono"))
            << window << ": " << name.toStdString() << " is drawn in " << face.toStdString();
        const QString caption = captionOf(c);
        if (!caption.isEmpty() && !caption.contains(QLatin1Char('\n'))) {
            auto* l = qobject_cast<QLabel*>(c);
            const QFontMetrics fm(c->font());
            if (l && l->wordWrap()) {
                const QRect need = fm.boundingRect(QRect(0, 0, captionRoom(c), 10000), Qt::TextWordWrap, caption);
                EXPECT_LE(need.height(), c->height()) << window << ": caption of " << name.toStdString() << " is cut";
            } else {
                EXPECT_LE(fm.horizontalAdvance(caption.trimmed()), captionRoom(c))
                    << window << ": caption \"" << caption.toStdString() << "\" of " << name.toStdString() << " is cut";
            }
        }
        checkControls(window, c);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isHidden() || b->isHidden() || designedOverlap(a) || designedOverlap(b))
                continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << window << ": " << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
}

// The windows on show are those the programs' lines name, each once: a
// registration no line names, or a named window nobody registered, is a
// window the test would miss or look at by a name no program has.
TEST(WindowRegistry, EveryWindowIsNamedByItsProgramAndRegisteredOnce) {
    std::vector<std::string> registered;
    for (const WindowEntry& e : windowRegistry())
        registered.push_back(e.name);
    std::vector<std::string> declared = declaredWindows();
    std::sort(registered.begin(), registered.end());
    std::sort(declared.begin(), declared.end());
    std::vector<std::string> twice;
    for (auto i = registered.begin(); (i = std::adjacent_find(i, registered.end())) != registered.end(); ++i)
        twice.push_back(*i);
    EXPECT_EQ(twice, std::vector<std::string>{}) << "registered twice";
    std::vector<std::string> unnamed;
    std::set_difference(registered.begin(), registered.end(), declared.begin(), declared.end(),
                        std::back_inserter(unnamed));
    std::vector<std::string> missing;
    std::set_difference(declared.begin(), declared.end(), registered.begin(), registered.end(),
                        std::back_inserter(missing));
    EXPECT_EQ(unnamed, std::vector<std::string>{}) << "registered, but no program's line names them";
    EXPECT_EQ(missing, std::vector<std::string>{}) << "named by a program's line, but not registered";
}

class EveryWindow : public WindowTest<QWidget>, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EveryWindow, ControlsInsideCaptionsFitNothingOverlaps) {
    const WindowEntry& entry = windowRegistry().at(GetParam());
    w = entry.make();
    ASSERT_TRUE(w);
    // A program's main window is of the class its line names; any other is
    // the window of the designed name the line gives, the name by which
    // the watch over the shown windows knows it.
    const auto main = std::find_if(suitePrograms().begin(), suitePrograms().end(), [&](const ProgramWindows& p) {
        return entry.name == p.program + "/" + p.mainWindow.substr(p.mainWindow.rfind(':') + 1);
    });
    if (main != suitePrograms().end())
        EXPECT_EQ(classNameOf(*w), main->mainWindow) << entry.name;
    else
        EXPECT_EQ(w->objectName().toStdString(), entry.name.substr(entry.name.find('/') + 1)) << entry.name;
    EXPECT_FALSE(controlsOf(w.get()).empty()) << entry.name << " has no named controls";
    checkControls(entry.name, w.get());
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryWindow, ::testing::Range<std::size_t>(0, windowRegistry().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             std::string n = windowRegistry().at(param.param).name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace suite::ui::test
