#pragma once

#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a copy or move that takes more than a moment: the
// file being copied, a bar over the bytes of the whole run, and Cancel. It is
// no question: the run shows it while the work goes on and never waits for
// it. While the file layer counts the run's bytes and then copies, it is told
// how far it is every few milliseconds, and the window's events run then, so
// the program never stalls; before it shows, no input reaches the main
// window.
class FrmCopyProgress : public QDialog, public FileOpProgress {
    Q_OBJECT

public:
    FrmCopyProgress(ProgramContext &ctx, bool moving);

    QLabel *Label1 = nullptr;        // "From: " and the file
    QProgressBar *Bar = nullptr;     // over the run's bytes
    QPushButton *Command1 = nullptr; // "Cancel"

    // How long the work runs before the window shows.
    static int showAfterMs;

    // What the run copies in all, once counted; until then the bar stays empty.
    void setBytes(qint64 bytes) { m_bytes = bytes; }
    // The next item of the run: whether its bytes count on the bar (a move
    // within one file system copies none).
    void startItem(bool counted);
    // The item is done: its bytes join those of the run so far.
    void itemDone(qint64 bytes);
    bool cancelled() const { return m_cancelled; }

    bool going(const QString &current, qint64 done, qint64 total) override;

protected:
    // The close box and Esc are Cancel.
    void reject() override;

private:
    void Command1_Click();
    void appear();

    ProgramContext &m_ctx;
    QElapsedTimer m_clock;
    qint64 m_bytes = 0;
    qint64 m_before = 0; // bytes of the items already done
    bool m_counted = true;
    bool m_cancelled = false;
    QString m_shownFile; // the label's text
};
