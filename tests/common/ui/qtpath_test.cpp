/*
 * Checks that toPath and fromPath carry Qt strings to filesystem paths and back without losing
 * non-ASCII letters, relative names or the empty name, and that a file the standard library opens
 * through toPath is the same file QFile opens by the Qt name.
 */
#include "common/ui/qtpath.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>

namespace suite::ui {
namespace {

TEST(QtPath, NamesKeepTheirLettersBothWays) {
    for (const char* name : {"/tmp/a.txt", "/home/ő/Lottó adatok/ötös, 2024.txt", "/data/Лото/抽選.txt", "rel/x", ""}) {
        const QString text = QString::fromUtf8(name);
        const std::filesystem::path p = toPath(text);
        // The native form must be exactly the UTF-8 bytes of the literal, so accented, Cyrillic
        // and CJK names stay byte-identical.
        EXPECT_EQ(p.native(), std::string(name));
        EXPECT_EQ(fromPath(p), text) << name;
    }
}

TEST(QtPath, TheCoreOpensTheFileQtNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.path() + QStringLiteral("/ötös Лото.txt");
    {
        std::ofstream out(toPath(name), std::ios::binary);
        out << "01 02";
    }
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("01 02"));
    EXPECT_EQ(fromPath(toPath(name)), name);
}

}  // namespace
}  // namespace suite::ui
