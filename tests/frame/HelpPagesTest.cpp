#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The help pages as they ship, from the source tree's data folder.
QString helpFolder()
{
    return QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().filePath(QStringLiteral("../../data/Help"));
}

QString pageText(const QString &name)
{
    QFile f(QDir(helpFolder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The pages the program opens by name.
const QStringList pages = {"index.htm",       "Contents.htm",        "Trouble.htm", "tips and Tricks.htm",
                           "Dukeoptions.htm", "Program options.htm", "Sound.htm",   "License.htm",
                           "updatedfav.htm",  "properties.htm"};

struct Link {
    QString page;
    QString fragment;
};

QList<Link> localLinks(const QString &text)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QList<Link> links;
    for (auto it = href.globalMatch(text); it.hasNext();) {
        const QUrl url(it.next().captured(1));
        if (url.scheme().isEmpty())
            links.append({url.path(), url.fragment()});
    }
    return links;
}

TEST(HelpPages, EveryPageTheProgramOpensShips)
{
    for (const QString &page : pages) {
        const QString text = pageText(page);
        EXPECT_FALSE(text.isEmpty()) << page.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << page.toStdString();
    }
}

TEST(HelpPages, EveryLocalLinkReachesAPageAndItsSection)
{
    for (const QString &page : pages) {
        for (const Link &link : localLinks(pageText(page))) {
            const QString target = link.page.isEmpty() ? page : link.page;
            // Exact names: the folder is case-sensitive on this system.
            EXPECT_TRUE(QFileInfo::exists(QDir(helpFolder()).filePath(target)))
                << page.toStdString() << " links to " << target.toStdString();
            if (!link.fragment.isEmpty()) {
                EXPECT_TRUE(pageText(target).contains(QStringLiteral("id=\"%1\"").arg(link.fragment)))
                    << page.toStdString() << " links to " << target.toStdString() << "#" << link.fragment.toStdString();
            }
        }
    }
}

TEST(HelpPages, TheIndexAndContentsReachEveryPageAndEveryPageLeadsBack)
{
    for (const QString &start : {QStringLiteral("index.htm"), QStringLiteral("Contents.htm")}) {
        QStringList reached;
        for (const Link &link : localLinks(pageText(start)))
            reached << link.page;
        for (const QString &page : pages)
            if (page != start) {
                EXPECT_TRUE(reached.contains(page)) << start.toStdString() << " misses " << page.toStdString();
            }
    }
    for (const QString &page : pages) {
        if (page == QLatin1String("index.htm"))
            continue;
        bool home = false;
        for (const Link &link : localLinks(pageText(page)))
            home = home || link.page == QLatin1String("index.htm");
        EXPECT_TRUE(home) << page.toStdString();
    }
}

} // namespace
