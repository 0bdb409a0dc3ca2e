#include "mainwindow/FrmIconSpacing.h"

#include "mainwindow/FrmMain.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

FrmIconSpacing::FrmIconSpacing(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmIconSpacing"));
    setWindowTitle(QStringLiteral("Icon Spacing"));
    auto *form = new QFormLayout(this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown2 = new QSpinBox(this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    for (QSpinBox *spin : {UpDown1, UpDown2})
        spin->setRange(0, 99);
    form->addRow(QStringLiteral("Main Toolbar"), UpDown1);
    form->addRow(QString(), Text1);
    form->addRow(QStringLiteral("Small Toolbar"), UpDown2);
    form->addRow(QString(), Text2);

    // A change, also by code, shows the value and lays out the toolbars.
    auto react = [this](QLineEdit *box, int value) {
        box->setText(QString::number(value));
        if (!m_ctx.frmMain().Loading)
            m_ctx.frmMain().ArrangeToolbars();
    };
    connect(UpDown1, &QSpinBox::valueChanged, this, [this, react](int v) { react(Text1, v); });
    connect(UpDown2, &QSpinBox::valueChanged, this, [this, react](int v) { react(Text2, v); });
}
