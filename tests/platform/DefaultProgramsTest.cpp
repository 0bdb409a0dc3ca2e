#include "platform/DefaultPrograms.h"
#include "support/FakeFileAssociations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char *name;
    const char *associations; // "ext=program ..." with programs under the scratch folder
    const char *onPath;       // programs in the PATH's two folders, "a/name b/name"
    const char *textViewer;   // expected, relative to the scratch folder; "" for none
    const char *pictureViewer;
};

class DefaultProgramsTable : public ::testing::TestWithParam<ProgramCase> {
protected:
    QString makeProgram(const QString &relative, bool executable = true)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QString expected(const char *relative) const
    {
        return *relative ? dir.filePath(QLatin1String(relative)) : QString();
    }

    QTemporaryDir dir;
    FakeFileAssociations associations;
};

} // namespace

TEST_P(DefaultProgramsTable, FindsTheDesktopsProgramElseACommonOne)
{
    const ProgramCase &c = GetParam();
    for (const QString &pair : QString::fromLatin1(c.associations).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString extension = pair.section(QLatin1Char('='), 0, 0);
        const QString program = pair.section(QLatin1Char('='), 1);
        const QString fileClass = QStringLiteral("class") + extension;
        associations.classes.insert(extension, fileClass);
        // "!" marks a program that is named but not there, "-" one that cannot run.
        const QString path = program.startsWith(QLatin1Char('!'))   ? dir.filePath(program.mid(1))
                             : program.startsWith(QLatin1Char('-')) ? makeProgram(program.mid(1), false)
                                                                    : makeProgram(program);
        associations.commands.insert(fileClass, QLatin1Char('"') + path + QStringLiteral("\" %U"));
    }
    for (const QString &program : QString::fromLatin1(c.onPath).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        makeProgram(program);
    const DefaultPrograms programs(associations, dir.filePath(QStringLiteral("a")) + QStringLiteral(":") +
                                                     dir.filePath(QStringLiteral("b")));
    EXPECT_EQ(programs.textViewer(), expected(c.textViewer)) << c.name;
    EXPECT_EQ(programs.pictureViewer(), expected(c.pictureViewer)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, DefaultProgramsTable,
    ::testing::Values(ProgramCase{"nothing", "", "", "", ""},
                      ProgramCase{"the desktop's defaults", ".txt=apps/edit .pcx=apps/view .tga=apps/tga",
                                  "a/gedit a/gimp", "apps/edit", "apps/view"},
                      ProgramCase{"TGA when PCX has none", ".tga=apps/tga", "a/gimp", "", "apps/tga"},
                      ProgramCase{"a default that is gone or cannot run is passed over",
                                  ".txt=!apps/gone .pcx=-apps/view", "b/mousepad b/display", "b/mousepad", "b/display"},
                      ProgramCase{"the list's order decides, then the PATH's", "",
                                  "b/gedit a/mousepad b/gimp a/display", "b/gedit", "b/gimp"},
                      ProgramCase{"a name of the list in both folders", "", "a/kate b/kate", "a/kate", ""}));
