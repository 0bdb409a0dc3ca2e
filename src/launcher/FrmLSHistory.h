#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The launch-string history: one row per program start of this run, the
// date and time, four blanks and the launch string. It lives for the run;
// closing it only hides it.
class FrmLSHistory : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmLSHistory(ProgramContext &ctx);

    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr; // "&Close"
    QPushButton *Command2 = nullptr; // "Clea&r"
    QPushButton *Command3 = nullptr; // "&Export"

    // The row that stands alone in an empty history; it is not a history row.
    static QString placeholder() { return QStringLiteral(" Launch String History Empty"); }

    // Appends a row for the launch string ls as it is now.
    void addtolist();
    // The rows, first to last.
    QStringList rows() const;

    void activated() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void clearRows();
    void exportRows();

    ProgramContext &m_ctx;
};
