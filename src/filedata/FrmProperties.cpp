#include "filedata/FrmProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

FrmProperties::FrmProperties(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmProperties"));
    setWindowTitle(QStringLiteral("Map/Group Properties"));
    auto *form = new QFormLayout(this);
    tar = new QLabel(this);
    tar->setObjectName(QStringLiteral("tar"));
    cmbdoptions = new QComboBox(this);
    cmbdoptions->setObjectName(QStringLiteral("cmbdoptions"));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    form->addRow(QStringLiteral("Target File:"), tar);
    form->addRow(QStringLiteral("Duke Options:"), cmbdoptions);
    form->addRow(Command1);
    fillOptionSets();

    // A blank option set cannot be chosen.
    connect(cmbdoptions, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index <= 0 || cmbdoptions->itemText(index).trimmed() != QLatin1String("** Empty **"))
            return;
        m_ctx.msgBox(QStringLiteral("The `Duke Options` choice in the properties page is Blank...") +
                         QStringLiteral("\r\n") + QStringLiteral("             Resetting to the current Settings."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Properties Error"));
        cmbdoptions->setCurrentIndex(0);
    });
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

void FrmProperties::fillOptionSets()
{
    cmbdoptions->clear();
    cmbdoptions->addItem(QStringLiteral("Use Current Settings"));
    for (int slot = 1; slot <= 18; ++slot) {
        const QString section = QStringLiteral("SavedConfig %1").arg(slot, 2, 10, QLatin1Char('0'));
        const QString description = m_ctx.readSetting(section, QStringLiteral("Description"), QString());
        cmbdoptions->addItem(description.isEmpty() ? QStringLiteral(" ** Empty **") : description);
    }
    cmbdoptions->setCurrentIndex(0);
}
