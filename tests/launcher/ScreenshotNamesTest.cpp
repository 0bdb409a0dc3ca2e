// The names screenshots move under: the automatic counter and the refusal
// of a name typed for one.

#include "launcher/ScreenshotNames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(ScreenshotNames, AutomaticNamesPadTheNumberToThreeDigitsAtLeast)
{
    const struct {
        int n;
        const char *kind;
        const char *name;
    } cases[] = {{0, ".PCX", "Duke0000.pcx"},  {7, ".pcx", "Duke0007.pcx"},   {10, ".TGA", "Duke0010.tga"},
                 {99, ".tga", "Duke0099.tga"}, {123, ".PCX", "Duke0123.pcx"}, {1234, ".TGA", "Duke01234.tga"}};
    for (const auto &c : cases)
        EXPECT_EQ(ScreenshotNames::autoName(c.n, QString::fromLatin1(c.kind)).toStdString(), c.name) << c.n;
}

// The destination's names as a case-blind lookup would find them.
std::function<bool(const QString &)> holding(const QStringList &names)
{
    QSet<QString> lower;
    for (const QString &name : names)
        lower.insert(name.toLower());
    return [lower](const QString &name) { return lower.contains(name.toLower()); };
}

// The callers' loop: one number more for each row, past every taken name.
QStringList namesFor(const QStringList &kinds, const std::function<bool(const QString &)> &taken)
{
    QStringList names;
    int n = -1;
    for (const QString &kind : kinds) {
        ++n;
        names << ScreenshotNames::nextFree(n, kind, taken);
    }
    return names;
}

TEST(ScreenshotNames, TheCounterRunsAcrossRowsPastNamesTakenInAnyCase)
{
    EXPECT_EQ(namesFor({".pcx", ".tga"}, holding({"DUKE0000.PCX", "DUKE0001.PCX", "DUKE0002.PCX", "DUKE0003.PCX"})),
              (QStringList{"Duke0004.pcx", "Duke0005.tga"}));
    EXPECT_EQ(namesFor({".pcx", ".tga"}, holding({"Duke0000.pcx", "Duke0001.pcx"})),
              (QStringList{"Duke0002.pcx", "Duke0003.tga"}));
    // A .tga of a number does not block the .pcx of it, but the number is
    // used up by the row that took it.
    EXPECT_EQ(namesFor({".pcx", ".pcx", ".tga"}, holding({"duke0000.tga", "Duke0001.PCX"})),
              (QStringList{"Duke0000.pcx", "Duke0002.pcx", "Duke0003.tga"}));
    EXPECT_EQ(namesFor({".pcx"}, holding({})), QStringList{"Duke0000.pcx"});
}

TEST(ScreenshotNames, TypedNamesThatCannotNameAFileAreRefused)
{
    for (const char *refused : {".", "..", "a/b", "a\\b", "shot?", "*.pcx", "a|b", "<x>", "50%", "a#b", "wow!", "a&b",
                                "$x", "line\nbreak", "tab\tname"})
        EXPECT_FALSE(ScreenshotNames::refusal(QString::fromLatin1(refused)).isEmpty()) << refused;
    for (const char *taken : {"mymap", "shot one.pcx", "...", ".hidden.pcx", "Duke0001.PCX"})
        EXPECT_TRUE(ScreenshotNames::refusal(QString::fromLatin1(taken)).isEmpty()) << taken;
}

} // namespace
