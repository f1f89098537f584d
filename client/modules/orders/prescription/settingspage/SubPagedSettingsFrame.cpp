/*
 * Keeps the sub-pages in one layout and switches between them by visibility, so hidden ones keep
 * their controls and values. SetSubPages installs the layout and is meant to be called once, from
 * the derived constructor.
 */
#include "SubPagedSettingsFrame.h"

#include "HelpService.h"

#include <QVBoxLayout>

namespace qor {

void TSubPagedSettingsFrame::SetSubPages(const QList<QWidget*>& pages, const QList<int>& helpContexts)
{
    m_pages = pages;
    m_helpContexts = helpContexts;
    SetSubPageCount(int(pages.size()));
    auto* layout = new QVBoxLayout(this);
    for (qsizetype index = 0; index < pages.size(); ++index) {
        SetHelpContext(pages[index], helpContexts.value(index));
        layout->addWidget(pages[index]);
    }
    SelectSubPage(0);
}

void TSubPagedSettingsFrame::SelectSubPage(int index)
{
    TZVSettingsFrame::SelectSubPage(index);
    for (qsizetype page = 0; page < m_pages.size(); ++page)
        m_pages[page]->setVisible(page == index);
    // An index without a sub-page leaves the previous help context in place.
    if (HasSubPage(index))
        SetHelpContext(this, m_helpContexts.value(index));
}

void TSubPagedSettingsFrame::ActivatePage()
{
    if (!IsLoaded())
        Load();
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor
