#include "mainwindow/FolderView.h"

#include "platform/KivError.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QThread>

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

void layOutAtEachLayoutChange(QAbstractItemView *view, QAbstractItemModel *model)
{
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, &QAbstractItemView::doItemsLayout);
}

ViewIconProvider::ViewIconProvider() = default;

void ViewIconProvider::loadIcons() const
{
    if (m_loaded.loadAcquire() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    m_file = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    m_folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    m_loaded.storeRelease(1);
}

QIcon ViewIconProvider::icon(IconType type) const
{
    loadIcons();
    if (!m_loaded.loadAcquire())
        return {};
    return type == Folder || type == Drive || type == Computer ? m_folder : m_file;
}

QIcon ViewIconProvider::icon(const QFileInfo &info) const
{
    if (!m_loaded.loadAcquire())
        return {};
    return info.isDir() ? m_folder : m_file;
}

QString ViewIconProvider::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QStringLiteral("Folder");
    const QString ending = info.completeSuffix().toLower();
    const QString key = ending.isEmpty() ? info.fileName() : ending;
    QMutexLocker lock(&m_lock);
    const auto known = m_types.constFind(key);
    if (known != m_types.constEnd())
        return *known;
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    QString type = !types.isEmpty()          ? types.first().comment()
                   : info.suffix().isEmpty() ? QStringLiteral("File")
                                             : info.suffix().toUpper() + QStringLiteral(" File");
    m_types.insert(key, type);
    return type;
}

namespace {

// Shows the root folder as the tree's one top node: the folders on the way
// down to it, it and everything under it pass; nothing else does.
class UnderRoot : public QSortFilterProxyModel {
public:
    explicit UnderRoot(QObject *parent) : QSortFilterProxyModel(parent) {}

    void setRoot(const QString &root)
    {
        m_root = root;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (m_root.isEmpty() || m_root == QLatin1String("/"))
            return true;
        const auto *model = static_cast<QFileSystemModel *>(sourceModel());
        const QString path = model->filePath(model->index(row, 0, parent));
        if (path == m_root || path.startsWith(m_root + QLatin1Char('/')))
            return true;
        return path == QLatin1String("/") || m_root.startsWith(path + QLatin1Char('/'));
    }

private:
    QString m_root;
};

} // namespace

FolderView::FolderView(QWidget *parent) : QTreeView(parent)
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::Drives);
    m_model->setReadOnly(true);
    m_model->setIconProvider(&m_icons);
    m_filter = new UnderRoot(this);
    m_filter->setSourceModel(m_model);
    m_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_filter->setRecursiveFilteringEnabled(false);
    layOutAtEachLayoutChange(this, m_filter);
    setModel(m_filter);
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    // Long folder names scroll sideways rather than being cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setEditTriggers(NoEditTriggers);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUniformRowHeights(true);
    setRootFolder(QString());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderView::currentNodeChanged);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] {
        if (!m_keepInView.isEmpty())
            keepSelectedInView();
    });
}

FolderView::~FolderView()
{
    // The model goes before the icon provider it uses.
    setModel(nullptr);
    delete m_filter;
    delete m_model;
}

void FolderView::setRootFolder(const QString &path)
{
    m_root = path;
    static_cast<UnderRoot *>(m_filter)->setRoot(path);
    m_model->setRootPath(path.isEmpty() ? QStringLiteral("/") : path);
    if (path.isEmpty() || path == QLatin1String("/")) {
        setRootIndex(QModelIndex());
        return;
    }
    // The root's own node stands at the top, so its entries can be selected.
    const QModelIndex root = m_model->index(path);
    setRootIndex(m_filter->mapFromSource(root.parent()));
    const QModelIndex top = m_filter->mapFromSource(root);
    if (top.isValid())
        expand(top);
}

QString FolderView::pathOf(const QModelIndex &index) const
{
    return m_model->filePath(m_filter->mapToSource(index));
}

QModelIndex FolderView::indexOf(const QString &path) const
{
    return m_filter->mapFromSource(m_model->index(path));
}

bool FolderView::hasSelectedNode() const
{
    return currentIndex().isValid();
}

QString FolderView::SelectedNodePath() const
{
    if (!currentIndex().isValid())
        throw KivError(91, QStringLiteral("No folder is selected in the folder tree."));
    return pathOf(currentIndex());
}

QString FolderView::selectedPathOr(const QString &fallback) const
{
    return currentIndex().isValid() ? pathOf(currentIndex()) : fallback;
}

bool FolderView::SelectNode(const QString &path)
{
    const QModelIndex index = indexOf(path);
    if (!index.isValid())
        return false;
    setCurrentIndex(index);
    m_keepInView = path;
    keepSelectedInView();
    return true;
}

void FolderView::setSelectedNodeExpanded(bool expanded)
{
    if (currentIndex().isValid())
        setExpanded(currentIndex(), expanded);
}

bool FolderView::selectedNodeExpanded() const
{
    return currentIndex().isValid() && isExpanded(currentIndex());
}

void FolderView::currentNodeChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_reverting || !current.isValid())
        return;
    const QString path = pathOf(current);
    bool cancel = false;
    emit beforeNodeSelect(path, &cancel);
    if (cancel) {
        m_reverting = true;
        setCurrentIndex(previous);
        m_reverting = false;
        return;
    }
    emit afterNodeSelect(path);
}

void FolderView::mousePressEvent(QMouseEvent *event)
{
    // The player takes over: the tree no longer scrolls by itself.
    m_keepInView.clear();
    QTreeView::mousePressEvent(event);
}

void FolderView::wheelEvent(QWheelEvent *event)
{
    m_keepInView.clear();
    QTreeView::wheelEvent(event);
}

void FolderView::keyPressEvent(QKeyEvent *event)
{
    m_keepInView.clear();
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    // A node the player moves to with a key is chosen as by a click.
    if (currentIndex().isValid() && currentIndex() != before)
        emit nodeClicked();
}

void FolderView::showEvent(QShowEvent *event)
{
    QTreeView::showEvent(event);
    keepSelectedInView();
}

void FolderView::keepSelectedInView()
{
    if (!currentIndex().isValid())
        return;
    scrollTo(currentIndex(), PositionAtCenter);
    // Names are read from their start.
    horizontalScrollBar()->setValue(0);
}

void FolderView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    emit mouseUp(vbButton(event->button()));
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit nodeClicked();
}

void FolderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit nodeDoubleClicked();
}

bool FolderView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!AllowNodeRenaming)
        return false;
    bool cancel = false;
    emit beforeNodeRename(pathOf(index), &cancel);
    return !cancel && QTreeView::edit(index, trigger, event);
}
