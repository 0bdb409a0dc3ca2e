// The toolbar order editor of the options page.
#include "frame/MainWindow.h"
#include "options/FrmOptions.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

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

// Runs the main window's common mouse-move reaction for the tab control.
class MouseMoveWatch : public QObject {
public:
    MouseMoveWatch(QObject *parent, std::function<void()> react) : QObject(parent), m_react(std::move(react)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            m_react();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_react;
};

// One toolbar's pair of lists and its four buttons.
struct EditorPair {
    QListWidget *order;
    QListWidget *available;
    QPushButton *add, *remove, *up, *down;
};

} // namespace

void FrmOptions::wireToolbarEditor()
{
    const EditorPair pairs[] = {{List1, List2, tba, tbr, tbu, tbd}, {List3, List4, sba, sbr, sbu, sbd}};
    for (const EditorPair &pair : pairs) {
        // Within a pair only one list holds a selection: a row selected in
        // one list clears the other's. Selections made by the buttons below
        // land in the list they were made in, so the buttons follow the
        // rules of enabbuttons either way.
        for (auto [list, partner] : {std::pair{pair.order, pair.available}, std::pair{pair.available, pair.order}}) {
            connect(list, &QListWidget::itemSelectionChanged, this, [this, list, partner] {
                if (selectedRow(list) >= 0)
                    partner->clearSelection();
                enabbuttons();
            });
        }

        // Add: the selected available item goes to the end of the order.
        connect(pair.add, &QPushButton::clicked, this, [pair] {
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
        });

        // Remove: the selected order item goes back to the available list
        // (the main toolbar's keeps its rows sorted).
        connect(pair.remove, &QPushButton::clicked, this, [pair] {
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
        });

        auto rebuild = [](QListWidget *list, const QStringList &rows, int selected) {
            list->clear();
            list->addItems(rows);
            selectRow(list, selected);
        };
        connect(pair.up, &QPushButton::clicked, this, [pair, rebuild] {
            const int p = selectedRow(pair.order);
            if (p < 1)
                return;
            QStringList rows;
            for (int i = 0; i < pair.order->count(); ++i)
                rows << pair.order->item(i)->text();
            rows.swapItemsAt(p - 1, p);
            rebuild(pair.order, rows, p - 1);
        });
        connect(pair.down, &QPushButton::clicked, this, [pair, rebuild] {
            const int p = selectedRow(pair.order);
            const int n = pair.order->count();
            if (p < 0 || p > n - 2)
                return;
            QStringList rows;
            for (int i = 0; i < n; ++i)
                rows << pair.order->item(i)->text();
            rows.swapItemsAt(p, p + 1);
            rebuild(pair.order, rows, p + 1);
        });
    }

    // The file locations tab has default buttons of its own.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_ctx.state().firsttimeload)
            return;
        default_->setVisible(true);
        if (index == 1)
            default_->setVisible(false);
    });
    auto *watch = new MouseMoveWatch(SSTab1, [this] { m_ctx.mainWindow().SubMouseMove(); });
    for (QWidget *part : {static_cast<QWidget *>(SSTab1), static_cast<QWidget *>(SSTab1->tabBar())}) {
        part->setMouseTracking(true);
        part->installEventFilter(watch);
    }
}

void FrmOptions::enabbuttons()
{
    const EditorPair pairs[] = {{List1, List2, tba, tbr, tbu, tbd}, {List3, List4, sba, sbr, sbu, sbd}};
    for (const EditorPair &pair : pairs) {
        const bool orderSelected = selectedRow(pair.order) >= 0;
        for (QPushButton *button : {pair.remove, pair.up, pair.down})
            button->setEnabled(orderSelected);
        const bool availableSelected = selectedRow(pair.available) >= 0;
        pair.add->setEnabled(availableSelected);
        if (availableSelected)
            pair.remove->setEnabled(false);
    }
}
