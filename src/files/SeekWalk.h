#pragma once

#include "files/FolderSource.h"
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

class FoundList;
class SearchHost;

// The search engine's walk: a folder tree depth first, into the found list.
// Each visit takes the subfolders of its folder from the last to the first,
// each with its whole subtree, and then lists the folder's own matching files,
// so a folder's files come after those of all its subfolders. The host is
// told of every folder as it is visited and asked for the stop before each
// subfolder and each file. A subfolder that cannot be read counts as one
// error of its parent's visit and is skipped; a visit with two errors or more
// says so once at its end, and fifty abandon the walk; so does a full list.
class SeekWalk {
public:
    SeekWalk(FolderSource &source, FoundList &found, SearchHost &host, const SeekPattern &pattern)
        : m_source(source), m_found(found), m_host(host), m_pattern(pattern)
    {
    }

    // The step numbers that the walk's messages carry.
    static constexpr int stepEnter = 32;
    static constexpr int tooManyErrors = 50;

    // The whole walk from a folder already read; true when it was abandoned.
    bool DirSearch(const QString &folder, const FolderListing &listing);

    static MessageRequest listFullMessage();
    static MessageRequest tooManyErrorsMessage(int step, int errorNumber);
    static MessageRequest errorsNote(int count);

private:
    // Counts one error of a visit; true when it reached the limit (the
    // message has been shown and the walk is to be abandoned).
    bool countError(int &errors, int step, int errorNumber);
    bool listFiles(const QString &folder, const QStringList &files, bool &abandon);

    FolderSource &m_source;
    FoundList &m_found;
    SearchHost &m_host;
    SeekPattern m_pattern;
};
