#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The start-up defaults of the main window and of buffer, set once per run
// after the folders are known and before any setting is restored.
namespace StartDefaults {

struct Values {
    bool Loading = true;
    QString viewmode = QStringLiteral("1"); // explorer mode
    QString programversion;                 // "1.55"
    QString Build;                          // "1000"
    // The screen's size in twips, which the stored window edges are tested
    // against; not bound to 16 bits.
    int ScreenResWidth = 0;
    int ScreenResHeight = 0;
    QStringList filterItems{QStringLiteral("All Files (*.*)"), QStringLiteral("List Only Custom Types")};
    int optionsPageWidth = 7695; // twips
    QString rec;
    QString sww1;
    QString sww2;
    QString sb2 = QStringLiteral("0");
    QString splitpos = QStringLiteral("2750");
    QString osv;
    QString dumpfile1;
};

// The version texts of this build: major and minor as "1.55", the build
// number as "1000".
QString versionText();
QString buildText();

// The table for a program folder, a screen (in twips) and the Windows
// version's name.
Values values(const QString &programFolder, QSize screenTwips, const QString &osv);

} // namespace StartDefaults
