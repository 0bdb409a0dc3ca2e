#pragma once

#include "mainwindow/FolderView.h"
#include <QHash>
#include <QStringList>

#include <QTreeView>
#include <optional>
#include <vector>

class QFileSystemModel;
class FileListModel;

// A file list over the file system in report style (name, size, type,
// modified), several items selectable, hidden items shown. It fills in the
// background (the file-system model gathers a folder on its own thread), so a
// large folder shows at once and the window stays responsive. It offers what
// the main window uses of a file list: the current folder, the file pattern,
// the selection, refreshing, column widths and names, item labels, and the
// after-fill, column-add, rename, mouse, key and double-click events.
class FileView : public QTreeView {
    Q_OBJECT

public:
    explicit FileView(QWidget *parent = nullptr);
    ~FileView() override;

    // Asks the column-add event about each column; the owner calls it once
    // after connecting to that event.
    void addColumns();

    QString CurrentFolder() const { return m_folder; }
    void setCurrentFolder(const QString &folder);
    // Patterns separated by ";" ("*.map;*.txt"); empty shows every file.
    QString FilePattern() const { return m_pattern; }
    void setFilePattern(const QString &pattern);
    // Whether the pattern lets a file of that name into the list.
    bool admits(const QString &fileName) const;

    int SelectedCount() const;
    // Paths of the selected items, the first selected first.
    QStringList selectedPaths() const;
    QString firstSelectedPath() const;
    bool firstSelectedIsFolder() const;
    // Makes the item of the path the one selected item.
    bool selectPath(const QString &path);

    // Reads the folder's state again and runs the after-fill work.
    void RefreshView();

    // Held while a command moves or deletes many of the list's items: the
    // list stops following the disk item by item, which stalls the window
    // for thousands of items, and reads its folder afresh at the end, with
    // nothing selected.
    class ChangesHeld {
    public:
        explicit ChangesHeld(FileView *list);
        ~ChangesHeld();
        ChangesHeld(const ChangesHeld &) = delete;
        ChangesHeld &operator=(const ChangesHeld &) = delete;

    private:
        FileView *m_list;
    };

    // Column widths (pixels) and titles by column index.
    int ColumnWidth(int column) const { return columnWidth(column); }
    void setColumnWidthOf(int column, int width) { setColumnWidth(column, width); }
    QString ColumnName(int column) const;
    void setColumnName(int column, const QString &name);

    // The items in display order: their count, the name the file system
    // gives each, and the label shown in its place.
    int ItemCount() const;
    QString itemDisplayName(int item) const;
    QString itemPath(int item) const;
    void setItemText(int item, const QString &text);

    bool AllowItemRenaming = false;

    QFileSystemModel *fileSystemModel() const { return m_model; }

signals:
    void afterFill();
    void beforeColumnAdd(const QString &name, bool *add);
    void beginItemRename(const QString &path, bool *cancel);
    void mouseDown(int button);
    void mouseUp(int button);
    void keyDown(int keyCode); // 13 for Enter
    void itemDoubleClicked();
    // The list was asked to open one of its folders; the owner decides.
    void openFolderRequested(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    QFileSystemModel *makeModel();
    void readFolderAfresh();
    std::optional<std::vector<int>> selectedRowNumbers() const;
    QModelIndex sourceOf(const QModelIndex &index) const;
    void folderLoaded(const QString &path);

    QFileSystemModel *m_model = nullptr;
    FileListModel *m_labels = nullptr;
    QString m_folder;
    QString m_pattern;
    ViewIconProvider m_icons;
};
