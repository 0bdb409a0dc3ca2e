#include "mainwindow/FrmPPattern.h"

#include "frame/SettingsKeys.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FileFilter.h"
#include "mainwindow/FrmMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

FrmPPattern::FrmPPattern(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmPPattern"));
    // No caption and no window controls: a plain raised panel.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setMouseTracking(true);
    outer->addWidget(panel);
    auto *layout = new QVBoxLayout(panel);

    QCheckBox **byDigit[] = {&smap, &stxt, &spro, &sdmo, &spcx, &sexe, &sgrp, &ssav};
    for (int i = 0; i < 8; ++i) {
        const FileFilter::Kind &kind = FileFilter::kinds().at(i);
        *byDigit[i] = new QCheckBox(kind.caption, panel);
        (*byDigit[i])->setObjectName(kind.box);
    }
    // Top to bottom as the dialog shows them.
    for (QCheckBox *box : {sdmo, sgrp, smap, spro, sexe, ssav, spcx, stxt})
        layout->addWidget(box);
    Command1 = new QPushButton(QStringLiteral("&Ok"), panel);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Command1, &QPushButton::clicked, this, [this] { ok(); });
}

QList<QCheckBox *> FrmPPattern::boxes() const
{
    return {smap, stxt, spro, sdmo, spcx, sexe, sgrp, ssav};
}

void FrmPPattern::TickCheckBoxes()
{
    const QString custom = m_ctx.readSetting(SettingsKeys::section, SettingsKeys::fileFilterCustom.name,
                                             SettingsKeys::fileFilterCustomTickedWhenMissing);
    const QList<bool> ticked = FileFilter::tickedBy(custom);
    for (int i = 0; i < ticked.size(); ++i)
        if (ticked.at(i))
            boxes().at(i)->setChecked(true);
}

void FrmPPattern::updatepattern()
{
    QList<bool> ticked;
    for (QCheckBox *box : boxes())
        ticked << box->isChecked();
    QComboBox *pattern1 = m_ctx.frmMain().pattern1;
    pattern1->setCurrentIndex(1);
    if (!ChromeSupport::writeSettings(m_ctx, SettingsKeys::section,
                                      {{SettingsKeys::fileFilterCustom.name, FileFilter::digitsOf(ticked)}}))
        return;
    emit DoPattern();
    ChromeSupport::writeSettings(m_ctx, SettingsKeys::section,
                                 {{SettingsKeys::fileFilter.name, QString::number(pattern1->currentIndex())}});
    hide();
}

void FrmPPattern::ok()
{
    bool any = false;
    for (QCheckBox *box : boxes())
        any = any || box->isChecked();
    if (!any) {
        m_ctx.msgBox(QStringLiteral("You must Select at least one File Type...   "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Type Error"));
        return;
    }
    updatepattern();
    emit DoPattern();
    hide();
}

// Only "&Ok" closes the dialog.
void FrmPPattern::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmPPattern::closeEvent(QCloseEvent *event)
{
    if (isVisible() && event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void FrmPPattern::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.frmMain().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}
