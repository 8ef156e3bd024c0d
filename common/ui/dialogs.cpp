/*
 * Puts every message box and file dialog behind a replaceable hook. messageBox and
 * FileDialog::show build a request struct and hand it to the installed hook when one is set,
 * otherwise to a QMessageBox or QFileDialog built from it. The say overloads and showSaveFailure
 * only format text and end in messageBox. configureFileDialog turns a FileRequest into dialog
 * settings, using qtNameFilters to convert the pipe-separated designed filter into Qt's name
 * filters, while FileDialog keeps folder, name, filter and options between uses.
 */
#include "common/ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>

#include "common/core/lastpath.h"
#include "common/core/textfile.h"
#include "common/ui/platform.h"

namespace suite::ui {

namespace {

// Function-local statics are built on first call, so a hook can be set from anywhere without
// depending on static initialisation order; a default-constructed, empty std::function means no
// hook is installed.
MessageHook& messageHook() {
    static MessageHook hook;
    return hook;
}

FileHook& fileHook() {
    static FileHook hook;
    return hook;
}

// Exclamation maps to Qt's Warning icon; None, and any value outside the listed cases, leaves the
// switch and gives NoIcon.
QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value outside the listed cases, gives a lone OK button.
QMessageBox::StandardButtons qtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

MsgResult realMessageBox(const MessageRequest& r) {
    // A box without a title shows the program's, as the designed system did.
    const QString title = r.title.isEmpty() ? QGuiApplication::applicationDisplayName() : r.title;
    QMessageBox box(qtIcon(r.icon), title, r.text, qtButtons(r.buttons), r.parent);
    // exec blocks until the box closes and returns the standard button pressed; the switch maps it
    // back so callers never see Qt's button values.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MsgResult::Ok;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            break;
    }
    // Closed without a button: a lone OK box counts as answered.
    return r.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

}  // namespace

void configureFileDialog(QFileDialog& dlg, const FileRequest& r) {
    if (!r.title.isEmpty())
        dlg.setWindowTitle(r.title);
    // Qt's own dialog: the same everywhere, and "*" really matches names
    // without a dot.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option is the inverse of overwritePrompt: a request with overwritePrompt true leaves the
    // option off, so Qt asks before replacing an existing file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    if (!r.defaultExt.isEmpty())
        dlg.setDefaultSuffix(r.defaultExt);

    const QStringList filters = qtNameFilters(r.filter);
    // setNameFilters must come before selectNameFilter, which can only pick one of the filters
    // already set.
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex is 1-based and clamped into range: with three filters, 2 selects position 1,
        // 0 or a negative value selects the first, and 5 selects the third.
        const auto index = std::clamp<qsizetype>(r.filterIndex - 1, 0, filters.size() - 1);
        dlg.selectNameFilter(filters.at(index));
        // Shown as the program wrote it ("Minden(*.*)"), not with the
        // patterns Qt matches by.
        dlg.setOption(QFileDialog::HideNameFilterDetails);
    }

    // A kept full path opens the dialog in that file's folder.
    QString folder = r.folder;
    QString name = r.fileName;
    if (!name.isEmpty()) {
        const QFileInfo info(name);
        // A relative name is left whole and only selected inside the requested folder.
        if (info.isAbsolute()) {
            folder = info.absolutePath();
            name = info.fileName();
        }
    }
    if (!folder.isEmpty())
        dlg.setDirectory(folder);
    if (!name.isEmpty())
        dlg.selectFile(name);
}

namespace {

// A cancelled dialog, or one that yields no name or an empty one, gives no value, so callers only
// ever receive a non-empty path.
std::optional<QString> realFileDialog(const FileRequest& r) {
    QFileDialog dlg(r.parent);
    configureFileDialog(dlg, r);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

}  // namespace

void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }
void setFileHook(FileHook hook) { fileHook() = std::move(hook); }

// With a hook installed no dialog is created, so tests answer without blocking on exec.
MsgResult messageBox(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    const MessageRequest request{parent, text, title, icon, buttons};
    if (messageHook())
        return messageHook()(request);
    return realMessageBox(request);
}

namespace {

// The table's own title wins; the caller's title is used only when the table gives none. The table
// title is read as UTF-8 bytes of the stated length.
MsgResult sayText(QWidget* parent, const suite::MessageText& m, const std::string& text, const QString& title) {
    const QString shownTitle =
        m.title.empty() ? title : QString::fromUtf8(m.title.data(), static_cast<qsizetype>(m.title.size()));
    return messageBox(parent, QString::fromStdString(text), shownTitle, m.icon, m.buttons);
}

}  // namespace

MsgResult say(QWidget* parent, const suite::MessageText& m, std::initializer_list<std::string_view> values,
              const QString& title) {
    return sayText(parent, m, suite::messageText(m, values), title);
}

MsgResult say(QWidget* parent, const suite::MessageText& m, const std::vector<std::string>& values,
              const QString& title) {
    return sayText(parent, m, suite::messageText(m, values), title);
}

void showSaveFailure(QWidget* parent, const QString& path, const QString& title) {
    // No button argument, so the box has a lone OK.
    messageBox(parent, QString::fromStdString(suite::saveFailureText(path.toStdString())), title, MsgIcon::Critical);
}

// Example: "Minden(*.*)|*.*|Text(*.txt)|*.txt" splits into four parts and gives "Minden(*.*) (*)"
// and "Text(*.txt) (*.txt)"; a part "*.txt; *.log" becomes "*.txt *.log".
QStringList qtNameFilters(const QString& designedFilter) {
    QStringList result;
    if (designedFilter.isEmpty())
        return result;
    const QStringList parts = designedFilter.split(QLatin1Char('|'));
    // Parts come in pairs: the description at an even index, its patterns right after it. With an
    // odd count, "A|*.a|B" gives "A (*.a)" and then the bare "B".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        if (i + 1 >= parts.size()) {
            // A description without patterns: Qt then shows every file.
            result << description;
            break;
        }
        QStringList patterns;
        for (QString p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            // "*.*" meant every file, also one without an extension.
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
            if (!p.isEmpty())
                patterns << p;
        }
        // A pattern part that is empty or only separators, as in "Any|", still matches every file:
        // "Any (*)".
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

void FileDialog::presetSave(const QString& defaultName) {
    initDir_ = programFolderText();
    fileName_ = defaultName;
    filter_ = kAllFilter;
    filterIndex_ = 1;
    defaultExt_.clear();
    overwritePrompt_ = true;
}

// Unlike presetSave, the file name is left alone, so the name chosen last is proposed again.
void FileDialog::presetOpen() {
    initDir_ = programFolderText();
    filter_ = kAllFilter;
    filterIndex_ = 1;
    defaultExt_.clear();
    overwritePrompt_ = false;
}

// A recalled empty folder keeps the current initial folder, yet the recalled name still replaces
// the kept one. Backslashes become slashes before the folder is kept.
void FileDialog::recallLastPath() {
    const auto recalled = suite::recallLastPath(programFolder());
    if (!recalled)
        return;
    QString folder = QString::fromStdString(recalled->folder);
    if (!folder.isEmpty())
        initDir_ = folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    fileName_ = QString::fromStdString(recalled->fileName);
}

std::optional<QString> FileDialog::showSave(QWidget* parent) { return show(parent, true); }
std::optional<QString> FileDialog::showOpen(QWidget* parent) { return show(parent, false); }

std::optional<QString> FileDialog::show(QWidget* parent, bool save) {
    // An open dialog never asks about replacing a file.
    const FileRequest request{parent, save,       initDir_, fileName_, filter_, filterIndex_, save && overwritePrompt_,
                              title_, defaultExt_};
    auto chosen = fileHook() ? fileHook()(request) : realFileDialog(request);
    // Both the hook and the real dialog may return an empty string; it counts as cancelled, so a
    // choice never empties the kept name.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    fileName_ = *chosen;
    return chosen;
}

}  // namespace suite::ui
