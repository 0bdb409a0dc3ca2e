#include "mainwindow/ToolbarTips.h"

namespace ToolbarTips {

QString firstTip(const QString &button)
{
    static const QList<QPair<QString, QString>> tips{
        {QStringLiteral("Image0"), QStringLiteral("Perform a Search")},
        {QStringLiteral("Image2"), QStringLiteral("View File in Text Viewer")},
        {QStringLiteral("Image10"), QStringLiteral("Change Color Settings")},
        {QStringLiteral("image11"), QStringLiteral("Launch String History")},
        {QStringLiteral("sw9"), QStringLiteral("Add/Create a Favorite Entry")},
        {QStringLiteral("sw11"), QStringLiteral("Load Map Editor")},
    };
    for (const auto &[name, tip] : tips)
        if (name == button)
            return tip;
    return QString();
}

QString hoverTip(const CommandTable::Button &button, bool tipsOn, const QString &selectedFile)
{
    if (button.name == QLatin1String("Image5"))
        return button.tooltip;
    if (button.name == QLatin1String("Image4")) {
        static const QList<QPair<QString, QString>> byEnding{
            {QStringLiteral(".map"), QStringLiteral("Load Map")},
            {QStringLiteral(".dmo"), QStringLiteral("Load Demo")},
            {QStringLiteral(".exe"), QStringLiteral("Load Program")},
            {QStringLiteral(".xxx"), QStringLiteral("Load Duke Nukem")},
        };
        const QString ending = selectedFile.right(4);
        for (const auto &[end, tip] : byEnding)
            if (ending == end)
                return tip;
    }
    return tipsOn ? button.tooltip : QString();
}

} // namespace ToolbarTips
