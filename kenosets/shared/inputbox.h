#pragma once
// The input box: a prompt, a title and one line to type, OK and Cancel.
// Like the message boxes it goes through a replaceable hook so that tests
// answer it.
#include <QString>
#include <functional>

class QWidget;

namespace kenosets {

struct InputRequest {
    QWidget* parent = nullptr;
    QString prompt;
    QString title;
};

// The typed text; an empty text for Cancel, as the design's input box gives.
using InputHook = std::function<QString(const InputRequest&)>;

// An empty hook restores the real box.
void setInputHook(InputHook hook);

QString inputBox(QWidget* parent, const QString& prompt, const QString& title);

}  // namespace kenosets
