#include "frame/WindowSettings.h"

#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "platform/Dialogs.h"
#include "platform/KivError.h"
#include "platform/SettingsStore.h"

#include <functional>
#include <limits>

namespace WindowSettings {

namespace {

namespace K = SettingsKeys;

enum class Test {
    Number,  // the text as a number, within the range; no number is a failure
    Leading, // the number the text begins with, within the range; no number is 0
    Boolean, // "True" or "False"
    ZeroOne, // exactly "0" or "1"
    Any,     // always valid
    Convert, // a Boolean; anything else is a failure
};

struct Key {
    int readStep;
    int testStep;
    const SettingKey *key; // read with its default
    Test test;
    double low;
    double high;
    const char *replacement;
    char letter; // 0: replaced without a letter
    std::function<void(Values &, const QString &)> keep;
};

bool isBooleanText(const QString &text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

bool inRange(double n, const Key &k)
{
    return n >= k.low && n <= k.high; // a NaN is out of range
}

// Whether the stored text passes its key's test. A conversion that fails
// throws KivError.
bool passes(const Key &k, const QString &text)
{
    switch (k.test) {
    case Test::Number:
        return inRange(Conv::toNumber(text), k);
    case Test::Leading:
        return inRange(Conv::leadingNumber(text), k);
    case Test::Boolean:
        return isBooleanText(text);
    case Test::ZeroOne:
        return text == QLatin1String("0") || text == QLatin1String("1");
    case Test::Convert:
        Conv::toBool(text);
        return true;
    case Test::Any:
        return true;
    }
    return true;
}

int whole(const QString &text)
{
    return Conv::roundToInt16(Conv::toNumber(text));
}

} // namespace

Result read(const SettingsStore &store, const QString &app, QSize screenTwips)
{
    const auto column = [](int i) { return [i](Values &v, const QString &t) { v.FileColumn[i] = t; }; };
    // A split of any width is kept as stored: one saved on a wider screen is
    // no corruption, and the layout brings it within the window (and any
    // number within its own bound) before it places anything. One below 1000
    // is only moved to 1000, as a drag near the edge leaves it.
    constexpr double NoLimit = std::numeric_limits<double>::infinity();
    const Key keys[] = {
        {Step::SplitBar, Step::SplitBar, &K::splitBar, Test::Number, 1000, NoLimit, "1000", 0,
         [](Values &v, const QString &t) { v.splitpos = t; }},
        {Step::PosFav, Step::PosFav, &K::posFav, Test::Number, 1000, NoLimit, "1000", 0,
         [](Values &v, const QString &t) { v.posfav = t; }},
        {Step::Top, Step::Top, &K::windowTop, Test::Leading, -60, screenTwips.height() - 500.0, "1300", 'A',
         [](Values &v, const QString &t) { v.top = Conv::leadingNumber(t); }},
        {Step::Left, Step::Left, &K::windowLeft, Test::Leading, -60, screenTwips.width() - 500.0, "1000", 'B',
         [](Values &v, const QString &t) { v.left = Conv::leadingNumber(t); }},
        {Step::Width, Step::Width, &K::windowWidth, Test::Number, 100, 50000, "6000", 'C',
         [](Values &v, const QString &t) { v.width = Conv::toNumber(t); }},
        {Step::Height, Step::Height, &K::windowHeight, Test::Number, 100, 50000, "7000", 'D',
         [](Values &v, const QString &t) { v.height = Conv::toNumber(t); }},
        {Step::FileColumn0, Step::FileColumn0, &K::fileColumn[0], Test::Number, 50, 50000, "250", 'D', column(0)},
        {Step::FileColumn1, Step::FileColumn1, &K::fileColumn[1], Test::Number, 50, 50000, "160", 'D', column(1)},
        {Step::FileColumn2, Step::FileColumn2, &K::fileColumn[2], Test::Number, 50, 50000, "610", 'D', column(2)},
        {Step::FileColumn3, Step::FileColumn3, &K::fileColumn[3], Test::Number, 50, 50000, "510", 'D', column(3)},
        {Step::FileFilterRead, Step::FileFilter, &K::fileFilter, Test::Number, 0, 1, "0", 'L',
         [](Values &v, const QString &t) { v.fileFilter = whole(t); }},
        {Step::EditRequester, Step::EditRequester, &K::editRequester, Test::Convert, 0, 0, "", 0,
         [](Values &v, const QString &t) { v.editRequester = Conv::toBool(t); }},
        {Step::ViewStatusBarRead, Step::ViewStatusBar, &K::viewStatusBar, Test::Boolean, 0, 0, "True", 'F',
         [](Values &v, const QString &t) { v.viewStatusBar = Conv::toBool(t); }},
        {Step::ShowLaunchBar, Step::ShowLaunchBar, &K::showLaunchBar, Test::Boolean, 0, 0, "True", 'M',
         [](Values &v, const QString &t) { v.showLaunchBar = Conv::toBool(t); }},
        {Step::ShowSwitchBar, Step::ShowSwitchBar, &K::showSwitchBar, Test::Boolean, 0, 0, "True", 'H',
         [](Values &v, const QString &t) { v.showSwitchBar = Conv::toBool(t); }},
        {Step::IconSpace1, Step::IconSpace1, &K::iconSpace1, Test::Number, 1, 99, "31", 'I',
         [](Values &v, const QString &t) { v.iconSpace1 = whole(t); }},
        {Step::IconSpace2, Step::IconSpace2, &K::iconSpace2, Test::Number, 1, 99, "2", 'J',
         [](Values &v, const QString &t) { v.iconSpace2 = whole(t); }},
        {Step::PassName, Step::PassName, &K::passName, Test::ZeroOne, 0, 0, "0", 'K',
         [](Values &v, const QString &t) { v.passName = t == QLatin1String("1"); }},
        {Step::DisplayToolTips, Step::DisplayToolTips, &K::displayToolTips, Test::Boolean, 0, 0, "True", 'Q',
         [](Values &v, const QString &t) { v.displayToolTips = Conv::toBool(t); }},
        {Step::PlayerName, Step::PlayerName, &K::playerName, Test::Any, 0, 0, "", 0,
         [](Values &v, const QString &t) { v.playerName = t; }},
        {Step::ShowStartupTips, Step::ShowStartupTips, &K::showStartupTips, Test::ZeroOne, 0, 0, "1", 'W',
         [](Values &v, const QString &t) { v.showStartupTips = t == QLatin1String("1") ? 1 : 0; }},
    };

    Result result;
    for (const Key &k : keys) {
        int step = k.readStep;
        try {
            const QString text = store.read(app, K::section, k.key->name, k.key->missing);
            step = k.testStep;
            if (passes(k, text)) {
                k.keep(result.values, text);
            } else {
                k.keep(result.values, QString::fromLatin1(k.replacement));
                if (k.letter)
                    result.code += QLatin1Char(k.letter);
            }
        } catch (const KivError &error) {
            result.failedStep = step;
            result.errorNumber = error.number();
            result.errorDescription = error.description();
            break;
        }
    }
    return result;
}

bool asksToReset(int step)
{
    return step >= 64 && step <= 169;
}

QString corruptionText(const QString &code)
{
    return QStringLiteral("Some Settings were Corrupt and will be set to the Defaults... Code: ") + code;
}

void reportCorruption(Dialogs &dialogs, const QString &code)
{
    if (code.isEmpty())
        return;
    MessageRequest report;
    report.text = corruptionText(code);
    report.title = QStringLiteral("Load Settings Error!");
    report.icon = Msg::Exclamation;
    dialogs.message(report);
}

bool offerReset(Dialogs &dialogs, SettingsStore &store, const QString &app, int step)
{
    MessageRequest question;
    question.title = QStringLiteral("Cannot Load. Error ") + Conv::numText(step);
    question.text = QStringLiteral("KIV has detected errors loading the Program Settings \r\n"
                                   "as Some of the Data may be Corrupt or Incorrect... \r\n"
                                   "\r\n"
                                   "Do you want to resets the Settings to the Defaults?");
    question.buttons = Msg::YesNo;
    question.icon = Msg::Exclamation;
    question.defaultButton = 2;
    if (dialogs.message(question) != Msg::Yes)
        return false;

    MessageRequest told;
    told.icon = Msg::Information;
    try {
        store.deleteSection(app, K::section);
    } catch (const KivError &error) {
        // Never claim a reset that did not happen.
        told.title = QStringLiteral("Resetting Data");
        told.icon = Msg::Exclamation;
        told.text = QStringLiteral("The stored settings could not be reset: ") + error.description() +
                    QStringLiteral("\r\nRemove the section \"Settings\" of KIV from the settings file, then start "
                                   "KIV again.");
        dialogs.message(told);
        return false;
    }
    told.title = QStringLiteral("Resetting Data");
    told.text = QStringLiteral("Bad Settings Removed... Please Reload KIV.");
    dialogs.message(told);
    return true;
}

} // namespace WindowSettings
