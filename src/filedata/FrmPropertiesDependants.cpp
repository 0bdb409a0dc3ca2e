// The properties dialog's dependant list: the switch, Add and Remove.
#include "filedata/FrmProperties.h"

#include "filedata/DependantEntries.h"
#include "filedata/FrmBrowse1.h"
#include "frame/Twips.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

void tell(ProgramContext &ctx, const MessageRequest &message)
{
    ctx.msgBox(message.text, message.buttons, message.icon, message.title, message.defaultButton);
}

} // namespace

QStringList FrmProperties::dependantEntries() const
{
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    return entries;
}

void FrmProperties::addEntry(const QString &entry)
{
    auto *item = new QListWidgetItem(entry);
    // A long path can be read whole where the list cuts it.
    item->setToolTip(entry);
    List1->insertItem(PropertyFile::entryRow(dependantEntries(), entry), item);
}

FrmBrowse1 &FrmProperties::picker()
{
    if (!m_picker)
        m_picker = std::make_unique<FrmBrowse1>(m_ctx);
    return *m_picker;
}

// The switch enables the list it governs; Remove needs an entry to remove.
void FrmProperties::chkdfe_Click()
{
    const bool on = chkdfe->isChecked();
    add->setEnabled(on);
    List1->setEnabled(on);
    remove->setEnabled(on && !List1->selectedItems().isEmpty());
}

void FrmProperties::List1_Click()
{
    remove->setEnabled(chkdfe->isChecked() && !List1->selectedItems().isEmpty());
}

void FrmProperties::add_Click()
{
    if (List1->count() >= DependantEntries::maxEntries) {
        tell(m_ctx, DependantEntries::fullMessage());
        QApplication::beep();
        return;
    }
    FrmBrowse1 &browse = picker();
    // The picker opens on the folder of the explorer's tree.
    const QString treeFolder = m_ctx.views().FolderTree1->hasSelectedNode()
                                   ? m_ctx.views().FolderTree1->SelectedNodePath()
                                   : m_ctx.selection().umdi->text();
    browse.setDrive(m_ctx.selection().umdi->text());
    browse.setFolder(treeFolder);
    browse.txtfilename->clear();
    browse.adjustSize();
    browse.move(pos() + QPoint(Twips::toPixels(1200), Twips::toPixels(130)));
    m_ctx.showModal(browse);
    for (const QString &path : browse.chosenPaths())
        if (!addPicked(path))
            return;
}

// One picked file: its entry is checked, added, and the list's limit kept.
bool FrmProperties::addPicked(const QString &path)
{
    const QString mapFolder = PathRules::host().folder(tar->text());
    const QString entry = DependantEntries::entryFor(path, mapFolder);
    const DependantEntries::Refusal refusal =
        DependantEntries::check(path, entry, dependantEntries(), m_ctx.options().gameFolder());
    if (refusal == DependantEntries::Refusal::Duplicate) {
        tell(m_ctx, DependantEntries::message(refusal, path, entry));
        return true;
    }
    if (refusal != DependantEntries::Refusal::None) {
        tell(m_ctx, DependantEntries::message(refusal, path, entry));
        return false;
    }
    addEntry(entry);
    if (List1->count() < DependantEntries::maxEntries)
        return true;
    tell(m_ctx, DependantEntries::fullMessage());
    QApplication::beep();
    return false;
}

void FrmProperties::remove_Click()
{
    const int row = List1->currentRow();
    if (row < 0 || List1->selectedItems().isEmpty()) {
        QApplication::beep();
        m_ctx.msgBox(QStringLiteral("You must select a File to Remove"), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("No File to remove"));
        return;
    }
    delete List1->takeItem(row);
    if (List1->count() == 0) {
        remove->setEnabled(false);
        return;
    }
    List1->setCurrentRow(std::min(row, List1->count() - 1));
}
