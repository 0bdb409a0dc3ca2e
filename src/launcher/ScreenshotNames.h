#pragma once

#include <QString>
#include <functional>

// The names new screenshots are moved under.
namespace ScreenshotNames {

// The automatic name for number n and a screenshot's kind (".PCX" or
// ".TGA", any case): "Duke0", n zero-padded to three digits at least, and the
// kind in lower case (7 gives Duke0007.pcx, 1234 Duke01234.tga).
QString autoName(int n, const QString &kind);

// The first automatic name from number n on that taken() does not report,
// n left at the number it took. The callers' counter runs across the rows
// of one move, so the next row starts at n + 1.
QString nextFree(int &n, const QString &kind, const std::function<bool(const QString &)> &taken);

// Why a name typed for a screenshot cannot be used, or an empty text when it
// can: it holds one of ! ? # $ & % * | \ / < > or a control character, or it
// is "." or "..".
QString refusal(const QString &name);

} // namespace ScreenshotNames
