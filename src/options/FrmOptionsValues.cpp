// The options page's values that every area reads (ProgramOptions).
#include "options/FrmOptions.h"

#include <QComboBox>
#include <QLineEdit>

QString FrmOptions::gameFolder() const
{
    return pd->text();
}

QString FrmOptions::gameProgram() const
{
    return pdf->text();
}

QString FrmOptions::favoritesFolder() const
{
    return TxtFavFileToUse->text();
}

QString FrmOptions::browser() const
{
    return TxtBrowser->text();
}

int FrmOptions::gameVersion() const
{
    return cvno->currentIndex();
}
