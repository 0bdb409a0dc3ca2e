#include "gameoptions/FrmPlayer.h"

#include "frame/BatchFiles.h"
#include "frame/ControlNames.h"
#include "frame/MainWindow.h"
#include "frame/NameKeys.h"
#include "frame/SettingsKeys.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/StoreFailure.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString &unnamed = SettingsKeys::playerName.missing;

QString passNameText(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

FrmPlayer::FrmPlayer(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmPlayer"));
    setWindowTitle(QStringLiteral("Set Player Name for DukeMatch & Co-ops"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(QStringLiteral("Name:"), this);
    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setMaxLength(10);
    nameLabel->setBuddy(Text1);
    newplayer = named(new QCheckBox(QStringLiteral("&Enabled"), this), "newplayer");
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(Text1, 1);
    nameRow->addWidget(newplayer);
    layout->addLayout(nameRow);

    auto *presets = new QGroupBox(QStringLiteral("Presets"), this);
    auto *presetRow = new QHBoxLayout(presets);
    List1 = named(new QListWidget(presets), "List1");
    List1->setAccessibleName(QStringLiteral("Presets"));
    List1->setMinimumHeight(List1->fontMetrics().height() * 8);
    oadd = named(new QPushButton(QStringLiteral("&Add"), presets), "oadd");
    oremove = named(new QPushButton(QStringLiteral("&Remove"), presets), "oremove");
    auto *presetButtons = new QVBoxLayout;
    presetButtons->addWidget(oadd);
    presetButtons->addWidget(oremove);
    presetButtons->addStretch();
    presetRow->addWidget(List1, 1);
    presetRow->addLayout(presetButtons);
    layout->addWidget(presets, 1);

    auto *buttons = new QHBoxLayout;
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    for (QPushButton *b : {oadd, oremove, Command1, Command2})
        b->setAutoDefault(false);
    Command1->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Text1, &QLineEdit::textChanged, this, &FrmPlayer::Text1_Change);
    connect(newplayer, &QCheckBox::stateChanged, this, &FrmPlayer::newplayer_Click);
    // A preset is chosen when the selection moves to it, by click or key, and
    // when the player clicks the one already chosen.
    connect(List1, &QListWidget::itemSelectionChanged, this, &FrmPlayer::List1_SelectionChange);
    connect(List1, &QListWidget::itemClicked, this, &FrmPlayer::presetChosen);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FrmPlayer::List1_DblClick);
    connect(oadd, &QPushButton::clicked, this, &FrmPlayer::addName);
    connect(oremove, &QPushButton::clicked, this, &FrmPlayer::removeName);
    connect(Command1, &QPushButton::clicked, this, &FrmPlayer::okAction);
    connect(Command2, &QPushButton::clicked, this, &FrmPlayer::cancelAction);
}

void FrmPlayer::Text1_Change(const QString &text)
{
    if (!text.isEmpty() && text != unnamed)
        oadd->setEnabled(true);
}

void FrmPlayer::newplayer_Click()
{
    storeOrTell(m_ctx, [this] {
        m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::passName.name, passNameText(newplayer));
    });
    Text1->setEnabled(newplayer->checkState() == Qt::Checked);
}

void FrmPlayer::List1_SelectionChange()
{
    if (selectedRow() >= 0)
        presetChosen();
}

void FrmPlayer::List1_DblClick()
{
    // The click before has put the preset into the name box.
    if (refuseUnpassable(Text1->text()))
        return;
    m_ctx.frmDukeOptions().MakeCommandLine();
    if (m_ctx.programEnded())
        return;
    hide();
}

void FrmPlayer::ChangePlayerName()
{
    Text1->selectAll();
    loadnames();
    // Centred on the main window, its owner.
    adjustSize();
    const QWidget &owner = m_ctx.mainWindow().widget();
    move(owner.frameGeometry().center() - rect().center());
    m_ctx.showModal(*this);
}

void FrmPlayer::loadnames()
{
    List1->clear();
    for (int i = 0; i < maxNames; ++i) {
        const SettingKey key = NameKeys::key(i);
        const QString name = m_ctx.readSetting(NameKeys::section, key.name, key.missing);
        if (name.isEmpty())
            break;
        insertSorted(name);
    }
}

void FrmPlayer::savenames()
{
    // Every key ends up holding its row's name, or the empty text from the
    // first empty row on. Each write reaches the disk at once, so a key that
    // already holds its value is left alone.
    const QString missing = QStringLiteral("\x01");
    bool ended = false;
    for (int i = 0; i < maxNames; ++i) {
        QString value;
        if (!ended && i < List1->count())
            value = List1->item(i)->text();
        ended = ended || value.isEmpty();
        if (ended)
            value.clear();
        const QString key = NameKeys::key(i).name;
        if (m_ctx.readSetting(NameKeys::section, key, missing) != value)
            m_ctx.writeSetting(NameKeys::section, key, value);
    }
}

void FrmPlayer::insertSorted(const QString &name)
{
    // Alphabetical without regard to case; a name joins the end of its equals.
    int at = List1->count();
    for (int i = 0; i < List1->count(); ++i) {
        if (QString::compare(name, List1->item(i)->text(), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    List1->insertItem(at, name);
}

int FrmPlayer::selectedRow() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void FrmPlayer::activated()
{
    m_refused = false;
    try {
        m_ctx.mainWindow().SubMouseMove();
        QComboBox *cvno = m_ctx.frmOptions().cvno;
        if (cvno->currentIndex() <= 3) {
            m_refused = true;
            hide();
            m_ctx.msgBox(
                QStringLiteral("This Function is not Available with your Version of Duke Nukem... (Currently Set at ") +
                    cvno->currentText() + QLatin1Char(')'),
                Msg::OkOnly, Msg::Information, QStringLiteral("Command Unavailable"));
            return;
        }
        oadd->setEnabled(!Text1->text().isEmpty() && Text1->text() != unnamed);
        oremove->setEnabled(selectedRow() >= 0);
        Text1->setEnabled(newplayer->checkState() == Qt::Checked);
    } catch (const KivError &e) {
        m_refused = true;
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("PLAC1581"),
                                      .step = QStringLiteral("1"),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = e.description()});
    }
}

int FrmPlayer::exec()
{
    // The activation has already turned the dialog away.
    if (m_refused)
        return Rejected;
    return QDialog::exec();
}

void FrmPlayer::presetChosen()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    Text1->setText(List1->item(row)->text());
    oadd->setEnabled(false);
    oremove->setEnabled(true);
}

bool FrmPlayer::passableName(const QString &name)
{
    return BatchFiles::canHold(name);
}

bool FrmPlayer::refuseUnpassable(const QString &name)
{
    if (passableName(name))
        return false;
    m_ctx.msgBox(QStringLiteral("A player name cannot hold any of the characters & | < > ^ % or a double quote (\"), "
                                "a control character or a letter outside Latin-1: it is passed to the game on its "
                                "command line.\r\nPlease choose another name."),
                 Msg::OkOnly, Msg::Exclamation, QStringLiteral("Invalid Player Name"));
    return true;
}

void FrmPlayer::addName()
{
    const QString name = Text1->text();
    if (name.trimmed().isEmpty())
        return;
    if (List1->count() >= maxNames) {
        m_ctx.msgBox(
            QStringLiteral("You have reached the limit of 90 entries...\r\nPlease remove some unwanted entries"),
            Msg::OkOnly, Msg::Exclamation);
        return;
    }
    if (refuseUnpassable(name))
        return;
    insertSorted(name);
    storeOrTell(m_ctx, [this] { savenames(); });
}

void FrmPlayer::removeName()
{
    const int row = selectedRow();
    if (row < 0) {
        oremove->setEnabled(false);
        return;
    }
    List1->clearSelection();
    delete List1->takeItem(row);
    oremove->setEnabled(false);
    storeOrTell(m_ctx, [this] { savenames(); });
    loadnames();
}

void FrmPlayer::okAction()
{
    if (refuseUnpassable(Text1->text()))
        return;
    const bool stored = storeOrTell(m_ctx, [this] {
        m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::playerName.name, Text1->text());
        m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::passName.name, passNameText(newplayer));
    });
    if (!stored)
        return;
    m_ctx.frmDukeOptions().MakeCommandLine();
    if (m_ctx.programEnded())
        return;
    m_ctx.mainWindow().MakeLaunchString();
    hide();
}

void FrmPlayer::cancelAction()
{
    // Edits stay in effect for the run, except a name that could change the
    // game's command line: the stored name comes back in its place.
    if (!passableName(Text1->text())) {
        const QString stored =
            m_ctx.readSetting(SettingsKeys::section, SettingsKeys::playerName.name, SettingsKeys::playerName.missing);
        Text1->setText(passableName(stored) ? stored : unnamed);
    }
    hide();
}

void FrmPlayer::reject()
{
    cancelAction();
}

void FrmPlayer::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cancelAction();
}

void FrmPlayer::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}
