#include "files/MainWindowLinks.h"

#include "frame/MainWindow.h"
#include "frame/ProgramContext.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"

#include "platform/PathRules.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {
// The longest wait for the explorer list to show a folder's files.
constexpr int fillWaitMs = 5000;
} // namespace

namespace MainWindowLinks {

void SubMouseMove(ProgramContext &ctx)
{
    ctx.mainWindow().SubMouseMove();
}

void clearLaunchSelection(ProgramContext &ctx)
{
    MainSelection &selection = ctx.selection();
    selection.ls->setText(QString());
    selection.umfi->setText(QString());
}

QString setDestination(ProgramContext &ctx, const QString &folder)
{
    QLineEdit *box = ctx.selection().TxtDestDir;
    box->setText(folder);
    return box->text();
}

void showExplorer(ProgramContext &ctx)
{
    if (ctx.state().viewmode == QLatin1String("2"))
        ctx.mainWindow().switchViewMode();
}

bool selectFolder(ProgramContext &ctx, const QString &folder)
{
    return ctx.views().FolderTree1->SelectNode(folder.isEmpty() ? QStringLiteral("/") : folder);
}

namespace {

// The item of that name; without it, one whose name differs only in letter
// case (two such names are two files on this file system). Only an item whose
// file is on disk counts: the rows of a folder read before may be stale, and a
// deleted file selected from them would leave a launch string with no map.
QString findIn(const FileView *list, const QString &fileName)
{
    const PathRules &rules = PathRules::host();
    QString caseBlind;
    for (int i = 0; i < list->ItemCount(); ++i) {
        const QString path = list->itemPath(i);
        const QString name = rules.fileName(path);
        const bool exact = name == fileName;
        const bool named = exact || (caseBlind.isEmpty() && name.compare(fileName, Qt::CaseInsensitive) == 0);
        if (!named || !QFileInfo(path).isFile())
            continue;
        if (exact)
            return path;
        caseBlind = path;
    }
    return caseBlind;
}

} // namespace

bool listShows(ProgramContext &ctx, const QString &folder)
{
    const QString shown = ctx.views().ListView1->CurrentFolder();
    return QDir::cleanPath(shown.isEmpty() ? QStringLiteral("/") : shown) ==
           QDir::cleanPath(folder.isEmpty() ? QStringLiteral("/") : folder);
}

QString listedPath(ProgramContext &ctx, const QString &filePath, bool folderWasShown)
{
    FileView *list = ctx.views().ListView1;
    const QString fileName = PathRules::host().fileName(filePath);
    // A folder the model read before reports its fill at once, while its
    // rows may still be on their way: a file that is on disk and that the
    // pattern lets in is waited for until it shows.
    const bool comes = QFileInfo(filePath).isFile() && list->admits(fileName);
    bool filled = folderWasShown;
    const QMetaObject::Connection fill = QObject::connect(list, &FileView::afterFill, [&filled] { filled = true; });
    QDeadlineTimer deadline(fillWaitMs);
    QString path = findIn(list, fileName);
    while (path.isEmpty() && !deadline.hasExpired()) {
        const bool lastLook = filled && !comes;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        path = findIn(list, fileName);
        if (lastLook)
            break;
    }
    QObject::disconnect(fill);
    return path;
}

void selectAndRunPipeline(ProgramContext &ctx, const QString &path, int mouseButton)
{
    ctx.views().ListView1->selectPath(path);
    ctx.selection().MouseButton = static_cast<qint16>(mouseButton);
    ctx.mainWindow().ListViewMouseDown();
}

QString selection(ProgramContext &ctx)
{
    return ctx.selection().umdf;
}

void DoubleClick(ProgramContext &ctx)
{
    ctx.mainWindow().DoubleClick();
}

} // namespace MainWindowLinks
