#include "mainwindow/LoadMenuRules.h"

namespace LoadMenuRules {

const QStringList &selectionItems()
{
    static const QStringList items{
        // Load menu
        QStringLiteral("dn3d"), QStringLiteral("sgid"), QStringLiteral("gfid"), QStringLiteral("emap"),
        QStringLiteral("ode"), QStringLiteral("osc"), QStringLiteral("ot"), QStringLiteral("opr"),
        // context menu
        QStringLiteral("rclid"), QStringLiteral("rcvtf"), QStringLiteral("group"), QStringLiteral("rcvss"),
        QStringLiteral("mnu2viewss"), QStringLiteral("rcem"), QStringLiteral("rcpd"), QStringLiteral("sgame"),
        QStringLiteral("rcvmp"), QStringLiteral("sss"), QStringLiteral("rcrm"), QStringLiteral("rccmt"),
        QStringLiteral("rcdelm"), QStringLiteral("rcmmt")};
    return items;
}

QMap<QString, bool> visibility(const QString &kind, bool searchShown)
{
    struct Row {
        const char *kind;
        QStringList shown;
    };
    static const QList<Row> rows{
        {".MAP", {"dn3d", "emap", "rclid", "rcvmp", "mnu2viewss", "rcem"}},
        {".DMO", {"ode", "rcpd"}},
        {".GRP", {"gfid", "group", "rcvmp", "mnu2viewss"}},
        {".PCX", {"osc", "rcvss"}},
        {".TGA", {"osc", "rcvss"}},
        {".TXT", {"ot", "rcvtf"}},
        {".SAV", {"sgid", "sgame"}},
        {".KMP", {"rcvmp", "mnu2viewss"}},
        {".KGP", {"rcvmp", "mnu2viewss"}},
        {".EXE", {"mnuop"}},
        {".BAT", {"mnuop"}},
    };

    QMap<QString, bool> shown;
    for (const QString &item : selectionItems())
        shown.insert(item, false);
    // "&Open File" is never hidden: it heads the menu for every selection.
    shown.insert(QStringLiteral("mnuop"), true);
    for (const Row &row : rows)
        if (kind == QLatin1String(row.kind))
            for (const QString &item : row.shown)
                shown.insert(item, true);
    shown.insert(QStringLiteral("rcvmp"), true);
    if (searchShown)
        return shown;
    for (const char *item : {"mnuop", "sss", "opr", "rcrm", "rccmt", "rcdelm", "rcmmt"})
        shown.insert(QLatin1String(item), true);
    return shown;
}

QMap<QString, QString> popupCaptions(const QString &viewmode)
{
    if (viewmode == QLatin1String("1"))
        return {{QStringLiteral("rcrm"), QStringLiteral("Rename File(s)")},
                {QStringLiteral("rccmt"), QStringLiteral("Copy File(s) to...")},
                {QStringLiteral("rcdelm"), QStringLiteral("Delete File(s)")},
                {QStringLiteral("rcmmt"), QStringLiteral("Move File(s) to...")}};
    if (viewmode == QLatin1String("2"))
        return {{QStringLiteral("rcrm"), QStringLiteral("Rename Entry")},
                {QStringLiteral("rccmt"), QStringLiteral("Copy Entry to...")},
                {QStringLiteral("rcdelm"), QStringLiteral("Delete Entry")},
                {QStringLiteral("rcmmt"), QStringLiteral("Move Entry to...")}};
    return {};
}

} // namespace LoadMenuRules
