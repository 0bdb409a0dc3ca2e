#include "mainwindow/FrmIconSpacing.h"

#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/UpDownArrows.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The number in a box as a whole spacing, a half going to the even neighbour.
int wholeNumber(const QString &text)
{
    return Conv::roundToInt16(Conv::leadingNumber(text));
}

const QString toolBarError = QStringLiteral("ToolBar Error");
const QString switchBarError = QStringLiteral("SwitchBar Error");

} // namespace

FrmIconSpacing::FrmIconSpacing(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmIconSpacing"));
    setWindowTitle(QStringLiteral("  Set Icon Spacing"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Laid out in the program's arrangement, sized by the font rather than by
    // fixed twips, so no caption is clipped in a larger desktop font.
    Label1 = named(new QLabel(QStringLiteral("Main ToolBar:"), this), "Label1");
    Text1 = named(new QLineEdit(this), "Text1");
    UpDown1 = named(new UpDownArrows(1, 99, this), "UpDown1");
    Label2 = named(new QLabel(QStringLiteral("Small ToolBar"), this), "Label2");
    Text2 = named(new QLineEdit(this), "Text2");
    UpDown2 = named(new UpDownArrows(1, 99, this), "UpDown2");
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    // The values at opening, kept out of sight.
    bu1 = named(new QLineEdit(this), "bu1");
    bu2 = named(new QLineEdit(this), "bu2");
    bu1->hide();
    bu2->hide();
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Twips::toPixels(150), Twips::toPixels(150), Twips::toPixels(150), Twips::toPixels(150));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(Twips::toPixels(150));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 2);
    grid->addWidget(UpDown1, 0, 3);
    grid->addWidget(Command1, 0, 5);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text2, 1, 2);
    grid->addWidget(UpDown2, 1, 3);
    grid->addWidget(Command2, 1, 5);
    grid->setColumnMinimumWidth(1, Twips::toPixels(120));
    grid->setColumnMinimumWidth(4, Twips::toPixels(210));
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const int boxWidth = Text1->fontMetrics().horizontalAdvance(QStringLiteral("000")) + Twips::toPixels(180);
    for (QLineEdit *box : {Text1, Text2})
        box->setFixedWidth(boxWidth);
    for (QSpinBox *spin : {UpDown1, UpDown2})
        spin->setFixedSize(Twips::toPixels(255), Text1->sizeHint().height());
    for (QPushButton *button : {Command1, Command2})
        button->setMinimumWidth(Twips::toPixels(840));
    // Until start-up restores them, the spacings are the store's defaults.
    UpDown1->setValue(57);
    UpDown2->setValue(72);
    Text1->setText(QStringLiteral("57"));
    Text2->setText(QStringLiteral("72"));
    for (QLineEdit *box : {Text1, Text2}) {
        box->setMaxLength(3);
        box->installEventFilter(this);
    }
    // Enter belongs to the boxes: no button presses on it.
    for (QPushButton *button : {Command1, Command2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { spinnerChanged(Text1, v); });
    connect(UpDown2, &QSpinBox::valueChanged, this, [this](int v) { spinnerChanged(Text2, v); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
}

void FrmIconSpacing::openDialog()
{
    Text1->setText(QString::number(UpDown1->value()));
    bu1->setText(Text1->text());
    Text2->setText(QString::number(UpDown2->value()));
    bu2->setText(Text2->text());
    ChromeSupport::centreOnOwner(m_ctx, *this);
    m_ctx.showModal(*this);
}

void FrmIconSpacing::activated()
{
    m_ctx.frmMain().SubMouseMove();
}

// A new value, from the arrows or from code, shows in the box and lays the
// toolbars out, except while the values are restored at start-up.
void FrmIconSpacing::spinnerChanged(QLineEdit *box, int value)
{
    box->setText(QString::number(value));
    if (!m_ctx.state().Loading)
        arrange();
}

void FrmIconSpacing::arrange()
{
    m_ctx.frmMain().ArrangeToolbars();
}

void FrmIconSpacing::refuse(const QString &text, const QString &title, QLineEdit *box, const QString &putBack)
{
    m_ctx.msgBox(text, Msg::OkOnly, Msg::NoIcon, title);
    box->setText(putBack);
}

void FrmIconSpacing::Text1Enter()
{
    if (m_ctx.state().Loading)
        return;
    const double v = Conv::leadingNumber(Text1->text());
    if (v < 1) {
        refuse(QStringLiteral("Value must be Between 1-99"), toolBarError, Text1, QString::number(UpDown1->value()));
    } else if (v > 99) {
        refuse(QStringLiteral("Value Must be Between 1-99"), toolBarError, Text1, QString::number(UpDown1->value()));
    } else {
        UpDown1->setValue(wholeNumber(Text1->text()));
        arrange();
    }
}

// Every key in the small box checks what the box held before it; a refused
// value is put back and the key still goes in.
void FrmIconSpacing::Text2KeyPress(bool enter)
{
    const double v = Conv::leadingNumber(Text2->text());
    if (v < 1 || v > 99) {
        refuse(QStringLiteral("Value must be Between 1-99"), toolBarError, Text2, QString::number(UpDown2->value()));
    } else if (enter) {
        UpDown2->setValue(wholeNumber(Text2->text()));
        arrange();
    }
}

// Leaving a box keeps its number within 1 to 99, the range start-up accepts
// from the store.
void FrmIconSpacing::Text1LostFocus()
{
    leave(Text1, UpDown1, toolBarError, QStringLiteral("Value must be Less than 100"));
}

void FrmIconSpacing::Text2LostFocus()
{
    leave(Text2, UpDown2, switchBarError, QStringLiteral("Value cannot be greater than 100"));
}

void FrmIconSpacing::leave(QLineEdit *box, QSpinBox *spinner, const QString &title, const QString &tooLarge)
{
    if (Conv::leadingNumber(box->text()) < 1)
        refuse(QStringLiteral("Value must be Greater than 0"), title, box, QStringLiteral("10"));
    if (Conv::leadingNumber(box->text()) > 99)
        refuse(tooLarge, title, box, QStringLiteral("99"));
    spinner->setValue(wholeNumber(box->text()));
    arrange();
}

void FrmIconSpacing::Command1Click()
{
    ChromeSupport::writeSettings(m_ctx, SettingsKeys::section,
                                 {{SettingsKeys::iconSpace1.name, QString::number(UpDown1->value())},
                                  {SettingsKeys::iconSpace2.name, QString::number(UpDown2->value())}});
    hide();
}

void FrmIconSpacing::Command2Click()
{
    UpDown1->setValue(wholeNumber(bu1->text()));
    UpDown2->setValue(wholeNumber(bu2->text()));
    hide();
}

bool FrmIconSpacing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1 && watched != Text2)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == Text1 && enter) {
            Text1Enter();
            return true;
        }
        // The keys that type into a box: characters, Backspace, Enter and Esc.
        const bool types = !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                           key->key() != Qt::Key_Delete;
        if (watched == Text2 && types) {
            Text2KeyPress(enter);
            return enter;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of this dialog leaves a box; the
        // dialog losing its turn as the active window (a message box, another
        // program) does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible()) {
            if (watched == Text1)
                Text1LostFocus();
            else
                Text2LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}
