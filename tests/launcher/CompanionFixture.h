#pragma once

// The main window over a DOS game: DUKE3D.EXE, SETUP.EXE and the map editor
// BUILD.EXE are real DOS programs (the recording starter starts nothing),
// and the maps lie in the game folder's MAPS, so DOS reaches them as
// C:\MAPS\....

#include "launcher/FrmLSHistory.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QLineEdit>

class CompanionFixture : public MainWindowFixture {
public:
    using MainWindowFixture::game;
    using MainWindowFixture::main;
    using MainWindowFixture::options;
    using MainWindowFixture::p;

protected:
    CompanionFixture()
    {
        game.withDosProgram("DUKE3D.EXE").withDosProgram("SETUP.EXE").withDosProgram("BUILD.EXE");
        for (const char *name : {"E1L1.MAP", "e1l2.map", "DEMO1.DMO", "my level.map", "ADDON.GRP"})
            touch(dosMap(QLatin1String(name)), "a file");
        touch(dosMap("E1L1.KMP"), props(0));
        p.store("Program Options", "Maps Dir", dosMap(QString()));
        p.store("Program Options", "Editor Full", game.file("BUILD.EXE"));
        p.store("Program Options", "Shell Setup", "0");
        p.store("Program Options", "Editor Shell Program", "0");
    }

    // The window as a returning player starts it, showing MAPS.
    void open()
    {
        main().load();
        main().show();
        main().activated();
        waitForItems(main().ListView1, 6);
    }

    QString dosMap(const QString &name) const { return game.file("MAPS/" + name); }

    // E1L1.MAP's property file with its load count.
    static QByteArray props(int times)
    {
        return "!! KIV DATA FILE V1.55 - DO NOT EDIT OR SAVE !!\r\nTimes Loaded = " + QByteArray::number(times) +
               "\r\nLast Loaded = Never\r\nDuke Options = 0\r\nSingle Player = 0\r\nDuke Match = 0\r\n"
               "Cooperative = 0\r\nRating = 1\r\nDesign = 0\r\nDifficultness = 0\r\nMap Size = 0\r\n"
               "Description = \r\n\r\n###End Description\r\nDependants = 0\r\n<< END OF FILE >>\r\n";
    }

    QStringList history() { return p.ctx().frmLSHistory().rows(); }

    // A box of the options page set as the player sets it, without its notices.
    void tick(QCheckBox *box, bool on = true)
    {
        p.ctx().state().Loading = true;
        box->setChecked(on);
        p.ctx().state().Loading = false;
    }

    static QString editPrompt()
    {
        return QStringLiteral("The New Launch String will Load Immediately...\r\n\r\n"
                              "NOTE: It is not Recommended to Change the File that is about to Load.");
    }
};
