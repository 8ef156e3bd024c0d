#pragma once
// Message boxes and file dialogs. Every one goes through a replaceable hook
// so that tests answer them instead of blocking.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/messagetable.h"

class QFileDialog;
class QWidget;

namespace suite::ui {

using MsgIcon = suite::MessageIcon;
using MsgButtons = suite::MessageButtons;
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

struct FileRequest {
    QWidget* parent = nullptr;
    bool save = false;
    QString folder;       // initial folder
    QString fileName;     // proposed name, or a full path
    QString filter;       // designed form: "Minden(*.*)|*.*|Text(*.txt)|*.txt"
    int filterIndex = 1;  // 1-based
    bool overwritePrompt = false;
    QString title;
    QString defaultExt;  // added to a name typed without one; empty: none
};

using MessageHook = std::function<MsgResult(const MessageRequest&)>;
// The chosen full path, or no value when cancelled.
using FileHook = std::function<std::optional<QString>(const FileRequest&)>;

// An empty hook restores the real dialogs.
void setMessageHook(MessageHook hook);
void setFileHook(FileHook hook);

MsgResult messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon = MsgIcon::None,
                     MsgButtons buttons = MsgButtons::Ok);

// A message of a subsystem's table, its places filled with `values`;
// `title` stands in where the table gives none.
MsgResult say(QWidget* parent, const suite::MessageText& m, std::initializer_list<std::string_view> values = {},
              const QString& title = {});
MsgResult say(QWidget* parent, const suite::MessageText& m, const std::vector<std::string>& values,
              const QString& title = {});
// A message the logic reported, with its values.
template <class Id, std::size_t N>
MsgResult say(QWidget* parent, const suite::MessageTable<Id, N>& table, const suite::Said<Id>& said,
              const QString& title = {}) {
    return say(parent, table[said.id], said.values, title);
}

// The save failure message: "Hiba a " + path + " mentésekor - sikertelen
// mentés !" with the critical icon.
void showSaveFailure(QWidget* parent, const QString& path, const QString& title);

// Turns a designed filter ("Minden(*.*)|*.*|Text(*.txt)|*.txt") into Qt's
// name filters. "*.*" matches every file, also names without a dot.
QStringList qtNameFilters(const QString& designedFilter);
// Sets Qt's own file dialog up for a request (what the real dialog shows).
void configureFileDialog(QFileDialog& dlg, const FileRequest& request);

// The file dialog control of a window: keeps its settings, and the name
// chosen last, between uses.
class FileDialog {
public:
    inline static const QString kAllFilter = QStringLiteral("Minden(*.*)|*.*");

    // Save preset: program folder, the default name, "Minden(*.*)|*.*",
    // first filter, overwrite prompt.
    void presetSave(const QString& defaultName);
    // Open preset: program folder, same filter, no proposed name (the name
    // left by the previous use stays), no overwrite prompt.
    void presetOpen();
    // Initial folder and proposed name from the last path file; nothing
    // changes when it cannot be read.
    void recallLastPath();

    void setFilter(const QString& f) { filter_ = f; }
    void setFilterIndex(int i) { filterIndex_ = i; }
    void setInitDir(const QString& d) { initDir_ = d; }
    void setFileName(const QString& n) { fileName_ = n; }
    void setTitle(const QString& t) { title_ = t; }
    // Extension without the dot ("txt"). The presets reset it: their "*.*"
    // adds nothing.
    void setDefaultExt(const QString& e) { defaultExt_ = e; }
    const QString& fileName() const { return fileName_; }
    const QString& initDir() const { return initDir_; }

    // The chosen full path; no value when cancelled. A chosen path becomes
    // the kept file name.
    std::optional<QString> showSave(QWidget* parent);
    std::optional<QString> showOpen(QWidget* parent);

private:
    std::optional<QString> show(QWidget* parent, bool save);
    QString initDir_;
    QString fileName_;
    QString filter_ = kAllFilter;
    QString title_;
    QString defaultExt_;
    int filterIndex_ = 1;
    bool overwritePrompt_ = false;
};

}  // namespace suite::ui
