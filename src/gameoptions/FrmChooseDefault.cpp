#include "gameoptions/FrmChooseDefault.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmChooseDefault::FrmChooseDefault(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FrmChooseDefault"));
    setWindowTitle(QStringLiteral("Choose Config Default"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    Option1 = new QRadioButton(QStringLiteral("Use DUKE3D.CFG File."), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Choose During Loading."), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Label1 = new QLabel(QStringLiteral("(For Multiple Config Files Only)."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addWidget(Label1);
    layout->addWidget(Command1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Command1, &QPushButton::clicked, this, &FrmChooseDefault::Command1_Click);
}

void FrmChooseDefault::Command1_Click()
{
    m_confirmed = true;
    hide();
}

void FrmChooseDefault::activated()
{
    m_confirmed = false;
    Option1->setChecked(true);
}
