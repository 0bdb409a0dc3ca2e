#include "launcher/CompanionLines.h"

namespace CompanionLines {

namespace {

const QLatin1Char blank(' ');

bool holdsMoreThanBlanks(const QString &text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

QString setupLine(const SetupInputs &in)
{
    const QString setup = QStringLiteral("Setup.exe");
    if (in.kind == QLatin1String(".MAP"))
        return setup + in.cmd + blank + in.map + in.sww1 + in.rec;
    if (in.kind == QLatin1String(".GRP"))
        return setup + in.sww1 + in.rec + QStringLiteral(" /g") + in.groupName.trimmed();
    return setup + blank + in.sww1 + blank + in.rec;
}

QString editorLine(const EditorInputs &in)
{
    QString line = in.editor + blank;
    if (holdsMoreThanBlanks(in.before))
        line += in.before + blank;
    line += in.map;
    if (holdsMoreThanBlanks(in.after))
        line += blank + in.after;
    return line;
}

QString viewerLine(const QString &viewer, const QString &file)
{
    return viewer + QStringLiteral(" \"") + file + QLatin1Char('"');
}

} // namespace CompanionLines
