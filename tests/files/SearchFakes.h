#pragma once

#include "files/FolderSource.h"
#include "files/SearchHost.h"
#include "mainwindow/MainWindowFixture.h" // PrintTo of a text
#include "platform/KivError.h"

#include <QHash>
#include <QListWidget>
#include <QSemaphore>
#include <QStringList>
#include <atomic>
#include <functional>
#include <ostream>

// Readable lists of texts in the failure output of these tests.
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << "{\n";
    for (const QString &text : texts)
        *out << "  \"" << text.toStdString() << "\"\n";
    *out << "}";
}

// Folders of a test's own: each folder's subfolders and files, or the error
// number reading it fails with.
class FakeFolders : public FolderSource {
public:
    QHash<QString, FolderListing> folders;
    QHash<QString, int> failing;

    FakeFolders &folder(const QString &path, const QStringList &subfolders, const QStringList &files)
    {
        folders.insert(path, {subfolders, files});
        return *this;
    }
    FolderListing list(const QString &folder, const SeekPattern &pattern) override
    {
        if (failing.contains(folder))
            throw KivError(failing.value(folder), folder);
        FolderListing listing = folders.value(folder);
        QStringList matching;
        for (const QString &file : listing.files)
            if (pattern.matches(file))
                matching << file;
        listing.files = matching;
        return listing;
    }
};

// The texts of a list's rows, first to last.
inline QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Another source's folders, except that the walk waits in the listing of one
// folder until the test lets it go on: the window's thread acts meanwhile.
class PausingFolders : public FolderSource {
public:
    PausingFolders(FolderSource &inner, QString pauseAt) : m_inner(inner), m_pauseAt(std::move(pauseAt)) {}
    std::atomic<bool> paused{false};
    QSemaphore resume;

    FolderListing list(const QString &folder, const SeekPattern &pattern) override
    {
        if (folder == m_pauseAt) {
            paused = true;
            resume.acquire();
        }
        return m_inner.list(folder, pattern);
    }

private:
    FolderSource &m_inner;
    QString m_pauseAt;
};

// Hands a walk's listings to a source the test keeps.
class ForwardFolders : public FolderSource {
public:
    explicit ForwardFolders(FolderSource &to) : m_to(to) {}
    FolderListing list(const QString &folder, const SeekPattern &pattern) override
    {
        return m_to.list(folder, pattern);
    }

private:
    FolderSource &m_to;
};

// Records what a walk or a filter tells its window; stops when told to.
class RecordingHost : public SearchHost {
public:
    QStringList visited;
    QStringList messages; // "title|text"
    bool stop = false;
    // Asked at each stop test; may set stop.
    std::function<void(RecordingHost &)> onStopTest;

    bool stopRequested() override
    {
        if (onStopTest)
            onStopTest(*this);
        return stop;
    }
    void visiting(const QString &folder, const QStringList &) override { visited << folder; }
    Msg::Answer message(const MessageRequest &request) override
    {
        messages << request.title + QLatin1Char('|') + request.text;
        return Msg::Ok;
    }
};
