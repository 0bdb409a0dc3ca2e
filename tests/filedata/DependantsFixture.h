#pragma once

#include "filedata/DependantLog.h"
#include "filedata/DependantRestore.h"
#include "filedata/Dependants.h"
#include "frame/Conversions.h"
#include "platform/FileOperations.h"
#include "support/FileBytes.h"
#include "support/ScriptedDialogs.h"
#include "support/SteppedFileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A game folder, a program folder and a maps folder under one temporary
// root, with the real file operations and scripted questions.
class DependantsTest : public ::testing::Test {
protected:
    DependantsTest()
    {
        for (const char *folder : {"Duke3D", "Kiv", "Maps", "Sounds"})
            QDir(root.path()).mkpath(QLatin1String(folder));
        make(QStringLiteral("Duke3D/DUKE3D.EXE"), "the game");
        make(QStringLiteral("Duke3D/GAME.CON"), "the game's own GAME.CON");
        make(QStringLiteral("Duke3D/TILES000.ART"), "the game's own tiles");
        make(QStringLiteral("Maps/Hollow.map"), "a map");
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    void make(const QString &relative, const QByteArray &bytes) const
    {
        ASSERT_TRUE(putFile(path(relative), bytes)) << relative.toStdString();
    }

    QByteArray bytes(const QString &relative) const { return fileBytes(path(relative)); }

    // Every file below a folder with its contents, to compare a folder before and after.
    QMap<QString, QByteArray> snapshot(const QString &relative) const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(path(relative), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            files.insert(QDir(path(relative)).relativeFilePath(file), f.readAll());
        }
        return files;
    }

    DependantInputs inputs(const QStringList &entries) const
    {
        DependantInputs in;
        in.entries = entries;
        in.target = path(QStringLiteral("Maps/Hollow.map"));
        in.gameFolder = path(QStringLiteral("Duke3D"));
        in.programFolder = path(QStringLiteral("Kiv"));
        in.logPath = path(QStringLiteral("Kiv/Depend.dat"));
        in.launchedPath = path(QStringLiteral("Maps/Hollow.map"));
        in.gameProgram = QStringLiteral("DUKE3D.EXE");
        in.now = QDateTime(QDate(2026, 12, 14), QTime(19, 44, 0));
        return in;
    }

    DependantOutcome copy(const DependantInputs &in) { return Dependants::CopyDependants(in, lists, dialogs, files); }
    Dependants::RestoreReport restore()
    {
        return Dependants::SubRestore(lists, path(QStringLiteral("Duke3D")), path(QStringLiteral("Kiv")),
                                      path(QStringLiteral("Kiv/Depend.dat")), files);
    }

    // The dependant log dialog's Yes over the log as it stands.
    Dependants::RestoreReport restoreFromTheLog(Dialogs &answers)
    {
        const DependantLog::Reading reading =
            DependantLog::read(Conv::dataText(bytes(QStringLiteral("Kiv/Depend.dat"))), path(QStringLiteral("Kiv")));
        EXPECT_TRUE(reading.ok) << "step " << reading.failedStep;
        return Dependants::restoreFromLog(reading.log, path(QStringLiteral("Duke3D")), path(QStringLiteral("Kiv")),
                                          path(QStringLiteral("Kiv/Depend.dat")), answers, files);
    }

    QByteArray logLines(const QList<QByteArray> &lines) const
    {
        QByteArray out;
        for (const QByteArray &line : lines)
            out += line + "\r\n";
        out.replace("%ROOT%", root.path().toLatin1());
        return out;
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    const QString journals = root.filePath(QStringLiteral("Journal"));
    SteppedFileOperations files{dialogs, journals};
    DependantLists lists;
};
