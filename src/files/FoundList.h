#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The search engine's found list: one row per found file, kept in ascending
// order without regard to case, a new row after the rows equal to it. It
// holds at most 32,767 rows (the engine counts in 16 bits).
class FoundList {
public:
    static constexpr int capacity = 32767;

    // The two rows of a walk that found nothing, the first above the second.
    static QString noMatchRow() { return QStringLiteral("              No Matching Files Found."); }
    static QString checkRow() { return QStringLiteral(" Check the Drive & Search String is correct."); }

    // False when the list is full; the row is not added then.
    bool add(const QString &row);
    // Puts the rows added since the last sort in their places. The walk sorts
    // at its end, on its own thread, so that reading the rows on the window's
    // thread costs nothing.
    void sort();
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The rows: in the list's order up to the last sort, then as added.
    const QStringList &rows() const { return m_rows; }
    void clear();

    // The list's order: ascending, letters compared without regard to case.
    static bool before(const QString &a, const QString &b);
    // The places of texts in the list's order (texts[order[0]] first), equal
    // texts in their given order; the first `sorted` texts are in order already.
    static std::vector<qsizetype> order(const QStringList &texts, qsizetype sorted = 0);

private:
    // Rows are gathered in the walk's order and put in their places by sort():
    // a stable sort gives each row the place its insertion would have.
    QStringList m_rows;
    qsizetype m_sorted = 0;
};
