#pragma once

#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a copy, move or deletion that takes more than a
// moment: the file under way, a bar over the whole run (its bytes, or its
// items when it copies none, as a move within one file system or a
// deletion) and Cancel. It is no question: the run shows it while the work
// goes on and never waits for it. While the file layer works it is told how
// far the work is every few milliseconds, and the window's events run then,
// so the program never stalls; before it shows, no input reaches the main
// window.
class FrmCopyProgress : public QDialog, public FileOpProgress {
    Q_OBJECT

public:
    enum class Work { Copy, Move, Delete };

    FrmCopyProgress(ProgramContext &ctx, Work work);

    QLabel *Label1 = nullptr;        // the file under way
    QProgressBar *Bar = nullptr;     // over the run
    QPushButton *Command1 = nullptr; // "Cancel"

    // How long the work runs before the window shows.
    static int showAfterMs;

    bool cancelled() const { return m_cancelled; }

    bool going(const FileOpState &state) override;

protected:
    // The close box and Esc are Cancel.
    void reject() override;

private:
    void Command1_Click();
    void appear();
    QString shownFile(const FileOpState &state) const;

    ProgramContext &m_ctx;
    Work m_work;
    QElapsedTimer m_clock;
    bool m_cancelled = false;
    QString m_shownFile; // the label's text
};
