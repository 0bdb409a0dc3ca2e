#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The file list's name pattern: "*" stands for any run of characters, "?"
// for any one character, and letters match without regard to case. An empty
// pattern matches every name.
class SeekPattern {
public:
    SeekPattern() = default;
    explicit SeekPattern(const QString &text);

    // Whether the file list takes the text as a pattern: a file name never
    // holds a separator or a control character, so such a text is refused.
    static bool acceptable(const QString &text);

    const QString &text() const { return m_text; }
    bool matches(QStringView name) const;
    // The same for a name of ASCII bytes, when the pattern is ASCII too: a
    // walk tests a name before it decodes it.
    bool isAscii() const { return m_ascii; }
    bool matchesAscii(const char *name, qsizetype length) const;

private:
    QString m_text;
    QString m_folded;   // the pattern with its letters case-folded
    QString m_contains; // for "*letters*" without other wildcards: the letters
    bool m_plainContains = false;
    bool m_ascii = true;
    QByteArray m_foldedAscii; // the pattern lower-cased, when ASCII
};
