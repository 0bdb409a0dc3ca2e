// The weapon order frame: the list of weapons and the digit string wo.

#include "frame/OptionControls.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/SwitchStrings.h"
#include "gameoptions/WeaponOrder.h"
#include "options/FrmOptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

void FrmDukeOptions::displaywo()
{
    wol->clear();
    const WeaponOrder::Rows read = WeaponOrder::rowsFromOrder(wo->text());
    wol->addItems(read.rows);
    if (read.complete) {
        wol->setCurrentRow(0);
        return;
    }
    m_ctx.msgBox(QStringLiteral("An Error was Encountered With the Weapon Order... \r\nResetting to defaults."),
                 Msg::OkOnly, Msg::Critical, QStringLiteral("Duke Options Error"));
    defaults();
}

void FrmDukeOptions::doorder()
{
    wo->setText(WeaponOrder::orderFromRows(OptionControls::rows(wol)));
}

bool FrmDukeOptions::refuseBeforeVersion4(const QString &text)
{
    QComboBox *cvno = m_ctx.frmOptions().cvno;
    if (cvno->currentIndex() >= 4)
        return false;
    m_ctx.msgBox(text + cvno->currentText() + QLatin1Char(')'), Msg::OkOnly, Msg::Information,
                 QStringLiteral("Command Unavailable"));
    return true;
}

void FrmDukeOptions::Command13_Click()
{
    if (refuseBeforeVersion4(
            QStringLiteral("This Function is not Available with your Version of Duke Nukem... (Currently Set at ")))
        return;
    const int n = wol->currentRow();
    if (n < 1)
        return;
    QStringList rows = OptionControls::rows(wol);
    rows.swapItemsAt(n - 1, n);
    wol->clear();
    wol->addItems(rows);
    wol->setCurrentRow(n - 1);
    doorder();
}

void FrmDukeOptions::Command14_Click()
{
    if (refuseBeforeVersion4(QStringLiteral("Not Available with your Version of Duke Nukem... (Currently Set at ")))
        return;
    const int n = wol->currentRow();
    if (n < 0 || n > 8 || n + 1 >= wol->count())
        return;
    QStringList rows = OptionControls::rows(wol);
    rows.swapItemsAt(n, n + 1);
    wol->clear();
    wol->addItems(rows);
    wol->setCurrentRow(n + 1);
    doorder();
}

void FrmDukeOptions::Command8_Click()
{
    wol->clear();
    wo->setText(QLatin1String(SwitchBuilder::defaultWeaponOrder));
    displaywo();
    doorder();
}

void FrmDukeOptions::Command17_Click()
{
    m_ctx.msgBox(QStringLiteral("The weapon order specifies the order in which the weapons will cycle through\r\n"
                                "when the Previous weapon has run out of ammo. If you are using the R.P.G\r\n"
                                "and the first two entries in the order are R.P.G & ShotGun, when the R.P.G \r\n"
                                "runs out of ammo, the weapon will change to the ShotGun and from then on the\r\n"
                                "next entry in the list\r\n"
                                "\r\n"
                                "IT DOES NOT REMAP THE WEAPON YOU SELECT FROM THE KEYBOARD "),
                 Msg::OkOnly, Msg::Information, QStringLiteral("Weapon Order"));
}
