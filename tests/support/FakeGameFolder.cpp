#include "support/FakeGameFolder.h"

#include "support/FakeDosProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FakeGameFolder::FakeGameFolder(QString folder) : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
}

QString FakeGameFolder::file(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

FakeGameFolder &FakeGameFolder::withProgram(const QString &name)
{
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "log=\"$(dirname \"$0\")/%1.log\"\n"
                                          "echo \"$*\" >> \"$log\"\n"
                                          "pwd >> \"$log\"\n"
                                          "n=${KIV_FAKE_SHOTS:-0}\n"
                                          "i=0\n"
                                          "while [ $i -lt $n ]; do : > \"DUKE000$i.PCX\"; i=$((i+1)); done\n")
                               .arg(name);
    QFile f(file(name));
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return *this;
}

FakeGameFolder &FakeGameFolder::withDosProgram(const QString &name)
{
    FakeDosProgram::write(file(name));
    return *this;
}

FakeGameFolder &FakeGameFolder::withGroupFile(qint64 size, const QString &name)
{
    QFile f(file(name));
    f.open(QIODevice::WriteOnly);
    f.resize(size); // sparse: no blocks are written
    f.close();
    return *this;
}

FakeGameFolder &FakeGameFolder::withConfig(const QStringList &lines, const QString &name)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return withFile(name, bytes);
}

FakeGameFolder &FakeGameFolder::withFile(const QString &name, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(file(name)).absolutePath());
    QFile f(file(name));
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return *this;
}

QStringList FakeGameFolder::programLog(const QString &name) const
{
    QFile f(file(name + QStringLiteral(".log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
