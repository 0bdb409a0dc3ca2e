#pragma once

#include <QPlainTextEdit>

// The properties' description box: typed and pasted text alike obey the
// description rules (no comma, no double quote, at most 1000 characters as
// stored), and what they refuse beeps; characters no file can hold are
// named instead.
class DescriptionBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DescriptionBox(QWidget *parent = nullptr);

    // The text as the box holds it, line breaks as '\n' and every other
    // character as it is. (toPlainText turns a no-break space into a
    // blank, which would change a description nobody edited.)
    QString description() const;

    // A paste or a drop: the same rules as typing.
    void insertFromMimeData(const QMimeData *source) override;

signals:
    void focusEntered();
    void focusLeft();
    // Characters left out of a typed or pasted text, named, that no file can hold.
    void charactersRefused(const QString &named);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Inserts what the rules admit of a text; false when they admit nothing.
    bool insertAdmitted(const QString &text);
};
