#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The least search window: files whose names hold some letters, under the
// folder the explorer shows; a result leads the main window to the file. The
// searches over property files come with the search's own work. It lives for
// the run and is only hidden.
class FSearch : public QDialog {
    Q_OBJECT

public:
    explicit FSearch(ProgramContext &ctx);

    QRadioButton *ofaf = nullptr;    // "Any Files With the Letters:"
    QLineEdit *Text1 = nullptr;      // the letters
    QPushButton *Command1 = nullptr; // "&Search"
    QPushButton *Command2 = nullptr; // "&Close"
    QListWidget *List1 = nullptr;    // the results' paths
    QListWidget *List2 = nullptr;    // the results' folders (hidden)

    // The desktop's own find window, where there is one.
    void command5click();
    // Finds the files under a folder whose names hold the letters.
    void search(const QString &folder, const QString &letters);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void resultChosen(bool open);

    ProgramContext &m_ctx;
};
