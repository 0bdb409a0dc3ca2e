#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The fault report preview: shows the report text, copies it and opens the
// maker's bug-report page. The program itself sends nothing.
class FrmBugReport : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmBugReport(ProgramContext &ctx);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QCheckBox *ChkIncludeStatus = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

    void activated() override;
    // Shows a newly built report text.
    void setReportText(const QString &text);
    // Puts the whole preview text on the clipboard as plain text.
    void subclipboard();
    // The preview text exactly as built, with its CR LF line ends (a line
    // feed inside a value stays as it is).
    QString reportText() const;
    // The file in the program folder that keeps the copied report after the
    // program ends, when the desktop's clipboard would lose it.
    QString reportFile() const;

    static QString privacyText();

public slots:
    // Esc is the Cancel button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void reportClicked();
    void cancelClicked();
    void clearStatus();
    void keepReportInAFile();

    ProgramContext &m_ctx;
    QString m_report;
};
