#pragma once

#include <QListWidget>

// A folder list: the current folder's path, one line per folder from the
// root down, then its subfolders. The search engine's cursor over folders;
// a search moves it along the folders it visits with the subfolders it read,
// so the list itself never waits on the disk.
class SeekFolderList : public QListWidget {
    Q_OBJECT

public:
    explicit SeekFolderList(QWidget *parent = nullptr);

    QString Path() const { return m_path; }
    // Moves to a folder; throws KivError when it cannot be read. Its
    // subfolders show once a search has read them (showListing).
    void setPath(const QString &path);
    // Shows a folder and its subfolders as a search read them.
    void showListing(const QString &path, const QStringList &subfolders);
    // The folder of the highlighted line when it is not the current folder.
    QString highlighted() const;

private:
    void fill(const QStringList &subfolders);

    QString m_path;
};
