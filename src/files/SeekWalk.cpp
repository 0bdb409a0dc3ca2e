#include "files/SeekWalk.h"

#include "files/FoundList.h"
#include "files/SearchHost.h"
#include "frame/Conversions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

MessageRequest SeekWalk::listFullMessage()
{
    return messageRequest(QStringLiteral("You've filled the list box. Abandoning search..."),
                          QStringLiteral("KIV For Duke Nukem 3D"), Msg::OkOnly, Msg::NoIcon);
}

MessageRequest SeekWalk::tooManyErrorsMessage(int step, int errorNumber)
{
    return messageRequest(QStringLiteral("To Many Errors are Ocurring... Aborting"),
                          Conv::numText(step) + QLatin1Char('-') + Conv::numText(errorNumber), Msg::OkOnly,
                          Msg::Exclamation);
}

MessageRequest SeekWalk::errorsNote(int count)
{
    return messageRequest(QStringLiteral("NOTE: ") + Conv::numText(count) +
                              QStringLiteral(" Unknown Errors Occured during The Search..."),
                          QStringLiteral("Search Errors"), Msg::OkOnly, Msg::Information);
}

bool SeekWalk::countError(int &errors, int step, int errorNumber)
{
    ++errors;
    if (errors < tooManyErrors)
        return false;
    m_host.message(tooManyErrorsMessage(step, errorNumber));
    return true;
}

bool SeekWalk::DirSearch(const QString &folder, const FolderListing &listing)
{
    if (m_host.stopRequested())
        return false;
    m_host.visiting(folder, listing.subfolders);
    int errors = 0;
    for (qsizetype n = listing.subfolders.size(); n > 0; --n) {
        if (m_host.stopRequested())
            return false;
        bool abandon = false;
        const QString &subfolder = listing.subfolders.at(n - 1);
        try {
            const FolderListing inner = m_source.list(subfolder, m_pattern);
            abandon = DirSearch(subfolder, inner);
        } catch (const KivError &error) {
            // A subfolder that cannot be read is skipped.
            abandon = countError(errors, stepEnter, error.number());
        }
        if (m_host.stopRequested())
            return false;
        if (abandon)
            return true;
    }
    bool abandon = false;
    if (!listFiles(folder, listing.files, abandon) || abandon)
        return abandon;
    if (errors >= 2)
        m_host.message(errorsNote(errors));
    return false;
}

// False when the walk stopped on the way; abandon is set when the list is full.
bool SeekWalk::listFiles(const QString &folder, const QStringList &files, bool &abandon)
{
    const PathRules &rules = PathRules::host();
    for (const QString &file : files) {
        if (m_host.stopRequested())
            return false;
        if (!m_found.add(rules.join(folder, file))) {
            m_host.message(listFullMessage());
            abandon = true;
            return false;
        }
    }
    return true;
}
