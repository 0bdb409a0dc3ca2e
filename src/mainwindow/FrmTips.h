#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>
#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day. It reads the tips file once, when it is made, and
// stays loaded for the whole run.
class FrmTips : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmTips(ProgramContext &ctx);

    QLabel *Picture1 = nullptr;   // the white panel
    QLabel *Label1 = nullptr;     // "Did you know..."
    QLabel *lblTipText = nullptr; // the tip
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdNextTip = nullptr;
    QCheckBox *chkLoadTipsAtStartup = nullptr;
    QLabel *Picture2 = nullptr; // the first run's picture, never shown itself

    // Reads every line of the file as a tip and shows one at random; false
    // for an empty path or a file that is not there (a hidden one counts as
    // missing) or cannot be read.
    bool LoadTips(const QString &path);
    void DisplayCurrentTip();
    void activated() override;

    const QStringList &tips() const { return m_tips; }

    // The tips file of the program folder.
    static QString tipsFileName() { return QStringLiteral("Data/TIPOFDAY.TXT"); }
    // What the panel shows when the file is missing, and on the first run.
    static QString missingText(const QString &path);
    static QString firstRunText();

private:
    void ShowRandomTip();
    void startupBoxClicked(bool ticked);

    ProgramContext &m_ctx;
    QStringList m_tips;
    int m_current = 0; // 1 to the number of tips once one is shown
    QRandomGenerator m_random;
};
