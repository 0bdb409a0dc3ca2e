#pragma once

#include "launcher/ScreenshotScan.h"

#include <QDialog>

class ProgramContext;
class QListWidget;
class QListWidgetItem;

// The small list of a folder's screenshots (" Screenshots"): one row per
// screenshot, its name upper-cased, or the single row "None Found". A click
// on a row opens that screenshot, the file as it is on disk, in the
// screenshot viewer; the list stays open.
class FrmViewMapSS : public QDialog {
    Q_OBJECT

public:
    FrmViewMapSS(ProgramContext &ctx, const QString &folder, const QList<ScreenshotScan::Shot> &shots);

    QListWidget *List1 = nullptr;

    // The file on disk behind a row; empty for "None Found".
    QString fileOf(const QListWidgetItem *row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void List1_Click(QListWidgetItem *row);

    ProgramContext &m_ctx;
    QString m_folder;
};
