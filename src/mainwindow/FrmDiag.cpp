#include "mainwindow/FrmDiag.h"

#include "frame/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmDiag::FrmDiag(ProgramContext &)
{
    setObjectName(QStringLiteral("FrmDiag"));
    setWindowTitle(QStringLiteral(" Attention"));
    // No close box: one of the buttons closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dsa = new QCheckBox(QStringLiteral("Don`t show this again"), this);
    dsa->setObjectName(QStringLiteral("dsa"));
    command1 = new QPushButton(QStringLiteral("&Ok"), this);
    command1->setObjectName(QStringLiteral("command1"));
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->hide();
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();
    result = new QLineEdit(QStringLiteral("Text1"), this);
    result->setObjectName(QStringLiteral("result"));
    result->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(dsa);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command1);
    buttons->addWidget(cancel);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    command1->setDefault(true);
    command1->setAutoDefault(true);
    connect(command1, &QPushButton::clicked, this, [this] { closeWith(QStringLiteral("1")); });
    connect(Command2, &QPushButton::clicked, this, [this] { closeWith(QStringLiteral("2")); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeWith(QStringLiteral("cancel")); });
}

void FrmDiag::setMessage(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Label1->setText(shown);
}

void FrmDiag::placeBelowMessage()
{
    // The layout keeps the message, the check box and the button apart and in
    // view whatever the message's length.
    adjustSize();
}

void FrmDiag::reject()
{
    // Esc is no way out: the notice has no close box, only its buttons.
}

void FrmDiag::closeWith(const QString &word)
{
    result->setText(word);
    hide();
}
