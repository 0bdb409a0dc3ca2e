#include "gameoptions/FrmLoadConfig.h"

#include "frame/ControlNames.h"
#include "frame/MainWindow.h"
#include "frame/SavedConfigKeys.h"
#include "frame/Twips.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/OptionSets.h"
#include "gameoptions/SavedConfigs.h"
#include "gameoptions/StoreFailure.h"
#include "platform/KivError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString prompt = QStringLiteral("Description:");

} // namespace

FrmLoadConfig::FrmLoadConfig(ProgramContext &ctx, QWidget *owner) : QDialog(owner), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmLoadConfig"));
    setWindowTitle(QStringLiteral("Load Configuration"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    List1 = named(new QListWidget(this), "List1");
    List1->setAccessibleName(QStringLiteral("Saved Option Sets"));
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1->setBuddy(List1);
    // All eighteen slots show without scrolling.
    List1->addItem(SavedConfigs::emptyRow());
    List1->setFixedHeight(List1->sizeHintForRow(0) * SavedConfigs::slotCount + 2 * List1->frameWidth());
    List1->clear();

    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setMaxLength(65);
    Text1->setAccessibleName(QStringLiteral("Description"));
    Text1->installEventFilter(this);
    Command3 = named(new QPushButton(QStringLiteral("<-"), this), "Command3");
    Command3->setAccessibleName(QStringLiteral("Copy the Slot's Description"));
    Command3->setToolTip(Command3->accessibleName());
    Command3->setFixedWidth(Command3->fontMetrics().horizontalAdvance(QStringLiteral("<-")) + Twips::toPixels(360));
    // Hidden in load mode, they keep their place so that nothing moves.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Command3}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto *describe = new QHBoxLayout;
    describe->addWidget(Text1, 1);
    describe->addWidget(Command3);

    Command2 = named(new QPushButton(QStringLiteral("&Change"), this), "Command2");
    save = named(new QPushButton(QStringLiteral("&Save"), this), "save");
    Command1 = named(new QPushButton(QStringLiteral("E&xit"), this), "Command1");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(Command1);
    for (QPushButton *b : {Command3, Command2, save, Command1})
        b->setAutoDefault(false);
    save->setDefault(true);

    layout->addWidget(Label1);
    layout->addWidget(List1);
    layout->addLayout(describe);
    layout->addLayout(buttons);

    chg = named(new QLineEdit(this), "chg");
    chg->setFrame(false);
    chg->setMaxLength(65);
    chg->setAccessibleName(QStringLiteral("New Description"));
    chg->installEventFilter(this);
    chg->hide();

    setFixedSize(QSize(Twips::toPixels(5280), Twips::toPixels(4920)).expandedTo(sizeHint()));

    // A row's reaction runs when the selection changes, by the player or by
    // code, and when the player clicks the row already chosen.
    connect(List1, &QListWidget::itemSelectionChanged, this, &FrmLoadConfig::rowClicked);
    connect(List1, &QListWidget::itemClicked, this, &FrmLoadConfig::rowClicked);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FrmLoadConfig::action);
    connect(Command3, &QPushButton::clicked, this, &FrmLoadConfig::copyDescription);
    connect(Command2, &QPushButton::clicked, this, &FrmLoadConfig::changeClicked);
    connect(save, &QPushButton::clicked, this, &FrmLoadConfig::action);
    connect(Command1, &QPushButton::clicked, this, &FrmLoadConfig::hide);
}

bool FrmLoadConfig::loadMode() const
{
    return save->text() == QLatin1String("&Load");
}

bool FrmLoadConfig::changing() const
{
    return Command2->text() == QLatin1String("&Ok");
}

int FrmLoadConfig::selectedRow() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void FrmLoadConfig::selectRow(int row)
{
    if (row < 0) {
        List1->clearSelection();
        List1->setCurrentRow(-1);
        return;
    }
    List1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void FrmLoadConfig::activated()
{
    int step = 1;
    try {
        List1->clear();
        save->setEnabled(false);
        Command2->setEnabled(false);
        m_ctx.buffer().tmp1.clear();
        Text1->setText(prompt);
        step = 2;
        Text1->setVisible(!loadMode());
        Command3->setEnabled(!loadMode());
        step = 3;
        List1->addItems(OptionSets::rows(m_ctx));
        selectRow(-1);
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("LCAC3871"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = e.description()});
    }
}

void FrmLoadConfig::rowClicked()
{
    Command2->setEnabled(true);
    save->setEnabled(true);
    const int row = selectedRow();
    if (row >= 0) {
        const QString text = List1->item(row)->text();
        const bool empty = text == SavedConfigs::emptyRow();
        if (!loadMode() && !empty)
            Text1->setText(text);
        if (loadMode() && empty) {
            Command2->setEnabled(false);
            save->setEnabled(false);
            Text1->setText(prompt);
        }
    } else {
        save->setEnabled(false);
    }
}

void FrmLoadConfig::copyDescription()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString text = List1->item(row)->text();
    if (text != SavedConfigs::emptyRow())
        Text1->setText(text);
}

void FrmLoadConfig::action()
{
    const int row = selectedRow();
    if (row < 0) {
        m_ctx.msgBox(QStringLiteral("  You Must Select a Slot...  "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Config Error"));
        return;
    }
    QListWidgetItem *item = List1->item(row);
    const bool empty = item->text() == SavedConfigs::emptyRow();
    if (loadMode()) {
        if (empty) {
            QApplication::beep();
            return;
        }
        loadTheConfig(row);
        return;
    }

    if (Text1->text() == QLatin1String(" "))
        Text1->setText(QStringLiteral("No Description"));
    if (SavedConfigs::descriptionToStore(Text1->text()).isNull()) {
        m_ctx.msgBox(QStringLiteral("You must enter a description first."), Msg::OkOnly, Msg::NoIcon,
                     QStringLiteral("Save Error"));
        return;
    }
    m_ctx.frmDukeOptions().MakeCommandLine();
    if (m_ctx.programEnded())
        return;
    if (!empty && m_ctx.msgBox(QStringLiteral("Replace Existing Options File?"), Msg::YesNo, Msg::Question,
                               QStringLiteral("Overwrite Confirmation")) != Msg::Yes)
        return;
    const QString before = item->text();
    item->setText(Text1->text());
    if (!storeOrTell(m_ctx, [this] { SaveTheConfig(); })) {
        item->setText(before);
        return;
    }
    hide();
}

void FrmLoadConfig::SaveTheConfig()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    OptionSets::writeSlot(m_ctx, row + 1, Text1->text());
}

void FrmLoadConfig::loadTheConfig(int row)
{
    const int bad = OptionSets::loadSlot(m_ctx, row + 1);
    if (m_ctx.programEnded())
        return;
    hide();
    if (bad == 0) {
        m_ctx.msgBox(QStringLiteral("Configuration loaded"), Msg::OkOnly, Msg::Information,
                     QStringLiteral("Confirmation"));
        return;
    }
    // A damaged set still loads: what it holds in order goes onto the page.
    m_ctx.msgBox(QStringLiteral("The Configuration was loaded, but it is partly corrupt: %1 of its settings could "
                                "not be read and have been set to their defaults.\r\n"
                                "Check the options, then save the set again.")
                     .arg(bad),
                 Msg::OkOnly, Msg::Exclamation, QStringLiteral("Load Error"));
}

void FrmLoadConfig::changeClicked()
{
    try {
        if (Command2->text() == QLatin1String("&Change"))
            startChange();
        else
            commitChange();
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("LCCC4531"),
                                      .step = QStringLiteral("1"),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = e.description()});
    }
}

void FrmLoadConfig::startChange()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QListWidgetItem *item = List1->item(row);
    if (SavedConfigs::readsEmpty(item->text())) {
        QApplication::beep();
        return;
    }
    List1->setEnabled(false);
    Text1->setEnabled(false);
    lstindex = row;
    m_ctx.buffer().tmp1 = item->text();
    Command2->setText(QStringLiteral("&Ok"));
    save->setDefault(false);
    Command2->setDefault(true);

    // The editor covers the row itself, whatever the font makes its height.
    const QRect rowRect = List1->visualItemRect(item);
    const QPoint topLeft = List1->viewport()->mapTo(this, rowRect.topLeft());
    chg->setGeometry(QRect(topLeft, QSize(List1->viewport()->width(), rowRect.height())));
    chg->raise();
    chg->show();
    save->setEnabled(false);
    Command1->setEnabled(false);
    chg->setText(m_ctx.buffer().tmp1);
    chg->setFocus();
    chg->selectAll();
    selectRow(-1);
}

void FrmLoadConfig::commitChange()
{
    List1->setEnabled(true);
    Text1->setEnabled(true);
    Command2->setText(QStringLiteral("&Change"));
    Command2->setDefault(false);
    save->setDefault(true);
    selectRow(lstindex);
    QListWidgetItem *item = List1->item(lstindex);
    item->setText(chg->text());
    chg->clear();
    chg->hide();
    Command2->setEnabled(true);
    save->setEnabled(true);
    Command1->setEnabled(true);
    m_ctx.state().SaveConfig = SavedConfigKeys::section(lstindex + 1);
    m_ctx.buffer().tmp1.clear();
    m_ctx.writeSetting(m_ctx.state().SaveConfig, SavedConfigKeys::description.name, item->text());
}

void FrmLoadConfig::cancelChange()
{
    Text1->setEnabled(true);
    List1->setEnabled(true);
    selectRow(lstindex);
    List1->item(lstindex)->setText(m_ctx.buffer().tmp1);
    chg->clear();
    chg->hide();
    m_ctx.buffer().tmp1.clear();
    save->setEnabled(true);
    Command1->setEnabled(true);
    Command2->setText(QStringLiteral("&Change"));
    Command2->setDefault(false);
    save->setDefault(true);
}

bool FrmLoadConfig::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == chg && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changeClicked();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelChange();
            return true;
        }
    } else if (watched == Text1 && event->type() == QEvent::MouseButtonPress) {
        if (Text1->text() == prompt)
            Text1->clear();
    } else if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The box as it was before the key.
        if (!Text1->text().isEmpty())
            save->setEnabled(true);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            action();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmLoadConfig::reject()
{
    // Escape while a description is being changed gives the change up only.
    if (changing()) {
        cancelChange();
        return;
    }
    hide();
}

void FrmLoadConfig::closeEvent(QCloseEvent *event)
{
    if (changing())
        cancelChange();
    event->accept();
    hide();
}

void FrmLoadConfig::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}
