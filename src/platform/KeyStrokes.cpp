#include "platform/KeyStrokes.h"

namespace KeyStrokes {

namespace {

// "{Sleep n}" at position i: the pause in milliseconds and the length of the
// text it takes; a length of 0 when there is none.
qsizetype pauseAt(const QByteArray &text, qsizetype i, int &ms)
{
    static const QByteArray start("{sleep ");
    if (text.mid(i, start.size()).toLower() != start)
        return 0;
    const qsizetype close = text.indexOf('}', i + start.size());
    if (close < 0)
        return 0;
    bool ok = false;
    const int seconds = text.mid(i + start.size(), close - i - start.size()).trimmed().toInt(&ok);
    if (!ok || seconds < 0 || seconds > 60)
        return 0;
    ms = seconds * 1000;
    return close - i + 1;
}

} // namespace

QList<Step> parse(const QByteArray &text)
{
    QList<Step> steps;
    for (qsizetype i = 0; i < text.size();) {
        int ms = 0;
        if (const qsizetype taken = pauseAt(text, i, ms)) {
            steps << Step{ms, 0};
            i += taken;
            continue;
        }
        steps << Step{0, text.at(i)};
        ++i;
    }
    return steps;
}

} // namespace KeyStrokes
