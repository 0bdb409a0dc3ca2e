#include "platform/WidgetDialogs.h"

#include "platform/PathRules.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

QWidget *ownerWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton standardOf(Msg::Answer answer)
{
    switch (answer) {
    case Msg::Ok:
        return QMessageBox::Ok;
    case Msg::Cancel:
        return QMessageBox::Cancel;
    case Msg::Yes:
        return QMessageBox::Yes;
    case Msg::No:
        return QMessageBox::No;
    case Msg::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QList<Msg::Answer> answersOf(Msg::Buttons buttons)
{
    switch (buttons) {
    case Msg::OkOnly:
        return {Msg::Ok};
    case Msg::OkCancel:
        return {Msg::Ok, Msg::Cancel};
    case Msg::YesNoCancel:
        return {Msg::Yes, Msg::No, Msg::Cancel};
    case Msg::YesNo:
        return {Msg::Yes, Msg::No};
    case Msg::RetryCancel:
        return {Msg::Retry, Msg::Cancel};
    }
    return {Msg::Ok};
}

// The program's texts break their own lines. Qt's box wraps every line wider
// than half a screen again, which cuts each of them in two; the box is made
// as wide as its longest line instead, as far as the screen allows.
void keepLines(QMessageBox &box, const QString &text)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QScreen *screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // What Qt lets a box grow to, less the room of its icon and margins.
    const int limit = (screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000)) - 150;
    label->setMinimumWidth(std::min(widest + label->margin() * 2 + 2, limit));
}

// Lays an empty row of the given width across a window's layout, so the
// window is at least that wide whatever its controls need. A layout that
// lays its controls side by side gets no row.
bool addWidthRow(QLayout &layout, int width)
{
    const QMargins margins = layout.contentsMargins();
    auto *row =
        new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto *grid = qobject_cast<QGridLayout *>(&layout)) {
        grid->addItem(row, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        return true;
    }
    auto *box = qobject_cast<QBoxLayout *>(&layout);
    if (box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addItem(row);
        return true;
    }
    delete row;
    return false;
}

// A box with a short text is still wide enough for its whole title.
void keepTitle(QMessageBox &box, const QString &title)
{
    if (!box.layout() || title.isEmpty())
        return;
    int width = WidgetDialogs::titleRoom(title);
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    addWidthRow(*box.layout(), width);
}

// A layout that fixes its window's size to its controls' own would undo a
// wider size at once; it is given the row of the width needed instead.
bool widenLayout(QWidget &window, int needed)
{
    QLayout *layout = window.layout();
    if (!layout || layout->sizeConstraint() != QLayout::SetFixedSize || !addWidthRow(*layout, needed))
        return false;
    layout->activate();
    return true;
}

} // namespace

Msg::Answer WidgetDialogs::message(const MessageRequest &request)
{
    QMessageBox box(ownerWindow());
    box.setWindowTitle(request.title);
    // The program's texts break lines with CR LF; Qt wants LF.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    keepLines(box, text);
    switch (request.icon) {
    case Msg::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Msg::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Msg::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Msg::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Msg::NoIcon:
        break;
    }
    const QList<Msg::Answer> answers = answersOf(request.buttons);
    QMessageBox::StandardButtons buttons;
    for (Msg::Answer a : answers)
        buttons |= standardOf(a);
    box.setStandardButtons(buttons);
    const int index = qBound(1, request.defaultButton, int(answers.size())) - 1;
    box.setDefaultButton(standardOf(answers.at(index)));
    if (answers.contains(Msg::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (answers.contains(Msg::No))
        box.setEscapeButton(QMessageBox::No);
    // Last: setting the icon or the buttons lays the box out anew.
    keepTitle(box, request.title);
    const int pressed = box.exec();
    for (Msg::Answer a : answers)
        if (pressed == standardOf(a))
            return a;
    // Closed without a button: the Cancel or No answer, as the system gives it.
    if (answers.contains(Msg::Cancel))
        return Msg::Cancel;
    if (answers.contains(Msg::No))
        return Msg::No;
    return answers.first();
}

QString WidgetDialogs::input(const InputRequest &request)
{
    return inputOrCancel(request).value_or(QString());
}

std::optional<QString> WidgetDialogs::inputOrCancel(const InputRequest &request)
{
    bool ok = false;
    const QString text = QInputDialog::getText(ownerWindow(), request.title, request.prompt, QLineEdit::Normal,
                                               request.defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString WidgetDialogs::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList all;
        for (const QString &p : patterns)
            for (const QString &form : {p, p.toUpper()})
                if (!all.contains(form))
                    all << form;
        // Qt reads the patterns from the parentheses; replace the description's own.
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren >= 0)
            description = description.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(description, all.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

QString WidgetDialogs::startPath(const QString &startFolder, const QString &fileName)
{
    if (fileName.isEmpty())
        return startFolder;
    // A full path left from an earlier choice opens in its own folder.
    if (startFolder.isEmpty() || PathRules::host().isAbsolute(fileName))
        return fileName;
    return PathRules::host().join(startFolder, fileName);
}

QString WidgetDialogs::openFile(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(ownerWindow(), request.title, startPath(request.startFolder, request.fileName),
                                        qtFilter(request.filter));
}

QString WidgetDialogs::saveFile(const FileRequest &request)
{
    return QFileDialog::getSaveFileName(ownerWindow(), request.title, startPath(request.startFolder, request.fileName),
                                        qtFilter(request.filter), nullptr, QFileDialog::DontConfirmOverwrite);
}

QString WidgetDialogs::pickFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(ownerWindow(), title, startFolder);
}

int WidgetDialogs::pickColour(int initial)
{
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, ownerWindow());
    if (!chosen.isValid())
        return -1;
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

void WidgetDialogs::runModal(QWidget &window)
{
    if (auto *menu = qobject_cast<QMenu *>(&window)) {
        // A popup menu opens where it was placed and runs until it closes.
        menu->exec(menu->pos());
        return;
    }
    fitTitle(window);
    if (auto *dialog = qobject_cast<QDialog *>(&window)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

int WidgetDialogs::titleRoom(const QString &title)
{
    // Desktops draw titles in a bold face, with the window's icon and the
    // title bar's three buttons beside it, each about a title bar high, and
    // some room between them.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int decorations = 5 * (metrics.height() + 8);
    return metrics.horizontalAdvance(title) * 11 / 10 + decorations;
}

void WidgetDialogs::fitTitle(QWidget &window)
{
    int needed = titleRoom(window.windowTitle());
    if (const QScreen *screen = window.screen())
        needed = std::min(needed, screen->availableGeometry().width());
    const int width =
        window.isVisible() || window.testAttribute(Qt::WA_Resized) ? window.width() : window.sizeHint().width();
    if (window.windowTitle().isEmpty() || width >= needed)
        return;
    const QRect before = window.geometry();
    if (!widenLayout(window, needed)) {
        if (window.minimumWidth() == window.maximumWidth())
            window.setFixedWidth(needed);
        else
            window.resize(needed, window.height());
    }
    // Kept centred where its owner put it, and whole on the screen.
    if (window.testAttribute(Qt::WA_Moved)) {
        window.move(before.x() - (needed - width) / 2, before.y());
        WindowPlacement::keepWhole(window);
    }
}
