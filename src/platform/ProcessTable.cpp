#include "platform/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace ProcessTable {

bool read(qint64 pid, Entry &entry)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return false;
    entry = Entry{pid, fields.at(0).at(0), fields.at(1).toLongLong(), fields.at(2).toLongLong()};
    return true;
}

QList<Entry> all()
{
    QList<Entry> entries;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        Entry entry;
        if (number && read(pid, entry))
            entries << entry;
    }
    return entries;
}

QSet<qint64> tree(qint64 root)
{
    QHash<qint64, QList<qint64>> children;
    for (const Entry &entry : all())
        children[entry.parent] << entry.pid;
    QSet<qint64> found{root};
    QList<qint64> todo{root};
    while (!todo.isEmpty())
        for (qint64 child : children.value(todo.takeFirst()))
            if (!found.contains(child)) {
                found.insert(child);
                todo << child;
            }
    return found;
}

bool running(qint64 pid)
{
    Entry entry;
    return pid > 0 && read(pid, entry) && entry.state != 'Z' && entry.state != 'X';
}

} // namespace ProcessTable
