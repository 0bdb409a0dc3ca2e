#include "frame/FrmBugReport.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmBugReport::FrmBugReport(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBugReport"));
    setWindowTitle(QStringLiteral("Create Crash Report"));
    auto *layout = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    ChkIncludeStatus = new QCheckBox(QStringLiteral("Include &Program Status Information."), this);
    ChkIncludeStatus->setChecked(true);
    Command3 = new QPushButton(QStringLiteral("&Report >"), this);
    Command2 = new QPushButton(QStringLiteral("&Privacy"), this);
    Command4 = new QPushButton(QStringLiteral("Cancel"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, ChkIncludeStatus, Command3, Command2, Command4})
        layout->addWidget(w);
}

void FrmBugReport::activated()
{
    Q_UNUSED(m_ctx);
}

void FrmBugReport::subclipboard() {}
