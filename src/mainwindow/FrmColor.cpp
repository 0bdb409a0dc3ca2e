#include "mainwindow/FrmColor.h"

#include "frame/SettingsKeys.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FrmMain.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace WindowColours;

namespace {

// The colours a widget was given, kept beside its palette so that a system
// colour stays a system colour when it is read back and stored.
const char *const backProperty = "kivBackColour";
const char *const textProperty = "kivTextColour";

// The desktop palette's role for each system colour index the program knows.
QPalette::ColorRole roleOf(int index)
{
    static const QPalette::ColorRole roles[lastSystemIndex + 1] = {
        QPalette::Button,          // 0 scroll bar
        QPalette::Window,          // 1 desktop
        QPalette::Highlight,       // 2 active caption
        QPalette::Mid,             // 3 inactive caption
        QPalette::Window,          // 4 menu
        QPalette::Base,            // 5 window
        QPalette::Shadow,          // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::Text,            // 8 window text
        QPalette::HighlightedText, // 9 caption text
        QPalette::Window,          // 10 active border
        QPalette::Window,          // 11 inactive border
        QPalette::Dark,            // 12 application workspace
        QPalette::Highlight,       // 13 highlight
        QPalette::HighlightedText, // 14 highlight text
        QPalette::Button,          // 15 button face
        QPalette::Dark,            // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText,      // 18 button text
        QPalette::WindowText,      // 19 inactive caption text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 3D dark shadow
        QPalette::Midlight,        // 22 3D light
        QPalette::ToolTipText,     // 23 tooltip text
        QPalette::ToolTipBase,     // 24 tooltip background
        QPalette::Window,          // 25 (unused)
        QPalette::Link,            // 26 hot-tracked item
        QPalette::Highlight,       // 27 active caption gradient
        QPalette::Mid,             // 28 inactive caption gradient
        QPalette::Highlight,       // 29 menu highlight
        QPalette::Window,          // 30 menu bar
    };
    return roles[qBound(0, index, lastSystemIndex)];
}

Code keptColour(const QWidget *widget, const char *name, Code untouched)
{
    const QVariant kept = widget ? widget->property(name) : QVariant();
    return kept.isValid() ? Code(kept.toInt()) : untouched;
}

void paint(QWidget *widget, const char *name, Code code, std::initializer_list<QPalette::ColorRole> roles)
{
    if (!widget)
        return;
    widget->setProperty(name, code);
    QPalette palette = widget->palette();
    const QColor colour = FrmColor::toQColor(code);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The window colours of a tree, list or box (a drop-down list draws with the
// button roles).
void paintBack(QWidget *widget, Code code)
{
    paint(widget, backProperty, code, {QPalette::Window, QPalette::Base, QPalette::Button});
    if (widget)
        widget->setAutoFillBackground(true);
}

void paintText(QWidget *widget, Code code)
{
    paint(widget, textProperty, code, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText});
}

// The background of a program-background widget only, so its children keep
// their own colours.
void paintProgram(QWidget *widget, Code code)
{
    paint(widget, backProperty, code, {QPalette::Window});
    if (widget)
        widget->setAutoFillBackground(true);
}

// The sample panes' pictures are the style's icons, which take a while to
// load: the window is built at every start, so they load when it first shows.
constexpr char pictureProperty[] = "kivStandardIcon";

QFrame *samplePane(QWidget *parent, const char *name, QListWidget *&window, const char *windowName)
{
    auto *pane = new QFrame(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(pane);
    auto *pictures = new QHBoxLayout;
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ComputerIcon, QStyle::SP_DriveHDIcon, QStyle::SP_DirIcon,
                                            QStyle::SP_FileIcon};
    for (QStyle::StandardPixmap icon : icons) {
        auto *picture = new QLabel(pane);
        picture->setProperty(pictureProperty, int(icon));
        picture->setFixedSize(Twips::toPixels(480), Twips::toPixels(480));
        pictures->addWidget(picture);
    }
    pictures->addStretch();
    layout->addLayout(pictures);
    // The etched separator: a black line over a white one.
    for (const QColor &colour : {QColor(Qt::black), QColor(Qt::white)}) {
        auto *line = new QWidget(pane);
        line->setFixedHeight(1);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
        line->setAutoFillBackground(true);
        layout->addWidget(line);
    }
    layout->setSpacing(0);
    layout->addSpacing(Twips::toPixels(120));
    window = new QListWidget(pane);
    window->setObjectName(QString::fromLatin1(windowName));
    window->addItems({QStringLiteral("Text Color Sample Line 1"), QStringLiteral("Text Color Sample Line 2")});
    window->setSelectionMode(QAbstractItemView::NoSelection);
    window->setFocusPolicy(Qt::NoFocus);
    window->setFixedHeight(Twips::toPixels(1200));
    layout->addWidget(window);
    return pane;
}

} // namespace

FrmColor::FrmColor(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmColor"));
    setWindowTitle(QStringLiteral("Select Window Colors"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMouseTracking(true);

    Label1 = new QLabel(QStringLiteral("File Explorer Color"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Favorites Color"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ExpForm = samplePane(this, "ExpForm", ExpWindow, "ExpWindow");
    FavForm = samplePane(this, "FavForm", FavWindow, "FavWindow");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Program Background"), QStringLiteral("Window Background "),
                      QStringLiteral("Window Text Color")});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Program Background"), QStringLiteral("Window Background"),
                      QStringLiteral("Window Text Color")});
    c1 = new QPushButton(this);
    c1->setObjectName(QStringLiteral("c1"));
    c3 = new QPushButton(this);
    c3->setObjectName(QStringLiteral("c3"));
    cmdDefault = new QPushButton(QStringLiteral("&Default"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {c1, c3, cmdOk, cmdCancel})
        b->setAutoDefault(false);
    cmdDefault->setDefault(true);

    auto *grid = new QGridLayout(this);
    int column = 0;
    for (auto [heading, pane, chooser, button] :
         {std::tuple{Label1, ExpForm, Combo1, c1}, std::tuple{Label2, FavForm, Combo2, c3}}) {
        grid->addWidget(heading, 0, column, 1, 4);
        grid->addWidget(pane, 1, column, 1, 4);
        auto *item = new QLabel(QStringLiteral("Item:"), this);
        item->setBuddy(chooser);
        auto *colour = new QLabel(QStringLiteral("Color"), this);
        colour->setBuddy(button);
        button->setFixedWidth(Twips::toPixels(600));
        grid->addWidget(item, 2, column);
        grid->addWidget(chooser, 2, column + 1);
        grid->addWidget(colour, 2, column + 2, Qt::AlignRight);
        grid->addWidget(button, 2, column + 3);
        grid->setColumnStretch(column + 1, 1);
        column += 4;
        pane->setMinimumWidth(Twips::toPixels(3600));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdDefault, cmdOk, cmdCancel}) {
        b->setMinimumWidth(Twips::toPixels(1100));
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 3, 0, 1, 8);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Until loaded, the samples show the program's built-in colours.
    for (Item program : {ExplorerProgram, FavoritesProgram}) {
        setColour(program, SysButtonFace);
        setColour(Item(program + 1), SysWindow);
        setColour(Item(program + 2), SysWindowText);
    }

    for (int which : {0, 1}) {
        const Half h = half(which);
        connect(h.chooser, &QComboBox::currentIndexChanged, this, [this, h] { showChosen(h); });
        connect(h.button, &QPushButton::clicked, this, [this, h] { pick(h); });
        h.form->installEventFilter(this);
        h.window->viewport()->installEventFilter(this);
        showChosen(h);
    }
    connect(cmdDefault, &QPushButton::clicked, this, [this] { defaults(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
}

void FrmColor::showEvent(QShowEvent *event)
{
    for (QLabel *picture : findChildren<QLabel *>()) {
        const QVariant icon = picture->property(pictureProperty);
        if (!icon.isValid() || !picture->pixmap().isNull())
            continue;
        picture->setPixmap(style()->standardIcon(QStyle::StandardPixmap(icon.toInt())).pixmap(picture->size()));
    }
    QDialog::showEvent(event);
}

FrmColor::Half FrmColor::half(int which) const
{
    return which == 0 ? Half{ExpForm, ExpWindow, Combo1, c1, ExplorerProgram}
                      : Half{FavForm, FavWindow, Combo2, c3, FavoritesProgram};
}

QColor FrmColor::toQColor(Code code)
{
    if (isSystem(code))
        return QApplication::palette().color(QPalette::Active, roleOf(systemIndex(code)));
    return QColor(red(code), green(code), blue(code));
}

Code FrmColor::backOf(const QWidget *widget, Code untouched)
{
    return keptColour(widget, backProperty, untouched);
}

Code FrmColor::textOf(const QWidget *widget, Code untouched)
{
    return keptColour(widget, textProperty, untouched);
}

Code FrmColor::colour(Item item) const
{
    const Half h = half(item < FavoritesProgram ? 0 : 1);
    switch (item - h.first) {
    case 0:
        return backOf(h.form, SysButtonFace);
    case 1:
        return backOf(h.window, SysWindow);
    default:
        return textOf(h.window, SysWindowText);
    }
}

void FrmColor::setColour(Item item, Code code)
{
    const Half h = half(item < FavoritesProgram ? 0 : 1);
    switch (item - h.first) {
    case 0:
        paintProgram(h.form, code);
        break;
    case 1:
        paintBack(h.window, code);
        break;
    default:
        paintText(h.window, code);
        break;
    }
}

// The colour button's face shows the chosen item's colour.
void FrmColor::showChosen(const Half &h)
{
    const int index = qMax(0, h.chooser->currentIndex());
    const Code code = colour(Item(h.first + index));
    h.button->setProperty(backProperty, code);
    h.button->setStyleSheet(QStringLiteral("background-color: %1;").arg(toQColor(code).name()));
}

void FrmColor::pick(const Half &h)
{
    const Item item = Item(h.first + qMax(0, h.chooser->currentIndex()));
    const QColor now = toQColor(colour(item));
    const int chosen = m_ctx.dialogs().pickColour(rgb(now.red(), now.green(), now.blue()));
    if (chosen < 0)
        return;
    setColour(item, Code(chosen));
    showChosen(h);
}

void FrmColor::defaults()
{
    for (int which : {0, 1}) {
        const Half h = half(which);
        paintBack(h.window, White);
        paintText(h.window, SysWindowText);
        paintProgram(h.form, LightGrey);
        h.chooser->setCurrentIndex(0);
        showChosen(h);
    }
}

void FrmColor::ok()
{
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < itemCount; ++i)
        values.append({keys().at(i), storedText(colour(Item(i)))});
    ChromeSupport::writeSettings(m_ctx, SettingsKeys::section, values);
    hide();
    DoColor();
}

void FrmColor::setTargets(const Targets &explorer, const Targets &favorites)
{
    m_explorer = explorer;
    m_favorites = favorites;
}

void FrmColor::apply(const Targets &t, Code program, Code window, Code text)
{
    paintProgram(t.form, program);
    paintProgram(t.bar, program);
    for (QWidget *w : {t.tree.data(), t.list.data(), t.box.data()}) {
        paintBack(w, window);
        paintText(w, text);
    }
}

void FrmColor::DoColor()
{
    const QString &mode = m_ctx.state().viewmode;
    if (mode == QLatin1String("1"))
        apply(m_explorer, colour(ExplorerProgram), colour(ExplorerWindow), colour(ExplorerText));
    else if (mode == QLatin1String("2"))
        apply(m_favorites, colour(FavoritesProgram), colour(FavoritesWindow), colour(FavoritesText));
}

void FrmColor::SetDefaults()
{
    setColour(ExplorerProgram, backOf(m_explorer.form, SysButtonFace));
    setColour(ExplorerWindow, backOf(m_explorer.list, SysWindow));
    setColour(ExplorerText, textOf(m_explorer.list, SysWindowText));
}

void FrmColor::loadcolors()
{
    const auto stored = load(m_ctx.settings(), m_ctx.state().RegName);
    for (int i = 0; i < itemCount; ++i)
        if (stored[i])
            setColour(Item(i), *stored[i]);
    DoColor();
}

void FrmColor::openDialog()
{
    m_ctx.buffer().tmp1 = ModeWord::text;
    loadcolors();
    for (int which : {0, 1}) {
        const Half h = half(which);
        h.chooser->setCurrentIndex(1);
        showChosen(h);
    }
    ChromeSupport::centreOnOwner(m_ctx, *this);
    m_ctx.showModal(*this);
}

// A press on a pane chooses its program background; on a list sample, the
// text colour where the two sample rows stand and the background below them.
bool FrmColor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int which : {0, 1}) {
            const Half h = half(which);
            if (watched == h.form) {
                h.chooser->setCurrentIndex(0);
            } else if (watched == h.window->viewport()) {
                const QPoint at = h.window->viewport()->mapTo(h.window, static_cast<QMouseEvent *>(event)->pos());
                h.chooser->setCurrentIndex(Twips::fromPixels(at.y()) < 400 ? 2 : 1);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmColor::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.frmMain().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}
