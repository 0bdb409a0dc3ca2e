#pragma once

#include <QString>
#include <ostream>

// Readable failure output for texts (and lists of them) in GoogleTest's
// messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
