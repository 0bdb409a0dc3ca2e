#include "mainwindow/FileView.h"

#include "mainwindow/FolderView.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <vector>

// The file-system model's items with their labels and column titles as the
// list shows them.
class FileListModel : public QIdentityProxyModel {
public:
    explicit FileListModel(QObject *parent) : QIdentityProxyModel(parent) {}

    QHash<QString, QString> labels; // path -> label shown
    QHash<int, QString> titles;     // column -> title

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == 0 && !labels.isEmpty()) {
            const auto *fs = static_cast<QFileSystemModel *>(sourceModel());
            const auto label = labels.constFind(fs->filePath(mapToSource(index)));
            if (label != labels.constEnd())
                return *label;
        }
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && titles.contains(section))
            return titles.value(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    void relabel(const QModelIndex &index) { emit dataChanged(index, index, {Qt::DisplayRole}); }
    void retitle(int section) { emit headerDataChanged(Qt::Horizontal, section, section); }
};

namespace {

const char *const columnNames[] = {"Name", "Size", "Type", "Modified"};

} // namespace

FileView::FileView(QWidget *parent) : QTreeView(parent)
{
    m_model = makeModel();
    m_labels = new FileListModel(this);
    m_labels->setSourceModel(m_model);
    layOutAtEachLayoutChange(this, m_labels);
    setModel(m_labels);
    for (int c = 0; c < 4; ++c)
        m_labels->titles.insert(c, QLatin1String(columnNames[c]));

    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    header()->setStretchLastSection(false);
    setColumnWidth(0, 260);
    setColumnWidth(1, 90);
    setColumnWidth(2, 110);
    setColumnWidth(3, 140);
}

QFileSystemModel *FileView::makeModel()
{
    auto *model = new QFileSystemModel(this);
    model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    model->setNameFilterDisables(false);
    model->setReadOnly(true);
    model->setIconProvider(&m_icons);
    connect(model, &QFileSystemModel::directoryLoaded, this, &FileView::folderLoaded);
    return model;
}

FileView::ChangesHeld::ChangesHeld(FileView *list) : m_list(list)
{
    m_list->m_model->setOption(QFileSystemModel::DontWatchForChanges, true);
}

FileView::ChangesHeld::~ChangesHeld()
{
    m_list->readFolderAfresh();
}

// A new model lists the folder in one go; the one that stopped following
// the disk goes without taking in what changed.
void FileView::readFolderAfresh()
{
    QFileSystemModel *old = m_model;
    m_model = makeModel();
    m_model->setNameFilters(old->nameFilters());
    m_labels->setSourceModel(m_model);
    delete old;
    setCurrentFolder(m_folder);
}

FileView::~FileView()
{
    // The model goes before the icon provider it uses.
    setModel(nullptr);
    delete m_labels;
    delete m_model;
}

void FileView::addColumns()
{
    for (int c = 0; c < 4; ++c) {
        bool add = true;
        emit beforeColumnAdd(QLatin1String(columnNames[c]), &add);
        setColumnHidden(c, !add);
    }
}

void FileView::setCurrentFolder(const QString &folder)
{
    m_folder = folder;
    m_labels->labels.clear();
    // A new folder starts with nothing selected.
    if (selectionModel())
        selectionModel()->clear();
    const QString root = folder.isEmpty() ? QStringLiteral("/") : folder;
    setRootIndex(m_labels->mapFromSource(m_model->setRootPath(root)));
    // A folder the model gathered before reports no new load: its fill is
    // done now.
    if (!m_model->canFetchMore(m_model->index(root)))
        QTimer::singleShot(0, this, [this, root] { folderLoaded(root); });
}

void FileView::folderLoaded(const QString &path)
{
    const QString root = m_folder.isEmpty() ? QStringLiteral("/") : m_folder;
    if (QDir::cleanPath(path) == QDir::cleanPath(root))
        emit afterFill();
}

namespace {

QStringList nameFilters(const QString &pattern)
{
    QStringList filters;
    for (const QString &part : pattern.split(QLatin1Char(';')))
        if (!part.trimmed().isEmpty())
            filters << part.trimmed();
    return filters;
}

} // namespace

void FileView::setFilePattern(const QString &pattern)
{
    m_pattern = pattern;
    m_model->setNameFilters(nameFilters(pattern));
}

bool FileView::admits(const QString &fileName) const
{
    const QStringList filters = nameFilters(m_pattern);
    return filters.isEmpty() || QDir::match(filters, fileName);
}

QModelIndex FileView::sourceOf(const QModelIndex &index) const
{
    return m_labels->mapToSource(index);
}

// The selected rows of the list's folder by number, top to bottom; none when
// the selection is not whole rows of that folder. The list selects whole
// rows, so they are read from the selection's ranges: Qt's selectedRows()
// looks at every row against every range and takes a while for a selection
// of thousands of files.
std::optional<std::vector<int>> FileView::selectedRowNumbers() const
{
    std::vector<int> numbers;
    if (!selectionModel())
        return numbers;
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.parent() != rootIndex() || range.left() != 0 || range.right() != columns - 1)
            return std::nullopt;
        for (int row = range.top(); row <= range.bottom(); ++row)
            numbers.push_back(row);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

int FileView::SelectedCount() const
{
    const auto numbers = selectedRowNumbers();
    return numbers ? int(numbers->size()) : int(selectionModel()->selectedRows(0).size());
}

// The first selected item is the one highest in the list.
QStringList FileView::selectedPaths() const
{
    QStringList paths;
    const auto numbers = selectedRowNumbers();
    if (!numbers) {
        QModelIndexList rows = selectionModel()->selectedRows(0);
        std::sort(rows.begin(), rows.end(),
                  [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        for (const QModelIndex &row : std::as_const(rows))
            paths << m_model->filePath(sourceOf(row));
        return paths;
    }
    // The rows share the list's folder, whose path is built once: a
    // selection of thousands of files is read in a moment. The labels'
    // model keeps the file-system model's rows.
    const QModelIndex folder = sourceOf(rootIndex());
    QString folderPath = m_model->filePath(folder);
    if (!folderPath.endsWith(QLatin1Char('/')))
        folderPath += QLatin1Char('/');
    paths.reserve(qsizetype(numbers->size()));
    for (const int row : *numbers)
        paths << folderPath + m_model->fileName(m_model->index(row, 0, folder));
    return paths;
}

QString FileView::firstSelectedPath() const
{
    const QStringList paths = selectedPaths();
    return paths.isEmpty() ? QString() : paths.first();
}

bool FileView::firstSelectedIsFolder() const
{
    const QString path = firstSelectedPath();
    return !path.isEmpty() && m_model->isDir(m_model->index(path));
}

bool FileView::selectPath(const QString &path)
{
    const QModelIndex index = m_labels->mapFromSource(m_model->index(path));
    if (!index.isValid())
        return false;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    return true;
}

void FileView::RefreshView()
{
    // The model watches its folder, so the items follow the disk by
    // themselves; the pattern is applied again and the after-fill work runs.
    setFilePattern(m_pattern);
    emit afterFill();
}

QString FileView::ColumnName(int column) const
{
    return m_labels->titles.value(column);
}

void FileView::setColumnName(int column, const QString &name)
{
    m_labels->titles.insert(column, name);
    m_labels->retitle(column);
}

int FileView::ItemCount() const
{
    return m_labels->rowCount(rootIndex());
}

QString FileView::itemDisplayName(int item) const
{
    return m_model->fileName(sourceOf(m_labels->index(item, 0, rootIndex())));
}

QString FileView::itemPath(int item) const
{
    return m_model->filePath(sourceOf(m_labels->index(item, 0, rootIndex())));
}

void FileView::setItemText(int item, const QString &text)
{
    const QModelIndex index = m_labels->index(item, 0, rootIndex());
    if (!index.isValid())
        return;
    m_labels->labels.insert(m_model->filePath(sourceOf(index)), text);
    m_labels->relabel(index);
}

void FileView::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(vbButton(event->button()));
    QTreeView::mousePressEvent(event);
}

void FileView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    emit mouseUp(vbButton(event->button()));
}

void FileView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    emit itemDoubleClicked();
    // A folder of the list opens like a folder of the tree.
    if (at.isValid() && m_model->isDir(sourceOf(at)))
        emit openFolderRequested(m_model->filePath(sourceOf(at)));
}

void FileView::keyPressEvent(QKeyEvent *event)
{
    // The list moves its selection first, so the key reports the item it
    // arrived on.
    QTreeView::keyPressEvent(event);
    const int key = event->key();
    emit keyDown(key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key);
}

bool FileView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!AllowItemRenaming)
        return false;
    bool cancel = false;
    emit beginItemRename(m_model->filePath(sourceOf(index)), &cancel);
    return !cancel && QTreeView::edit(index, trigger, event);
}
