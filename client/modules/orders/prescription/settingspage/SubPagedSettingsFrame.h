#pragma once

#include "ZVSettingsFrame.h"

#include <QList>

namespace qor {

// A settings page of sub-pages shown one at a time, each with its help context, loaded the first
// time the page is activated.
class TSubPagedSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    using TZVSettingsFrame::TZVSettingsFrame;

    // Shows only the sub-page of the index and takes over its help context; another index hides
    // them all.
    void SelectSubPage(int index) override;
    // Loads the values the first time.
    void ActivatePage() override;

    QWidget& SubPage(int index) const { return *m_pages.at(index); }

protected:
    // The sub-pages, one below the other, with their help contexts; the first shown.
    void SetSubPages(const QList<QWidget*>& pages, const QList<int>& helpContexts);
    bool HasSubPage(int index) const { return index >= 0 && index < m_pages.size(); }
    // Shows the stored values; leaves the page unmodified.
    virtual void Load() = 0;

private:
    QList<QWidget*> m_pages;
    QList<int> m_helpContexts;
};

} // namespace qor
