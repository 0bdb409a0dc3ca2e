#include "files/CopyMoveRules.h"

#include "frame/Conversions.h"
#include "platform/PathRules.h"

namespace CopyMoveRules {

namespace {

const PathRules &rules()
{
    return PathRules::host();
}

bool inside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(rules().join(folder, QString()));
}

QString verb(Mode mode)
{
    return mode == Mode::Copy ? QStringLiteral("copy") : QStringLiteral("move");
}

QString errorTitle(Mode mode)
{
    return mode == Mode::Copy ? QStringLiteral("Copy Error") : QStringLiteral("Move Error");
}

} // namespace

std::optional<Mode> modeOf(const QString &word, bool anyCase)
{
    const Qt::CaseSensitivity cs = anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (word.compare(QLatin1String("Copy"), cs) == 0)
        return Mode::Copy;
    if (word.compare(QLatin1String("Move"), cs) == 0)
        return Mode::Move;
    return std::nullopt;
}

QString filesPickerTitle()
{
    return QStringLiteral("Copy/Move File(s) to...");
}

QString folderPickerTitle(const QString &modeWord, const QString &folder)
{
    return modeWord + QStringLiteral(" the Folder   ") + folder + QStringLiteral("   to:");
}

QString favFolderLabel()
{
    return QStringLiteral("Select Destination Folder...");
}

bool folderSourceRefused(const QString &path, bool mountPoint)
{
    return path.isEmpty() || rules().isRoot(path) || mountPoint;
}

MessageRequest driveMessage()
{
    return messageRequest(QStringLiteral("You Cannot Move or Copy a Drive..."), QStringLiteral("File Error"),
                          Msg::OkOnly, Msg::Exclamation);
}

ItemPlan plan(Mode mode, const Facts &facts)
{
    ItemPlan plan;
    const QString name = rules().fileName(facts.source);
    plan.target = rules().join(facts.destination, name);
    if (facts.sourceIsFolder && inside(facts.canonicalDestination, facts.canonicalSource)) {
        plan.verdict = Verdict::IntoItself;
        plan.message = messageRequest(QStringLiteral("Cannot %1 the folder %2 into itself or into one of its own "
                                                     "folders.")
                                          .arg(verb(mode), facts.source),
                                      errorTitle(mode), Msg::OkOnly, Msg::Exclamation);
    } else if (rules().join(facts.canonicalDestination, name) == facts.canonicalSource) {
        plan.verdict = Verdict::SamePlace;
        plan.message = messageRequest(QStringLiteral("%1 is in %2 already. Choose another folder to %3 it to.")
                                          .arg(facts.source, facts.destination, verb(mode)),
                                      errorTitle(mode), Msg::OkOnly, Msg::Exclamation);
    } else if (facts.targetPresent && facts.targetIsFolder) {
        plan.verdict = Verdict::AskReplace;
        plan.message = messageRequest(QStringLiteral("The folder %1 already exists.\r\n\r\nReplace it, and "
                                                     "everything in it, with %2?")
                                          .arg(plan.target, facts.source),
                                      QStringLiteral("Confirm Folder Replace"), Msg::YesNo, Msg::Question, 2);
    } else if (facts.targetPresent) {
        plan.verdict = Verdict::AskReplace;
        plan.message = messageRequest(QStringLiteral("%1 already exists.\r\n\r\nDo you want to replace it with %2?")
                                          .arg(plan.target, facts.source),
                                      QStringLiteral("Confirm File Replace"), Msg::YesNo, Msg::Question);
    }
    return plan;
}

MessageRequest failedMessage(Mode mode, const QString &message, int errorNumber)
{
    return messageRequest(message, errorTitle(mode) + QLatin1Char(' ') + Conv::numText(errorNumber), Msg::OkOnly,
                          Msg::Exclamation);
}

QString newFolderName(const QStringList &taken)
{
    auto isTaken = [&taken](const QString &name) { return taken.contains(name, Qt::CaseInsensitive); };
    QString name = QStringLiteral("New Folder");
    for (int n = 2; isTaken(name); ++n)
        name = QStringLiteral("New Folder (%1)").arg(n);
    return name;
}

} // namespace CopyMoveRules
