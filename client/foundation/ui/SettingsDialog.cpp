/*
 * Shows settings pages in a stack, chosen through a tree. AddPage puts a page's widget on the
 * stack and its entries in the tree; each entry carries the page pointer and a sub-page number. A
 * change of the current entry leads to ShowItem, which brings up the page, selects the sub-page
 * and activates it. OK and Cancel go through all added pages, not just the current one.
 */
#include "SettingsDialog.h"

#include "SettingsPage.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

constexpr int kPageRole = Qt::UserRole;
constexpr int kSubPageRole = Qt::UserRole + 1;

// Null for the two group headings, which carry no page. The pointer must be stored as
// ISettingsPage*, as AddEntry does: a class with several bases can have another address for each,
// and void* does not adjust it.
ISettingsPage* PageOf(const QTreeWidgetItem* item)
{
    return static_cast<ISettingsPage*>(item->data(0, kPageRole).value<void*>());
}

} // namespace

TfrmSettings::TfrmSettings(QWidget* parent) : QDialog(parent), m_tree(new QTreeWidget(this)), m_stack(new QStackedWidget(this))
{
    setWindowTitle(tr("Settings"));
    setModal(true);
    m_tree->setHeaderHidden(true);
    m_generalGroup = new QTreeWidgetItem(m_tree, QStringList(tr("General")));
    m_moduleGroup = new QTreeWidgetItem(m_tree, QStringList(tr("Module specific")));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowItem(item); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSettings::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(m_tree, 1);
    body->addWidget(m_stack, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
}

void TfrmSettings::AddPage(ISettingsPage* page)
{
    m_stack->addWidget(page->PageWidget());
    QTreeWidgetItem* group = page->SettingsModuleId() == TModuleID::miNone ? m_generalGroup : m_moduleGroup;
    QTreeWidgetItem* entry = AddEntry(group, page, 0, page->PageCaption());
    // Sub-page 0 is the page's own entry, so a page with three sub-pages gets two entries below
    // it.
    for (int index = 1; index < page->SubPageCount(); ++index)
        AddEntry(entry, page, index, page->GetPageCaption(index));
    group->setExpanded(true);
    entry->setExpanded(true);
    m_pages.push_back({page, entry});
}

QTreeWidgetItem* TfrmSettings::AddEntry(QTreeWidgetItem* parent, ISettingsPage* page, int subPage, const QString& caption)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kPageRole, QVariant::fromValue<void*>(page));
    item->setData(0, kSubPageRole, subPage);
    return item;
}

void TfrmSettings::SelectStartPage(TModuleID startModule)
{
    if (m_pages.empty())
        return;
    // The first page in the order of the AddPage calls, which need not be the topmost one in the
    // tree.
    QTreeWidgetItem* start = m_pages.front().firstItem;
    for (const PageEntry& entry : m_pages) {
        if (startModule != TModuleID::miNone && entry.page->SettingsModuleId() == startModule) {
            start = entry.firstItem;
            break;
        }
    }
    // Setting the item that is already current emits no currentItemChanged, so the page is then
    // shown directly; otherwise reopening the dialog on the same page would not activate it again.
    if (m_tree->currentItem() == start)
        ShowItem(start);
    else
        m_tree->setCurrentItem(start);
}

ModalResult TfrmSettings::Execute(TModuleID startModule)
{
    SelectStartPage(startModule);
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void TfrmSettings::accept()
{
    // Pages that were never shown are saved too, so SavePage cannot count on an earlier
    // ActivatePage.
    for (const PageEntry& entry : m_pages)
        entry.page->SavePage();
    QDialog::accept();
}

// Escape and closing the window also end up here, so they cancel the pages just as the button
// does.
void TfrmSettings::reject()
{
    for (const PageEntry& entry : m_pages)
        entry.page->CancelPage();
    QDialog::reject();
}

void TfrmSettings::showEvent(QShowEvent* event)
{
    FitTreeToCaptions();
    QDialog::showEvent(event);
}

// Wide pages would squeeze the list to a few letters; it keeps room for its shown captions, up to
// a bound so that a long one scrolls instead of pushing the page off a small screen.
void TfrmSettings::FitTreeToCaptions()
{
    constexpr int kWidestTree = 320;
    m_tree->resizeColumnToContents(0);
    // Column, both frame edges and the scroll bar: 200 + 2 * 1 + 16 gives 218, while a column of
    // 400 is held at 320.
    const int captions = m_tree->columnWidth(0) + 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width();
    m_tree->setMinimumWidth(std::min(captions, kWidestTree));
}

void TfrmSettings::ShowItem(QTreeWidgetItem* item)
{
    // A group heading or no item leaves the last page on view and m_current as it was.
    ISettingsPage* page = item ? PageOf(item) : nullptr;
    if (!page)
        return;
    m_stack->setCurrentWidget(page->PageWidget());
    page->SelectSubPage(item->data(0, kSubPageRole).toInt());
    page->ActivatePage();
    m_current = page;
}

} // namespace qor
