#pragma once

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

private:
    QString m_text;
    QString m_folded;   // the pattern with its letters case-folded
    QString m_contains; // for "*letters*" without other wildcards: the letters
    bool m_plainContains = false;
};
