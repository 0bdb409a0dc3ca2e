// The toolbar order editor of the options page.
#include "frame/MainWindow.h"
#include "options/FrmOptions.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <array>

namespace {

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

void selectRow(QListWidget *list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// One toolbar's pair of lists and its four buttons.
struct EditorPair {
    QListWidget *order;
    QListWidget *available;
    QPushButton *add, *remove, *up, *down;
};

// Within a pair only one list holds a selection: a row selected in one list
// clears the other's. Selections made by the buttons below land in the list
// they were made in, so the buttons follow the rules of enabbuttons either way.
void keepOneSelection(QListWidget *list, QListWidget *partner)
{
    if (selectedRow(list) >= 0)
        partner->clearSelection();
}

// Add: the selected available item goes to the end of the order.
void addToOrder(const EditorPair &pair)
{
    const int p = selectedRow(pair.available);
    const int n = pair.available->count();
    if (p < 0)
        return;
    pair.order->addItem(pair.available->item(p)->text());
    delete pair.available->takeItem(p);
    if (n == 1) {
        pair.add->setEnabled(false);
        return;
    }
    selectRow(pair.available, p == n - 1 ? p - 1 : p);
}

// Remove: the selected order item goes back to the available list (the main
// toolbar's keeps its rows sorted).
void removeFromOrder(const EditorPair &pair)
{
    const int p = selectedRow(pair.order);
    const int n = pair.order->count();
    if (p < 0)
        return;
    pair.available->addItem(pair.order->item(p)->text());
    delete pair.order->takeItem(p);
    if (n == 1) {
        for (QPushButton *button : {pair.remove, pair.up, pair.down})
            button->setEnabled(false);
        return;
    }
    selectRow(pair.order, p == n - 1 ? p - 1 : p);
}

// Swaps the order's rows at and after the given row, selecting the row moved
// to `selected`.
void swapRows(QListWidget *order, int first, int selected)
{
    QStringList rows;
    for (int i = 0; i < order->count(); ++i)
        rows << order->item(i)->text();
    rows.swapItemsAt(first, first + 1);
    order->clear();
    order->addItems(rows);
    selectRow(order, selected);
}

// The main toolbar's pair, then the small toolbar's.
std::array<EditorPair, 2> editorPairs(const FrmOptions &page)
{
    return {EditorPair{page.List1, page.List2, page.tba, page.tbr, page.tbu, page.tbd},
            EditorPair{page.List3, page.List4, page.sba, page.sbr, page.sbu, page.sbd}};
}

void moveUp(const EditorPair &pair)
{
    const int p = selectedRow(pair.order);
    if (p >= 1)
        swapRows(pair.order, p - 1, p - 1);
}

void moveDown(const EditorPair &pair)
{
    const int p = selectedRow(pair.order);
    if (p >= 0 && p <= pair.order->count() - 2)
        swapRows(pair.order, p, p + 1);
}

} // namespace

void FrmOptions::wireToolbarEditor()
{
    for (const EditorPair &pair : editorPairs(*this)) {
        connect(pair.order, &QListWidget::itemSelectionChanged, this,
                [pair] { keepOneSelection(pair.order, pair.available); });
        connect(pair.order, &QListWidget::itemSelectionChanged, this, &FrmOptions::enabbuttons);
        connect(pair.available, &QListWidget::itemSelectionChanged, this,
                [pair] { keepOneSelection(pair.available, pair.order); });
        connect(pair.available, &QListWidget::itemSelectionChanged, this, &FrmOptions::enabbuttons);
        connect(pair.add, &QPushButton::clicked, this, [pair] { addToOrder(pair); });
        connect(pair.remove, &QPushButton::clicked, this, [pair] { removeFromOrder(pair); });
        connect(pair.up, &QPushButton::clicked, this, [pair] { moveUp(pair); });
        connect(pair.down, &QPushButton::clicked, this, [pair] { moveDown(pair); });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmOptions::SSTab1_Click);
    for (QWidget *part : {static_cast<QWidget *>(SSTab1), static_cast<QWidget *>(SSTab1->tabBar())}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
}

// The file locations tab has default buttons of its own.
void FrmOptions::SSTab1_Click(int index)
{
    if (m_ctx.state().firsttimeload)
        return;
    default_->setVisible(true);
    if (index == 1)
        default_->setVisible(false);
}

// Runs the main window's common mouse-move reaction for the tab control.
void FrmOptions::SSTab1_MouseMove()
{
    m_ctx.mainWindow().SubMouseMove();
}

void FrmOptions::enabbuttons()
{
    for (const EditorPair &pair : editorPairs(*this)) {
        const bool orderSelected = selectedRow(pair.order) >= 0;
        for (QPushButton *button : {pair.remove, pair.up, pair.down})
            button->setEnabled(orderSelected);
        const bool availableSelected = selectedRow(pair.available) >= 0;
        pair.add->setEnabled(availableSelected);
        if (availableSelected)
            pair.remove->setEnabled(false);
    }
}
