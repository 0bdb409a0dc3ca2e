// The layering of the source tree: platform <- frame <- the areas <- the
// composition root (app/, main.cpp). A file includes only its own folder and
// the layers below it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString sourceRoot = QStringLiteral(KIV_SOURCE_ROOT);

// Every `#include "folder/..."` of the files under root/folder whose folder
// is not one of the allowed ones, as "file:line: include".
QStringList foreignIncludes(const QString &root, const QString &folder, const QStringList &allowed)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^/\"]+)/"));
    QStringList found;
    QDirIterator it(QDir(root).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << path + QStringLiteral(": unreadable");
            continue;
        }
        int line = 0;
        while (!file.atEnd()) {
            const QString text = QString::fromUtf8(file.readLine());
            ++line;
            const QRegularExpressionMatch m = include.match(text);
            if (m.hasMatch() && !allowed.contains(m.captured(1)))
                found
                    << QStringLiteral("%1:%2: %3").arg(QDir(root).relativeFilePath(path)).arg(line).arg(text.trimmed());
        }
    }
    return found;
}

struct Layer {
    QString folder;
    QStringList allowed;
};

TEST(Layering, PlatformAndFrameIncludeNoAreaAndNoAreaIncludesTheCompositionRoot)
{
    const QStringList areas = {QStringLiteral("options"),  QStringLiteral("mainwindow"), QStringLiteral("gameoptions"),
                               QStringLiteral("launcher"), QStringLiteral("filedata"),   QStringLiteral("files")};
    QList<Layer> layers = {
        {QStringLiteral("platform"), {QStringLiteral("platform")}},
        {QStringLiteral("frame"), {QStringLiteral("platform"), QStringLiteral("frame")}},
    };
    for (const QString &area : areas)
        layers.append({area, QStringList{QStringLiteral("platform"), QStringLiteral("frame")} + areas});
    ASSERT_TRUE(QDir(sourceRoot).exists(QStringLiteral("frame"))) << sourceRoot.toStdString();
    for (const Layer &layer : layers) {
        ASSERT_TRUE(QDir(sourceRoot).exists(layer.folder)) << layer.folder.toStdString();
        const QStringList found = foreignIncludes(sourceRoot, layer.folder, layer.allowed);
        EXPECT_TRUE(found.isEmpty()) << layer.folder.toStdString() << " includes a folder above it:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Layering, TheCheckFindsAnIncludeOfAFolderAbove)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("frame/sub")));
    const auto write = [&root](const char *name, const QByteArray &text) {
        QFile file(root.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("frame/Fine.cpp", "#include \"frame/Fine.h\"\n#include \"platform/KivError.h\"\n#include <QString>\n");
    write("frame/sub/Above.h", "#pragma once\n\n  #  include \"mainwindow/FrmMain.h\"\n");
    const QStringList found =
        foreignIncludes(root.path(), QStringLiteral("frame"), {QStringLiteral("platform"), QStringLiteral("frame")});
    EXPECT_EQ(found, QStringList{QStringLiteral("frame/sub/Above.h:3: #  include \"mainwindow/FrmMain.h\"")});
}

} // namespace
