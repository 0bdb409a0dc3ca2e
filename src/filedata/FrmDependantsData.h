#pragma once

#include "filedata/DependantLog.h"
#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The dependant log dialog: a dependant log that an earlier run left (the
// program ended right after the launch, or it or the computer failed during
// the game or the copy) shows what the copy did, and offers to take the
// copies out and put the backed-up game files back. It is offered at
// start-up and before every launch that uses the game folder, so no game
// runs on another map's files without the player being asked.
class FrmDependantsData : public QDialog {
    Q_OBJECT

public:
    explicit FrmDependantsData(ProgramContext &ctx);

    QLabel *Label1 = nullptr; // the explanation
    QLabel *Label2 = nullptr; // "Dependant Files from Game:"
    QListWidget *List1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command3 = nullptr; // "&View Data"
    QPushButton *Command1 = nullptr; // "&Yes"
    QPushButton *Command2 = nullptr; // "&No"

    // The log as read: LstBackups and lstCopied.
    DependantLog log;

    enum Outcome {
        NoLog,      // there was no log
        Restored,   // Yes put everything back
        Discarded,  // No: the log is gone, the files stay
        Unanswered, // closed without an answer, or something could not be put back: the log stays
        Unreadable, // the log could not be read; it is kept aside
        Answered    // not offered: the player answered it in this run, and it stands as that left it
    };
    // The look every launch that uses the game folder takes before it
    // touches anything: the log is offered when there is one, unless the
    // player answered it already in this run (at start-up or an earlier
    // launch) and it is as that answer left it. Closed without an answer, it
    // is offered again at the next launch.
    static Outcome offerBeforeLaunch(ProgramContext &ctx);
    // The start-up's look, half a second after the main window shows: only
    // when no launch looked first, since its game may be running by then on
    // what the log names.
    static Outcome offerAtStartUp(ProgramContext &ctx);

    // Fills the dialog from the log. A log that cannot be read is told, kept
    // aside (never deleted) and false is returned.
    bool SubDoList();

private:
    // Offers the log when there is one, centred on the main window.
    static Outcome offer(ProgramContext &ctx);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void unreadable(int step, const QString &played);

    ProgramContext &m_ctx;
    QString m_logPath;
    Outcome m_outcome = Unanswered;
    bool m_answered = false; // Yes or No was clicked
};
