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
// start-up and before every dependant copy, so no game file stays displaced
// without the player being asked.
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
        Unreadable  // the log could not be read; it is kept aside
    };
    // Offers the log when there is one, centred on the main window.
    static Outcome offer(ProgramContext &ctx);

    // Fills the dialog from the log. A log that cannot be read is told, kept
    // aside (never deleted) and false is returned.
    bool SubDoList();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void unreadable(int step, const QString &played);

    ProgramContext &m_ctx;
    QString m_logPath;
    Outcome m_outcome = Unanswered;
};
