#include "GameOptionsFixture.h"

#include "gameoptions/LevelShots.h"
#include "platform/KivError.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

namespace {

// A one-pixel GIF picture of the given colour.
QByteArray gif(QRgb colour)
{
    QByteArray bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    bytes.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    bytes.append("\x00\x00\x00", 3);
    bytes.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 16);
    return bytes;
}

const QRgb red = qRgb(200, 0, 0);
const QRgb blue = qRgb(0, 0, 200);
const QRgb green = qRgb(0, 200, 0);
const QRgb none = 0; // the placeholder: no picture

class LevelShotsTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
        QDir(p.programFolder()).mkpath(QStringLiteral("ScreenShots"));
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(p.programPath(QStringLiteral("ScreenShots/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The colour the picture area shows, none for the placeholder.
    QRgb shown()
    {
        const QPixmap picture = page().Image1->pixmap();
        return picture.isNull() ? none : picture.toImage().pixel(0, 0) | 0xff000000u;
    }
    void choose(const char *episode, const char *level)
    {
        page().leet->setText(QLatin1String(episode));
        page().lelt->setText(QLatin1String(level));
    }
};

} // namespace

TEST(LevelShotNames, NumbersBelowTenArePaddedToTwoDigits)
{
    const struct {
        const char *episode, *level;
        int n;
        const char *name;
    } cases[] = {
        {"1", "3", 0, "E01L03-0.gif"},
        {"2", "11", 0, "E02L11-0.gif"},
        {"4", "10", 9, "E04L10-9.gif"},
        {"99", "1", 5, "E99L01-5.gif"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString e = LevelShots::twoDigits(QLatin1String(c.episode));
        const QString l = LevelShots::twoDigits(QLatin1String(c.level));
        EXPECT_EQ(LevelShots::fileName(e, l, c.n), QLatin1String(c.name));
    }
    EXPECT_EQ(LevelShots::prefix(QStringLiteral("01"), QStringLiteral("03")), QStringLiteral("E01L03-"));
    EXPECT_THROW(LevelShots::twoDigits(QStringLiteral("x")), KivError);
}

TEST_F(LevelShotsTest, ThePictureOfEachLevelIsFoundInTheScreenShotsFolder)
{
    write(QStringLiteral("E01L03-0.gif"), gif(red));
    write(QStringLiteral("E01L03-4.gif"), gif(blue));
    write(QStringLiteral("E02L11-7.gif"), gif(blue));
    write(QStringLiteral("e01l05-0.GIF"), gif(green));
    write(QStringLiteral("E01L06-0.gif"), QByteArray("not a picture"));
    write(QStringLiteral("E01L06-1.gif"), gif(green));
    write(QStringLiteral("E01L07-0.gif"), QByteArray("GIF89a broken"));
    write(QStringLiteral("E99L01-0.gif"), gif(red));
    page().ssenable->setChecked(true);

    const struct {
        const char *episode, *level;
        QRgb colour;
        bool scrolls;
    } cases[] = {
        {"1", "3", red, true},    // the lowest index shows
        {"2", "11", blue, true},  // only picture 7: it shows at once
        {"1", "5", green, true},  // another letter case
        {"1", "6", green, true},  // an unreadable picture counts as missing
        {"1", "7", none, false},  // ... and alone it leaves the placeholder
        {"3", "2", none, false},  // no picture at all
        {"99", "1", none, false}, // episode 99 never shows one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.episode) + "/" + c.level);
        page().Image1->clear();
        choose(c.episode, c.level);
        EXPECT_EQ(shown(), c.colour);
        EXPECT_EQ(page().HScroll1->isEnabled(), c.scrolls);
        EXPECT_EQ(page().Frame1->title(), QStringLiteral("Screenshot For Episode ") + QLatin1String(c.episode) +
                                              QStringLiteral(" Level  ") + QLatin1String(c.level));
    }
}

TEST_F(LevelShotsTest, TheScrollBarPicksAmongTheLevelsPictures)
{
    write(QStringLiteral("E01L03-0.gif"), gif(red));
    write(QStringLiteral("E01L03-4.gif"), gif(blue));
    write(QStringLiteral("E01L03-5.gif"), QByteArray("not a picture"));
    page().ssenable->setChecked(true);
    choose("1", "3");
    ASSERT_EQ(shown(), red);
    EXPECT_EQ(page().HScroll1->minimum(), 0);
    EXPECT_EQ(page().HScroll1->maximum(), 9);
    page().HScroll1->setValue(4);
    EXPECT_EQ(shown(), blue);
    page().HScroll1->setValue(2); // no such picture: the last one stays
    EXPECT_EQ(shown(), blue);
    page().HScroll1->setValue(5); // unreadable: the same
    EXPECT_EQ(shown(), blue);
    page().HScroll1->setValue(0);
    EXPECT_EQ(shown(), red);
}

TEST_F(LevelShotsTest, SwitchingTheDisplayOffShowsThePlaceholderAndStoresAtOnce)
{
    write(QStringLiteral("E01L03-0.gif"), gif(red));
    page().ssenable->setChecked(true);
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("Display Enabled")), QStringLiteral("1"));
    choose("1", "3");
    ASSERT_EQ(shown(), red);

    page().ssenable->setChecked(false);
    EXPECT_EQ(p.stored(QStringLiteral("Duke Options"), QStringLiteral("Display Enabled")), QStringLiteral("0"));
    EXPECT_EQ(shown(), none);
    EXPECT_FALSE(page().HScroll1->isEnabled());

    // While it is off, a new level changes neither caption nor picture.
    const QString caption = page().Frame1->title();
    choose("2", "4");
    EXPECT_EQ(page().Frame1->title(), caption);
    EXPECT_EQ(shown(), none);

    // On again: the frame follows the numbers now in the boxes.
    choose("1", "3");
    page().ssenable->setChecked(true);
    EXPECT_EQ(shown(), red);
}

TEST_F(LevelShotsTest, NothingLoadsWhileTheProgramStartsUp)
{
    write(QStringLiteral("E01L03-0.gif"), gif(red));
    page().ssenable->setChecked(true);
    choose("2", "2");
    const QString caption = page().Frame1->title();
    p.ctx().state().Loading = true;
    choose("1", "3");
    EXPECT_EQ(shown(), none);
    EXPECT_EQ(page().Frame1->title(), caption);
}

TEST_F(LevelShotsTest, ARowOfTheEpisodeListShowsItsLevelFromTheFirstPicture)
{
    write(QStringLiteral("E02L10-0.gif"), gif(red));
    write(QStringLiteral("E02L10-3.gif"), gif(blue));
    page().ssenable->setChecked(true);
    choose("2", "10");
    page().HScroll1->setValue(3);
    ASSERT_EQ(shown(), blue);
    page().List1->setCurrentRow(2); // a heading: the placeholder
    EXPECT_EQ(shown(), none);
    page().List1->setCurrentRow(21); // " 10 - Spin Cycle **"
    EXPECT_EQ(page().HScroll1->value(), 0);
    EXPECT_EQ(shown(), red);
}
