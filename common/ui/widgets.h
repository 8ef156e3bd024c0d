#pragma once
// The controls of the designed windows.
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace suite::ui {

// 3-D command button with a coloured caption.
class Button3D : public QPushButton {
    Q_OBJECT
public:
    Button3D(const QString& caption, const QColor& textColor, QWidget* parent = nullptr);
    void setTextColor(const QColor& c);
    QColor textColor() const { return color_; }

private:
    QColor color_;
};

// 3-D option button with a coloured caption.
class Option3D : public QRadioButton {
    Q_OBJECT
public:
    Option3D(const QString& caption, const QColor& textColor, QWidget* parent = nullptr);
    void setTextColor(const QColor& c);
    QColor textColor() const { return color_; }

private:
    QColor color_;
};

// 3-D check box (captionless where the design has none).
class CheckBox3D : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox3D(const QString& caption = {}, QWidget* parent = nullptr);
};

// Text box that reports a double-click.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    // Clear-on-double-click: the box empties on a double-click unless
    // `blocked` says no (the busy guard).
    void clearOnDoubleClick(std::function<bool()> blocked = {});
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Label with the designed default look (plain, transparent).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr);
};

// 3-D panel: a sunken one-line frame holding a text (the hint line).
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
};

// Background colour of a window or control.
void setBackground(QWidget* w, const QColor& c);

}  // namespace suite::ui
