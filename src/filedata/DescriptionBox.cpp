#include "filedata/DescriptionBox.h"

#include "filedata/DescriptionRules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

DescriptionBox::DescriptionBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in the program's other boxes.
    setTabChangesFocus(true);
}

QString DescriptionBox::description() const
{
    // The document keeps its line breaks as paragraph separators.
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

bool DescriptionBox::insertAdmitted(const QString &text)
{
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const DescriptionRules::Insertion admitted = DescriptionRules::admit(description(), selected, text);
    if (!admitted.lost.isEmpty())
        emit charactersRefused(admitted.lost);
    else if (admitted.refusedSome)
        QApplication::beep();
    if (admitted.text.isEmpty())
        return false;
    textCursor().insertText(admitted.text);
    ensureCursorVisible();
    return true;
}

void DescriptionBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool deleting = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool typing =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || (!text.isEmpty() && text.at(0).isPrint());
    if (deleting || !typing || event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    insertAdmitted(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? QStringLiteral("\n") : text);
    event->accept();
}

bool DescriptionBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void DescriptionBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertAdmitted(source->text());
}

namespace {

// The window losing or regaining its turn (a message box over it) moves no
// focus between the dialog's controls.
bool betweenControls(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

void DescriptionBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (betweenControls(event))
        emit focusEntered();
}

void DescriptionBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (betweenControls(event))
        emit focusLeft();
}
