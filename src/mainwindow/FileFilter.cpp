#include "mainwindow/FileFilter.h"

namespace FileFilter {

const QList<Kind> &kinds()
{
    static const QList<Kind> table = {
        {u'1',
         QStringLiteral("smap"),
         QStringLiteral("&Map Files (*.Map)"),
         {QStringLiteral("*.map;")},
         {QStringLiteral("(*.map) ; ")}},
        {u'2',
         QStringLiteral("stxt"),
         QStringLiteral("&Text Files (*.txt)"),
         {QStringLiteral("*.txt;")},
         {QStringLiteral("(*.txt) ; ")}},
        {u'3',
         QStringLiteral("spro"),
         QStringLiteral("Prop&erties (*.kmp,kgp)"),
         {QStringLiteral("*.kmp;"), QStringLiteral("*.kgp;")},
         {QStringLiteral("(*.kmp) ; "), QStringLiteral("(*.kgp) ; ")}},
        {u'4',
         QStringLiteral("sdmo"),
         QStringLiteral("&Demo Files (*.dmo)"),
         {QStringLiteral("*.dmo;")},
         {QStringLiteral("(*.dmo) ; ")}},
        {u'5',
         QStringLiteral("spcx"),
         QStringLiteral("&ScreenShots (*.pcx)"),
         {QStringLiteral("*.pcx;")},
         {QStringLiteral("(*.pcx) ; ")}},
        {u'6',
         QStringLiteral("sexe"),
         QStringLiteral("&Programs (*.exe)"),
         {QStringLiteral("*.exe;")},
         {QStringLiteral("(*.exe) ; ")}},
        {u'7',
         QStringLiteral("sgrp"),
         QStringLiteral("&Group Files (*.grp)"),
         {QStringLiteral("*.grp;")},
         {QStringLiteral("(*.grp) ; ")}},
        {u'8',
         QStringLiteral("ssav"),
         QStringLiteral("Sa&ved Games (*.sav)"),
         {QStringLiteral("*.sav;")},
         {QStringLiteral("(*.sav) ; ")}},
    };
    return table;
}

namespace {
int kindIndex(QChar c)
{
    return (c >= u'1' && c <= u'8') ? c.unicode() - u'1' : -1;
}
} // namespace

Applied DoPattern(int index, const QString &custom)
{
    Applied a;
    if (index == 0) {
        a.FilterDisplay = QStringLiteral("All files (*.*)");
        a.FilterFile = QStringLiteral("*.*;");
        a.FilePattern = QStringLiteral("*.*");
        return a;
    }
    for (QChar c : custom) {
        if (const int k = kindIndex(c); k >= 0) {
            a.FilterFile += kinds().at(k).patterns.join(QString());
            a.FilterDisplay += kinds().at(k).tips.join(QString());
        }
    }
    a.tooltip = a.FilterDisplay;
    a.FilePattern = a.FilterFile.isEmpty() ? QString() : a.FilterFile.chopped(1);
    return a;
}

QStringList nameFilters(const QString &filePattern)
{
    QStringList filters = filePattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "*.*" is every file to the program, also one without an extension.
    for (QString &f : filters)
        if (f == QLatin1String("*.*"))
            f = QStringLiteral("*");
    if (filters.isEmpty())
        filters << QStringLiteral("*");
    return filters;
}

QString digitsOf(const QList<bool> &ticked)
{
    QString digits;
    for (int i = 0; i < ticked.size() && i < kinds().size(); ++i)
        if (ticked.at(i))
            digits += kinds().at(i).digit;
    return digits;
}

QList<bool> tickedBy(const QString &custom)
{
    QList<bool> ticked(kinds().size(), false);
    for (QChar c : custom)
        if (const int k = kindIndex(c); k >= 0)
            ticked[k] = true;
    return ticked;
}

QPoint dialogPosition(int mainTop, int mainLeft, int mainHeight, int mainWidth, int windowAdjust)
{
    return QPoint(mainLeft + mainWidth - windowAdjust - 2500, mainTop + mainHeight - windowAdjust - 1900);
}

} // namespace FileFilter
