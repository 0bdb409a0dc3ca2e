#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The fault report preview.
class FrmBugReport : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmBugReport(ProgramContext &ctx);

    QPlainTextEdit *Text1 = nullptr;
    QCheckBox *ChkIncludeStatus = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    void activated() override;
    void subclipboard();

private:
    ProgramContext &m_ctx;
};
