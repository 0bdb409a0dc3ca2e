#include "filedata/FrmProperties.h"

#include "filedata/Dependants.h"
#include "filedata/DescriptionBox.h"
#include "filedata/DescriptionRules.h"
#include "filedata/FrmBrowse1.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/Twips.h"
#include "mainwindow/UpDownArrows.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {

QComboBox *fixedList(QWidget *parent, const char *name, const QStringList &rows)
{
    auto *list = named(new QComboBox(parent), name);
    list->addItems(rows);
    return list;
}

// A check box whose caption stands left of the box.
QCheckBox *modeBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = named(new QCheckBox(caption, parent), name);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

FrmProperties::FrmProperties(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmProperties"));
    setWindowTitle(QStringLiteral("Map/Group Properties"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);
    build();
    buildDependants();
    buildLayout();
    fillOptionSets();
    wire();
}

FrmProperties::~FrmProperties() = default;

void FrmProperties::build()
{
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView, nullptr, this).pixmap(32));
    times = named(new QLabel(QStringLiteral("???"), this), "times");
    last = named(new QLabel(QStringLiteral("Unknown"), this), "last");
    lastloaded = named(new QLabel(QStringLiteral("Unknown"), this), "lastloaded");
    lastloaded->hide();
    tar = named(new QLineEdit(this), "tar");
    tar->setReadOnly(true);
    cmbdoptions = named(new QComboBox(this), "cmbdoptions");
    ra = named(new QLineEdit(QStringLiteral(" 0"), this), "ra");
    ra->setMaxLength(2);
    ra->setFixedWidth(ra->fontMetrics().horizontalAdvance(QStringLiteral("000")) + Twips::toPixels(180));
    vscroll1 = named(new UpDownArrows(1, 10, this), "vscroll1");
    vscroll1->setFixedSize(Twips::toPixels(255), ra->sizeHint().height());
    size = fixedList(this, "size",
                     {QStringLiteral("UnKnown"), QStringLiteral("Small"), QStringLiteral("Small/Med"),
                      QStringLiteral("Medium"), QStringLiteral("Med/Large"), QStringLiteral("Large")});
    difficult = fixedList(this, "difficult",
                          {QStringLiteral("UnKnown"), QStringLiteral("Easy"), QStringLiteral("Easy/Med"),
                           QStringLiteral("Medium"), QStringLiteral("Med/Hard"), QStringLiteral("Hard"),
                           QStringLiteral("Very Hard")});
    design = fixedList(this, "design",
                       {QStringLiteral("UnKnown"), QStringLiteral("Poor"), QStringLiteral("Mediocre"),
                        QStringLiteral("Average"), QStringLiteral("Good"), QStringLiteral("Very Good"),
                        QStringLiteral("Excellent")});
    Text1 = named(new DescriptionBox(this), "Text1");
    Text1->setAccessibleName(QStringLiteral("Description"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Frame1 = named(new QGroupBox(QStringLiteral("Player Support:"), this), "Frame1");
    Check3 = modeBox(Frame1, "Check3", QStringLiteral("&Single Player:"));
    Check2 = modeBox(Frame1, "Check2", QStringLiteral("Duke &Match:"));
    Check1 = modeBox(Frame1, "Check1", QStringLiteral("&Cooperative:"));
    Command1 = named(new QPushButton(QStringLiteral("Auto &Detect"), Frame1), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("&Properties"), this), "Command2");
    Command3 = named(new QPushButton(QStringLiteral("&Help"), this), "Command3");
    ok = named(new QPushButton(QStringLiteral("&Ok"), this), "ok");
    cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cancel");
}

void FrmProperties::buildDependants()
{
    Frame2 = named(new QGroupBox(QStringLiteral("Dependant Files"), this), "Frame2");
    Frame2->setMouseTracking(true);
    chkdfe = named(new QCheckBox(QStringLiteral("&Enabled"), Frame2), "chkdfe");
    List1 = named(new QListWidget(Frame2), "List1");
    List1->setAccessibleName(QStringLiteral("Dependant Files"));
    List1->setMouseTracking(true);
    add = named(new QPushButton(QStringLiteral("&Add"), Frame2), "add");
    remove = named(new QPushButton(QStringLiteral("&Remove"), Frame2), "remove");
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(chkdfe);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *frame = new QHBoxLayout(Frame2);
    frame->addWidget(List1, 1);
    frame->addLayout(buttons);
    List1->setEnabled(false);
    add->setEnabled(false);
    remove->setEnabled(false);
}

void FrmProperties::buildLayout()
{
    auto *head = new QGridLayout;
    head->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(new QLabel(QStringLiteral("Times Opened:"), this), 0, 1);
    head->addWidget(times, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Last Loaded:"), this), 1, 1);
    head->addWidget(last, 1, 2);
    head->setColumnStretch(2, 1);
    head->addWidget(caption(this, QStringLiteral("Target File:"), tar), 2, 0, 1, 2);
    head->addWidget(tar, 2, 2);
    head->addWidget(caption(this, QStringLiteral("Duke Options:"), cmbdoptions), 3, 0, 1, 2);
    head->addWidget(cmbdoptions, 3, 2);

    auto *judgements = new QGridLayout;
    auto *rating = new QHBoxLayout;
    rating->setSpacing(0);
    rating->addWidget(ra);
    rating->addWidget(vscroll1);
    rating->addStretch(1);
    judgements->addWidget(caption(this, QStringLiteral("Rating:"), ra), 0, 0);
    judgements->addLayout(rating, 0, 1);
    judgements->addWidget(caption(this, QStringLiteral("Size"), size), 1, 0);
    judgements->addWidget(size, 1, 1);
    judgements->addWidget(caption(this, QStringLiteral("Difficulty"), difficult), 2, 0);
    judgements->addWidget(difficult, 2, 1);
    judgements->addWidget(caption(this, QStringLiteral("Design"), design), 3, 0);
    judgements->addWidget(design, 3, 1);
    judgements->setRowStretch(4, 1);

    auto *modes = new QVBoxLayout(Frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{Check3, Check2, Check1, Command1})
        modes->addWidget(w);

    auto *middle = new QGridLayout;
    middle->addLayout(judgements, 0, 0);
    middle->addWidget(Text1, 0, 1);
    middle->addWidget(Frame1, 1, 0);
    middle->addWidget(Frame2, 1, 1);
    middle->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command3, ok, cancel}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(Twips::toPixels(1095));
    }
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    ok->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    setMinimumSize(Twips::toPixels(7350) - Twips::toPixels(120), Twips::toPixels(5490) - Twips::toPixels(400));
}

void FrmProperties::wire()
{
    connect(cmbdoptions, &QComboBox::activated, this, &FrmProperties::cmbdoptions_Click);
    connect(vscroll1, &QSpinBox::valueChanged, this, &FrmProperties::vscroll1_Change);
    connect(ra, &QLineEdit::textChanged, this, &FrmProperties::ra_Change);
    connect(tar, &QLineEdit::textChanged, tar, &QLineEdit::setToolTip);
    connect(Text1, &DescriptionBox::focusEntered, this, &FrmProperties::Text1_Enter);
    connect(Text1, &DescriptionBox::focusLeft, this, &FrmProperties::Text1_Leave);
    connect(Text1, &DescriptionBox::charactersRefused, this, &FrmProperties::Text1_Refused);
    connect(chkdfe, &QCheckBox::toggled, this, &FrmProperties::chkdfe_Click);
    connect(List1, &QListWidget::itemSelectionChanged, this, &FrmProperties::List1_Click);
    connect(add, &QPushButton::clicked, this, &FrmProperties::add_Click);
    connect(remove, &QPushButton::clicked, this, &FrmProperties::remove_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmProperties::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmProperties::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmProperties::Command3_Click);
    connect(ok, &QPushButton::clicked, this, &FrmProperties::ok_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmProperties::cancel_Click);
}

void FrmProperties::fillOptionSets()
{
    cmbdoptions->clear();
    cmbdoptions->addItems(PropertyFile::optionSlotRows(m_ctx.settings(), m_ctx.state().RegName));
    cmbdoptions->setCurrentIndex(0);
}

PropertyRecord FrmProperties::record() const
{
    PropertyRecord r;
    r.times = times->text();
    r.lastLoaded = lastloaded->text();
    r.dukeOptions = std::max(0, cmbdoptions->currentIndex());
    r.singlePlayer = Check3->isChecked();
    r.dukeMatch = Check2->isChecked();
    r.cooperative = Check1->isChecked();
    r.rating = vscroll1->value();
    r.design = std::max(0, design->currentIndex());
    r.difficulty = std::max(0, difficult->currentIndex());
    r.mapSize = std::max(0, size->currentIndex());
    r.description = Text1->description().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    r.dependants = chkdfe->isChecked();
    r.entries = dependantEntries();
    return r;
}

void FrmProperties::fill(const PropertyRecord &r)
{
    times->setText(r.times);
    last->setText(r.lastLoaded);
    lastloaded->setText(r.lastLoaded);
    cmbdoptions->setCurrentIndex(r.dukeOptions);
    Check3->setChecked(r.singlePlayer);
    Check2->setChecked(r.dukeMatch);
    Check1->setChecked(r.cooperative);
    vscroll1->setValue(r.rating);
    ra->setText(QString::number(r.rating));
    design->setCurrentIndex(r.design);
    difficult->setCurrentIndex(r.difficulty);
    size->setCurrentIndex(r.mapSize);
    const QString description = QString(r.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(description.isEmpty() ? DescriptionRules::placeholder() : description);
    chkdfe->setChecked(r.dependants);
    chkdfe_Click(); // also when the switch did not change
    List1->clear();
    for (const QString &entry : r.entries)
        addEntry(entry);
}

void FrmProperties::activated()
{
    m_ctx.mainWindow().SubMouseMove();
    // During a game the dialog stays out of the way.
    if (m_ctx.launchCycle().RanDuke)
        m_ctx.closeModal(*this);
    chkdfe_Click();
}

void FrmProperties::showForFile()
{
    m_ctx.dependantLists().clear();
    // Centred on the main window, and never above the screen's top.
    adjustSize();
    const QPoint at = m_ctx.mainWindow().widget().frameGeometry().center() - rect().center();
    move(std::max(0, at.x()), std::max(0, at.y()));
    m_ctx.showModal(*this);
}

void FrmProperties::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

// A blank option set cannot be chosen.
void FrmProperties::cmbdoptions_Click(int index)
{
    if (index <= 0 || cmbdoptions->itemText(index).trimmed() != QLatin1String("** Empty **"))
        return;
    m_ctx.msgBox(QStringLiteral("The `Duke Options` choice in the properties page is Blank...") +
                     QStringLiteral("\r\n") + QStringLiteral("             Resetting to the current Settings."),
                 Msg::OkOnly, Msg::Exclamation, QStringLiteral("Properties Error"));
    cmbdoptions->setCurrentIndex(0);
}

void FrmProperties::vscroll1_Change(int value)
{
    ra->setText(QString::number(value));
}

void FrmProperties::ra_Change(const QString &text)
{
    if (text.isEmpty())
        return;
    const double value = Conv::leadingNumber(text);
    if (value >= 1 && value <= 10) {
        vscroll1->setValue(int(std::nearbyint(value)));
        return;
    }
    m_ctx.msgBox(QStringLiteral("Rating Value must be between 1 and 10."), Msg::OkOnly, Msg::Exclamation,
                 QStringLiteral("Invalid entry"));
    ra->setText(QStringLiteral("5"));
    vscroll1->setValue(5);
}

// Enter starts a new line in the description; a placeholder goes.
void FrmProperties::Text1_Enter()
{
    ok->setDefault(false);
    if (DescriptionRules::clearsOnClick(Text1->description()))
        Text1->clear();
}

void FrmProperties::Text1_Leave()
{
    if (Text1->description().isEmpty())
        Text1->setPlainText(DescriptionRules::placeholder());
    ok->setDefault(true);
}

void FrmProperties::Text1_Refused(const QString &named)
{
    m_ctx.msgBox(QStringLiteral("The Description cannot hold the Characters ") + named, Msg::OkOnly, Msg::Exclamation,
                 QStringLiteral("Invalid entry"));
}

void FrmProperties::reject()
{
    cancel_Click();
}

void FrmProperties::closeEvent(QCloseEvent *event)
{
    // Closed by its box: left as Cancel leaves it, since the loader fills it
    // anew before it is next shown.
    event->ignore();
    cancel_Click();
}
