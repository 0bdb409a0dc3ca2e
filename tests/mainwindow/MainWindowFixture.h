#pragma once

#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"
#include "support/TextPrinting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The real main window after a start-up with a game folder and a maps folder
// of a few files; the explorer shows the maps folder.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() : game(p.scratch("Duke3D")), maps(p.scratch("maps"))
    {
        QDir().mkpath(p.programPath("Favorites"));
        QDir().mkpath(maps);
        game.withProgram("DUKE3D.EXE")
            .withConfig({"[Setup]", "SetupVersion = \"1.5\""}, "DUKE3D.CFG")
            .withFile("GAME.CON")
            .withGroupFile(1000);
        for (const char *name : {"E1L1.MAP", "my level.map", "DEMO1.DMO", "GAME3.SAV", "ADDON.GRP", "readme.txt",
                                 "DUKE0001.PCX", "E1L1.KMP", "notes.zip"})
            touch(inMaps(QLatin1String(name)));
        // E1L1.MAP's property file: read at every selection of the map.
        touch(inMaps("E1L1.KMP"), "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = 2\r\n"
                                  "Last Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 1\r\n"
                                  "Duke Match = 0\r\nCooperative = 0\r\nRating = 7\r\nDesign = 4\r\n"
                                  "Difficultness = 3\r\nMap Size = 2\r\nDescription = \r\n\r\n"
                                  "###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n");
        p.store("Settings", "First Run", "1");
        // A returning player who turned the tips of the day off.
        p.store("Settings", "Show Startup Tips", "0");
        p.store("Program Options", "Duke3D Full", game.file("DUKE3D.EXE"));
        p.store("Program Options", "Version", "4");
        p.store("Program Options", "Maps Dir", maps);
        p.store("Program Options", "KIV Fav File", p.programPath("Favorites"));
        p.store("Duke Options", "Config", game.file("DUKE3D.CFG"));
        p.store("Duke Options", "GameCon File", game.file("GAME.CON"));
        touch(viewer);
        touch(pictures);
        p.store("Program Options", "View Full", viewer);
        p.store("Program Options", "PCX Viewer Full", pictures);
        // Deleted files go to a trash of the test's own.
        m_dataHome = qgetenv("XDG_DATA_HOME");
        QDir().mkpath(p.scratch("data"));
        qputenv("XDG_DATA_HOME", p.scratch("data").toLocal8Bit());
    }

    ~MainWindowFixture() override
    {
        if (m_dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_dataHome);
    }

    void start()
    {
        main().load();
        main().show();
        // As the program starts: the main window becomes its active window.
        p.ctx().activate(main());
        waitForItems(main().ListView1, 9);
    }

    FrmMain &main() { return p.ctx().frmMain(); }
    FrmOptions &options() { return p.ctx().frmOptions(); }
    QString inMaps(const QString &name) const { return QDir(maps).filePath(name); }

    static void touch(const QString &path, const QByteArray &content = QByteArray())
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // The list fills on the model's own thread: events run until it shows
    // the items.
    static void waitForItems(FileView *list, int count)
    {
        QDeadlineTimer deadline(10000);
        while (list->ItemCount() != count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(list->ItemCount(), count);
        // The model sorts the items it gathered a moment later.
        QTest::qWait(50);
    }

    // Events run until the list shows the item of the path.
    static void waitForListed(FileView *list, const QString &path)
    {
        const auto listed = [&] {
            for (int i = 0; i < list->ItemCount(); ++i)
                if (list->itemPath(i) == path)
                    return true;
            return false;
        };
        QDeadlineTimer deadline(10000);
        while (!listed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(listed()) << path.toStdString();
    }

    // The names of the list's items, sorted.
    static QStringList listedNames(const FileView *list)
    {
        QStringList names;
        for (int i = 0; i < list->ItemCount(); ++i)
            names << list->itemDisplayName(i);
        names.sort();
        return names;
    }

    static QPoint itemAt(FileView *list, const QString &path)
    {
        for (int i = 0; i < list->ItemCount(); ++i)
            if (list->itemPath(i) == path)
                return list->visualRect(list->model()->index(i, 0, list->rootIndex())).center();
        ADD_FAILURE() << "no item " << path.toStdString();
        return {};
    }

    // A click on an item, as the player makes it.
    static void click(FileView *list, const QString &path, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list->viewport(), button, {}, itemAt(list, path));
    }

    // Press, release, then the second press that makes the double-click.
    static void doubleClick(FileView *list, const QString &path)
    {
        const QPoint at = itemAt(list, path);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // The wait for the game, confirmed as the player does once the game has
    // ended: its Ok runs the after-game clean-up.
    void expectGameWait()
    {
        p.dialogs().expectModal("FrmWaiting", [](QWidget &w) { w.findChild<QPushButton *>("Command1")->click(); });
    }

    // The mouse passing over a widget with no mouse button held.
    static void hover(QWidget *widget, QPoint at = QPoint(2, 2))
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }

    // The visible items of a menu, by name.
    static QStringList shownItems(const QMenu *menu)
    {
        QStringList shown;
        for (const QAction *a : menu->actions())
            if (a->isVisible() && !a->objectName().isEmpty())
                shown << a->objectName();
        return shown;
    }

    TestProgram p;
    FakeGameFolder game;
    QString maps;
    const QString viewer = p.scratch("bin/viewer");
    const QString pictures = p.scratch("bin/pictures");

private:
    QByteArray m_dataHome;
};
