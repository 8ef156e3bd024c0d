/*
 * Asks for one line of text through the installed hook when there is one, else through a Qt text
 * dialog; Cancel on the dialog gives an empty string.
 */
#include "kenosets/shared/inputbox.h"

#include <QInputDialog>

namespace kenosets {

namespace {

InputHook& hook() {
    static InputHook h;
    return h;
}

}  // namespace

void setInputHook(InputHook h) { hook() = std::move(h); }

QString inputBox(QWidget* parent, const QString& prompt, const QString& title) {
    if (hook())
        return hook()({parent, prompt, title});
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

}  // namespace kenosets
