#include "common/ui/widgets.h"

#include <QMouseEvent>
#include <QPalette>

namespace suite::ui {

Button3D::Button3D(const QString& caption, const QColor& textColor, QWidget* parent) : QPushButton(caption, parent) {
    setTextColor(textColor);
}

void Button3D::setTextColor(const QColor& c) {
    color_ = c;
    // The styles draw a push button's caption in ButtonText. Active and
    // inactive windows show the colour; a disabled button stays grey.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, c);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, c);
    setPalette(p);
}

Option3D::Option3D(const QString& caption, const QColor& textColor, QWidget* parent) : QRadioButton(caption, parent) {
    setTextColor(textColor);
}

void Option3D::setTextColor(const QColor& c) {
    color_ = c;
    // An option button's caption is drawn in WindowText.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, c);
    p.setColor(QPalette::Inactive, QPalette::WindowText, c);
    setPalette(p);
}

CheckBox3D::CheckBox3D(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::clearOnDoubleClick(std::function<bool()> blocked) {
    connect(this, &TextBox::doubleClicked, this, [this, blocked = std::move(blocked)] {
        if (blocked && blocked())
            return;
        clear();
    });
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
    // Program data (numbers, paths) is shown as is, never as rich text.
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    setWordWrap(false);
    setText(text);
}

Panel3D::Panel3D(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // Buttons (check boxes among them) fill with the button colour unless told.
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
}

}  // namespace suite::ui
