#include "common/ui/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>

#include "common/ui/dialogs.h"
#include "common/ui/qtpath.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace suite::ui {

namespace {

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The lock of the single running copy; released when the program ends.
std::unique_ptr<QLockFile>& instanceLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QString userId() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
#endif
}

int logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 0.0;
    return dpi > 0 ? static_cast<int>(std::lround(dpi)) : 96;
}

}  // namespace

void initApplication(QApplication& app) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The windows are laid out for an 8-point face of Arial's metrics;
    // Liberation Sans has them.
    app.setFont(windowFont());
    // Qt's own dialogs and buttons in Hungarian, whatever the desktop's
    // language.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

namespace {

// A face the suite installs, by name: the desktop's aliases differ from
// desktop to desktop (and with them row heights and column widths), so
// they serve only where the named face is missing.
QFont namedFace(const QString& family, QFont::StyleHint alias, QFontDatabase::SystemFont fallback) {
    QFont f = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
    f.setStyleHint(alias);
    f.setPointSize(8);
    return f;
}

}  // namespace

QFont windowFont() {
    return namedFace(QStringLiteral("Liberation Sans"), QFont::SansSerif, QFontDatabase::GeneralFont);
}

QFont fixedFont() {
    QFont f = namedFace(QStringLiteral("Liberation Mono"), QFont::Monospace, QFontDatabase::FixedFont);
    f.setFixedPitch(true);
    return f;
}

std::filesystem::path programFolder() {
    if (folderOverride())
        return *folderOverride();
    return toPath(QCoreApplication::applicationDirPath());
}

QString programFolderText() { return fromPath(programFolder()); }

void setProgramFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        folderOverride().reset();
    else
        folderOverride() = folder;
}

QString programName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * logicalDpi() / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* w, int left, int top) { w->move(twipsToPixels(left), twipsToPixels(top)); }

void setClientSizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the first show there is no frame yet; the client size is the
    // best measure then.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

bool acquireSingleInstance() {
    auto& lock = instanceLock();
    if (lock && lock->isLocked())
        return true;
    const QString file =
        QDir(QDir::tempPath()).filePath(programName() + QLatin1Char('-') + userId() + QStringLiteral(".lock"));
    auto candidate = std::make_unique<QLockFile>(file);
    // A running copy may hold the lock for days; only a lock left by a dead
    // process counts as stale.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return true;
    }
    messageBox(nullptr, programName() + QStringLiteral(" márt fut ! "), QString(), MsgIcon::Exclamation);
    return false;
}

}  // namespace suite::ui
