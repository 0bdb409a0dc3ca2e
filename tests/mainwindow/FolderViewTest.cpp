#include "mainwindow/FolderView.h"
#include "mainwindow/FileView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString folderName(int number)
{
    return QStringLiteral("f%1").arg(number, 3, 10, QLatin1Char('0'));
}

// What a screen reader does: reads every row the view's accessibility
// interface offers, with its name, state and place.
int readRows(QAccessibleInterface *view)
{
    int read = 0;
    const int rows = view->childCount();
    for (int i = 0; i < rows; ++i) {
        QAccessibleInterface *row = view->child(i);
        if (!row)
            continue;
        (void)row->text(QAccessible::Name);
        (void)row->state();
        if (QAccessibleTableCellInterface *cell = row->tableCellInterface())
            (void)cell->rowIndex();
        ++read;
    }
    return read;
}

void runEventsFor(int milliseconds, QAccessibleInterface *reader)
{
    QDeadlineTimer until(milliseconds);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents();
        readRows(reader);
    }
}

// A folder shown in a view loses entries, one after the other, while a
// screen reader reads the view at every change of its rows and between
// events. The file-system model re-sorts after each change, and every read
// must find the rows as they are: before, a read between a re-sort and the
// view's deferred layout kept indexes the re-sort had freed, and the next
// removal crashed (SIGSEGV).
template <class View> void removeEntriesWhileReading(View &view, const QString &root, const QString &shown)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(reader);
    int reads = 0;
    const auto read = [&] { reads += readRows(reader); };
    QObject::connect(view.model(), &QAbstractItemModel::layoutChanged, &view, read);
    QObject::connect(view.model(), &QAbstractItemModel::rowsInserted, &view, read);
    QObject::connect(view.model(), &QAbstractItemModel::rowsRemoved, &view, read);
    view.resize(300, 4000);
    view.show();
    QSignalSpy loaded(view.fileSystemModel(), &QFileSystemModel::directoryLoaded);
    ASSERT_TRUE(loaded.wait(5000));
    runEventsFor(500, reader);
    const QModelIndex folder = view.fileSystemModel()->index(shown);
    const int before = view.fileSystemModel()->rowCount(folder);
    ASSERT_GE(before, 40);
    for (int round = 0; round < 20; ++round) {
        // A new entry makes the model sort again; two go.
        QDir(root).mkpath(shown + QStringLiteral("/new%1").arg(round));
        runEventsFor(60, reader);
        QDir(shown + QLatin1Char('/') + folderName(2 * round)).removeRecursively();
        QDir(shown + QLatin1Char('/') + folderName(2 * round + 1)).removeRecursively();
        runEventsFor(60, reader);
    }
    QDeadlineTimer settled(5000);
    while (view.fileSystemModel()->rowCount(folder) != before - 20 && !settled.hasExpired())
        runEventsFor(20, reader);
    EXPECT_EQ(view.fileSystemModel()->rowCount(folder), before - 20);
    EXPECT_GT(reads, 0);
}

class ViewsUnderAScreenReader : public ::testing::Test {
protected:
    ViewsUnderAScreenReader()
    {
        for (int i = 0; i < 60; ++i)
            QDir(dir.path()).mkpath(QStringLiteral("maps/%1/sub").arg(folderName(i)));
    }
    QString maps() const { return dir.path() + QStringLiteral("/maps"); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ViewsUnderAScreenReader, TheTreeUnderARootLosesFolders)
{
    FolderView tree;
    tree.setRootFolder(dir.path());
    tree.SelectNode(maps());
    tree.setSelectedNodeExpanded(true);
    removeEntriesWhileReading(tree, dir.path(), maps());
}

TEST_F(ViewsUnderAScreenReader, TheTreeOfTheWholeFileSystemLosesFolders)
{
    FolderView tree;
    tree.setRootFolder(QString());
    tree.SelectNode(maps());
    tree.setSelectedNodeExpanded(true);
    removeEntriesWhileReading(tree, dir.path(), maps());
}

TEST_F(ViewsUnderAScreenReader, TheListLosesEntries)
{
    FileView list;
    list.setCurrentFolder(maps());
    removeEntriesWhileReading(list, dir.path(), maps());
}
