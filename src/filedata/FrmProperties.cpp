#include "filedata/FrmProperties.h"

#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace {

// The description box takes no comma: the property file's readers split
// their items at commas.
class NoCommaFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String(","))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QComboBox *fixedList(QWidget *parent, const char *name, const QStringList &rows)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(rows);
    return list;
}

QCheckBox *box(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

FrmProperties::FrmProperties(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmProperties"));
    setWindowTitle(QStringLiteral("Map/Group Properties"));
    auto *form = new QFormLayout(this);

    times = new QLabel(QStringLiteral("???"), this);
    times->setObjectName(QStringLiteral("times"));
    last = new QLabel(QStringLiteral("Unknown"), this);
    last->setObjectName(QStringLiteral("last"));
    lastloaded = new QLabel(QStringLiteral("Unknown"), this);
    lastloaded->setObjectName(QStringLiteral("lastloaded"));
    lastloaded->hide();
    tar = new QLineEdit(this);
    tar->setObjectName(QStringLiteral("tar"));
    tar->setReadOnly(true);
    cmbdoptions = new QComboBox(this);
    cmbdoptions->setObjectName(QStringLiteral("cmbdoptions"));
    Check3 = box(this, "Check3", QStringLiteral("&Single Player:"));
    Check2 = box(this, "Check2", QStringLiteral("Duke &Match:"));
    Check1 = box(this, "Check1", QStringLiteral("&Cooperative:"));
    vscroll1 = new QSpinBox(this);
    vscroll1->setObjectName(QStringLiteral("vscroll1"));
    vscroll1->setRange(1, 10);
    ra = new QLineEdit(this);
    ra->setObjectName(QStringLiteral("ra"));
    ra->setMaxLength(2);
    ra->setFixedWidth(ra->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    design = fixedList(this, "design",
                       {QStringLiteral("UnKnown"), QStringLiteral("Poor"), QStringLiteral("Mediocre"),
                        QStringLiteral("Average"), QStringLiteral("Good"), QStringLiteral("Very Good"),
                        QStringLiteral("Excellent")});
    difficult = fixedList(this, "difficult",
                          {QStringLiteral("UnKnown"), QStringLiteral("Easy"), QStringLiteral("Easy/Med"),
                           QStringLiteral("Medium"), QStringLiteral("Med/Hard"), QStringLiteral("Hard"),
                           QStringLiteral("Very Hard")});
    size = fixedList(this, "size",
                     {QStringLiteral("UnKnown"), QStringLiteral("Small"), QStringLiteral("Small/Med"),
                      QStringLiteral("Medium"), QStringLiteral("Med/Large"), QStringLiteral("Large")});
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(new NoCommaFilter(Text1));
    chkdfe = box(this, "chkdfe", QStringLiteral("&Enabled"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(true);
    List1->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    form->addRow(QStringLiteral("Times Loaded:"), times);
    form->addRow(QStringLiteral("Last Loaded:"), last);
    form->addRow(QStringLiteral("Target File:"), tar);
    form->addRow(QStringLiteral("Duke Options:"), cmbdoptions);
    form->addRow(Check3);
    form->addRow(Check2);
    form->addRow(Check1);
    auto *rating = new QHBoxLayout;
    rating->addWidget(ra);
    rating->addWidget(vscroll1);
    rating->addStretch(1);
    form->addRow(QStringLiteral("Rating:"), rating);
    form->addRow(QStringLiteral("Design:"), design);
    form->addRow(QStringLiteral("Difficulty:"), difficult);
    form->addRow(QStringLiteral("Size:"), size);
    form->addRow(QStringLiteral("Description:"), Text1);
    form->addRow(chkdfe);
    form->addRow(QStringLiteral("Dependant Files:"), List1);
    form->addRow(Command1);
    fillOptionSets();

    // A blank option set cannot be chosen.
    connect(cmbdoptions, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index <= 0 || cmbdoptions->itemText(index).trimmed() != QLatin1String("** Empty **"))
            return;
        m_ctx.msgBox(QStringLiteral("The `Duke Options` choice in the properties page is Blank...") +
                         QStringLiteral("\r\n") + QStringLiteral("             Resetting to the current Settings."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Properties Error"));
        cmbdoptions->setCurrentIndex(0);
    });
    // The dependants switch enables the list it governs.
    connect(chkdfe, &QCheckBox::toggled, List1, &QWidget::setEnabled);
    // The box and the spinner show one rating.
    connect(vscroll1, &QSpinBox::valueChanged, this, [this](int value) { ra->setText(Conv::numText(value)); });
    connect(ra, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool number = false;
        const int value = text.trimmed().toInt(&number);
        if (number && value >= 1 && value <= 10)
            vscroll1->setValue(value);
    });
    connect(Command1, &QPushButton::clicked, this, &FrmProperties::PropsOK);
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
    r.description = Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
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
    ra->setText(Conv::numText(r.rating));
    design->setCurrentIndex(r.design);
    difficult->setCurrentIndex(r.difficulty);
    size->setCurrentIndex(r.mapSize);
    Text1->setPlainText(QString(r.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    chkdfe->setChecked(r.dependants);
    List1->clear();
    List1->addItems(r.entries);
}

QStringList FrmProperties::dependantEntries() const
{
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    return entries;
}

bool FrmProperties::PropsOK()
{
    if (OptionControls::boxValue(m_ctx.frmOptions().emp) != 1)
        return false;
    ra->setText(Conv::numText(vscroll1->value()));
    if (cmbdoptions->currentIndex() < 0)
        cmbdoptions->setCurrentIndex(0);
    if (!m_ctx.launchCycle().RanDuke) {
        double rating = 0;
        try {
            rating = Conv::toNumber(ra->text());
        } catch (const KivError &) {
            // a rating that is no number is refused below
        }
        if (rating < 1 || rating > 10) {
            m_ctx.msgBox(QStringLiteral("Map Rating Value must be between 1 and 10."), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Invalid entry"));
            return false;
        }
    }
    const PropertyRecord values = record();
    for (;;) {
        const PropertyFile::SaveResult saved =
            PropertyFile::save(m_ctx.selection().PropertyFileName, values, m_ctx.buffer().programversion);
        if (saved.ok)
            break;
        const MessageRequest ask = PropertyFile::saveFailedMessage(m_ctx.selection().PropertyFileName);
        // During a launch a file that cannot be written is told, and the
        // launch goes on: there is no dialog to go back to.
        if (m_ctx.launchCycle().DukeLoading) {
            m_ctx.msgBox(ask.text, Msg::OkOnly, ask.icon, ask.title);
            return false;
        }
        if (m_ctx.msgBox(ask.text, ask.buttons, ask.icon, ask.title) != Msg::Retry) {
            hide();
            return false;
        }
    }
    hide();
    return true;
}
