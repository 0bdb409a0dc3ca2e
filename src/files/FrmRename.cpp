#include "files/FrmRename.h"

#include "files/FSearch.h"
#include "files/RenameRules.h"
#include "frame/ControlNames.h"
#include "frame/MainWindow.h"
#include "frame/Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

FrmRename::FrmRename(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmRename"));
    setWindowTitle(QStringLiteral("Rename"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Text2 = named(new QLineEdit(this), "Text2");
    Text2->setMaxLength(RenameRules::maxNameLength);
    Text2->setMinimumWidth(Twips::toPixels(2580));
    Text2->setAccessibleName(QStringLiteral("New name"));
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    Command1->setDefault(true);
    Command2->setAutoDefault(false);
    auto *row = new QHBoxLayout(this);
    row->addWidget(Text2, 1);
    row->addWidget(Command1);
    row->addWidget(Command2);
    row->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget *w : {static_cast<QWidget *>(Text2), static_cast<QWidget *>(Command1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(Text2, &QLineEdit::textChanged, this, &FrmRename::Text2_Change);
    connect(Command1, &QPushButton::clicked, this, &FrmRename::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmRename::Command2_Click);
}

void FrmRename::activated()
{
    IVFN = RenameRules::invalidNameMessage();
    FSearch *search = m_ctx.fSearchLoaded();
    if (search && search->isVisible() && search->List1->isEnabled()) {
        search->List1->setEnabled(false);
        m_resultsDisabled = search->List1;
    }
    Text2->setFocus();
    Text2->selectAll();
}

bool FrmRename::CheckValidName()
{
    ValidName = true;
    for (QChar c : Text2->text()) {
        if (QStringLiteral("\\/$*<>").contains(c)) {
            m_ctx.msgBox(QStringLiteral("That Name Contains Invalid Characters..."), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Naming Error"));
            ValidName = false;
            break;
        }
    }
    return ValidName;
}

void FrmRename::Text2_Change()
{
    if (m_ctx.buffer().tmp5 != ModeWord::IgnoreNameExists)
        flags.NameNotChanged = false;
}

void FrmRename::Command1_Click()
{
    if (RenameRules::refusedAtOk(Text2->text())) {
        m_ctx.msgBox(IVFN, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Name Error"));
        return;
    }
    leave();
}

void FrmRename::Command2_Click()
{
    flags.RenameFail = true;
    leave();
}

void FrmRename::reject()
{
    Command2_Click();
}

// The dialog hides; the search results it disabled are usable again, not
// only at the next rename.
void FrmRename::leave()
{
    if (m_resultsDisabled)
        m_resultsDisabled->setEnabled(true);
    m_resultsDisabled = nullptr;
    hide();
}

bool FrmRename::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        m_ctx.mainWindow().SubMouseMove();
    return QDialog::eventFilter(watched, event);
}
