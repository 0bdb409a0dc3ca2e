#pragma once

#include <QAbstractFileIconProvider>
#include <QAtomicInt>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QTreeView>

class QFileSystemModel;
class QSortFilterProxyModel;

// Icons and type names for the views that never read a file's contents:
// the file-system model asks for them on the window's thread for every item,
// and sniffing 10,000 files there would freeze the window. The type comes
// from the name alone ("MAP File" where the desktop knows none).
class ViewIconProvider : public QAbstractFileIconProvider {
public:
    ViewIconProvider();
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    // The style's icons cost some milliseconds to load, so they are loaded at
    // the first paint that needs them rather than while the window is built.
    // Only the window's thread loads them; until then an item shows the
    // icon of its kind, which the model asks for on that thread.
    void loadIcons() const;
    mutable QIcon m_file, m_folder;
    mutable QAtomicInt m_loaded;
    // The desktop's type names by ending: looking one up costs more than
    // reading a folder of files, so each ending is looked up once.
    mutable QMutex m_lock;
    mutable QHash<QString, QString> m_types;
};

// A folder tree over the file system: the whole file system, or the folders
// under a root folder. It offers what the main window uses of a folder tree:
// the selected node's path, selecting a node by path, the root folder, node
// renaming (off), and the before/after node-select, mouse-up, click,
// double-click and rename events.
class FolderView : public QTreeView {
    Q_OBJECT

public:
    explicit FolderView(QWidget *parent = nullptr);
    ~FolderView() override;

    // The root folder; empty or "/" shows the whole file system.
    QString RootFolder() const { return m_root; }
    void setRootFolder(const QString &path);

    // Whether a node is selected, and its path. Reading the path with no
    // node selected throws KivError.
    bool hasSelectedNode() const;
    QString SelectedNodePath() const;
    // The selected node's path, or the fallback when no node is selected.
    QString selectedPathOr(const QString &fallback) const;
    // Selects the node of an existing folder (its after-select event runs)
    // and scrolls to it; false when there is no such node here.
    bool SelectNode(const QString &path);
    // Expands or collapses the selected node.
    void setSelectedNodeExpanded(bool expanded);
    bool selectedNodeExpanded() const;

    // In-place renaming; when allowed, the before-rename event may still
    // refuse it.
    bool AllowNodeRenaming = false;

    QFileSystemModel *fileSystemModel() const { return m_model; }

signals:
    void beforeNodeSelect(const QString &path, bool *cancel);
    void afterNodeSelect(const QString &path);
    void mouseUp(int button); // 1 left, 2 right, 4 middle
    void nodeClicked();       // by the left button, or a key that moved to another node
    void nodeDoubleClicked();
    void beforeNodeRename(const QString &path, bool *cancel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    QString pathOf(const QModelIndex &index) const;
    QModelIndex indexOf(const QString &path) const;
    void keepSelectedInView();
    void currentNodeChanged(const QModelIndex &current, const QModelIndex &previous);

    QFileSystemModel *m_model = nullptr;
    QSortFilterProxyModel *m_filter = nullptr;
    QString m_root;
    bool m_reverting = false;
    // A folder selected by code is kept in view while the tree fills around it.
    QString m_keepInView;
    ViewIconProvider m_icons;
};

// The mouse button as the program numbers it: 1 left, 2 right, 4 middle.
int vbButton(Qt::MouseButton button);

// Makes the view lay its rows out again as soon as the model's layout
// changes (a re-sort), before the view's own reactions run; call it before
// setModel. A tree view keeps plain indexes of its rows until its deferred
// layout, and its accessibility interface (a screen reader) turns the rows it
// reads into persistent indexes. The file-system model re-sorts after every
// change it sees, and a sort proxy frees every index it handed out at each
// re-sort, so a row read in between became a persistent index of freed memory
// that the next removal of a folder crashed on.
void layOutAtEachLayoutChange(QAbstractItemView *view, QAbstractItemModel *model);
