#include "mainwindow/ToolbarLayout.h"

#include "frame/Buffer.h"

namespace ToolbarLayout {

int mainButtonOf(QChar code)
{
    const char16_t c = code.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c == u'A')
        return 10;
    if (c == u'B')
        return 11;
    return -1;
}

int smallButtonOf(QChar code)
{
    const char16_t c = code.unicode();
    if (c >= u'1' && c <= u'9')
        return c - u'1';
    if (c == u'0')
        return 9;
    if (c == u'A')
        return 10;
    return -1;
}

Result arrange(const Inputs &in)
{
    Result r;
    if (in.tmp5 == ModeWord::DEF) {
        r.skipped = true;
        return r;
    }
    if (in.mainShown) {
        for (QChar code : in.tbo)
            if (const int b = mainButtonOf(code); b >= 0)
                r.mainVisible[b] = true;
    }
    r.separatorShown = in.mainShown;
    r.windowAdjust = 300;
    int x = -150;
    for (QChar code : in.tbo) {
        if (const int b = mainButtonOf(code); b >= 0)
            r.mainPos[b] = QPoint(x + 200, 50);
        x += mainStep(in.mainSpacing);
    }
    if (in.smallShown) {
        for (QChar code : in.sbo)
            if (const int b = smallButtonOf(code); b >= 0)
                r.smallVisible[b] = true;
    }
    if (!in.mainShown)
        r.windowAdjust = 900;
    x = 80;
    for (QChar code : in.sbo) {
        if (const int b = smallButtonOf(code); b >= 0)
            r.smallPos[b] = QPoint(x, 1000 - r.windowAdjust);
        x += smallStep(in.smallSpacing);
    }
    return r;
}

Frame frameAt(QPoint p)
{
    const int l = p.x();
    const int t = p.y();
    return Frame{QLine(l, t, l + 520, t), QLine(l, t, l, t + 520), QLine(l + 520, t, l + 520, t + 520),
                 QLine(l, t + 520, l + 520, t + 520)};
}

std::array<std::optional<Frame>, mainButtons> staticFrames(FrameMode mode, const std::array<bool, mainButtons> &visible,
                                                           const std::array<QPoint, mainButtons> &positions)
{
    std::array<std::optional<Frame>, mainButtons> frames{};
    if (mode != FrameMode::All)
        return frames;
    for (int i = 0; i < mainButtons; ++i)
        if (visible[i])
            frames[i] = frameAt(positions[i]);
    return frames;
}

std::optional<Frame> hoverFrame(FrameMode mode, const QString &hl, const std::array<QPoint, mainButtons> &positions)
{
    if (mode != FrameMode::Hover)
        return std::nullopt;
    bool ok = false;
    const int b = hl.toInt(&ok);
    if (!ok || b < 0 || b >= mainButtons)
        return std::nullopt;
    return frameAt(positions[b]);
}

} // namespace ToolbarLayout
