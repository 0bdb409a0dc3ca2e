#pragma once

#include <QString>
#include <QStringList>

// Builds a game folder on disk: a Duke3D.exe script that records its
// arguments and working folder, a DUKE3D.GRP of a chosen size (sparse), a
// DUKE3D.CFG with chosen lines, and any other file.
class FakeGameFolder {
public:
    explicit FakeGameFolder(QString folder);

    const QString &path() const { return m_folder; }
    QString file(const QString &name) const;

    // The game program: a shell script that appends its arguments (one line)
    // and its working folder (the next line) to "<name>.log" in the game
    // folder, and, when KIV_FAKE_SHOTS is set, writes that many screenshots.
    FakeGameFolder &withProgram(const QString &name = QStringLiteral("Duke3D.exe"));
    // The game program as a real DOS program (see FakeDosProgram): the host
    // cannot run it, so it starts through the DOS runner.
    FakeGameFolder &withDosProgram(const QString &name = QStringLiteral("DUKE3D.EXE"));
    FakeGameFolder &withGroupFile(qint64 size, const QString &name = QStringLiteral("DUKE3D.GRP"));
    FakeGameFolder &withConfig(const QStringList &lines, const QString &name = QStringLiteral("DUKE3D.CFG"));
    FakeGameFolder &withFile(const QString &name, const QByteArray &content = QByteArray());

    // The lines the program script recorded.
    QStringList programLog(const QString &name = QStringLiteral("Duke3D.exe")) const;

private:
    QString m_folder;
};
