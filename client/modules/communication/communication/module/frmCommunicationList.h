#pragma once

#include "PartyToolBars.h"
#include "ZVSlideFrame.h"

class QTreeWidget;
class QVBoxLayout;

namespace qor {

class TfrmPreViewRich;

// The base of the inbox and the outbox: the caption, the list "TreeList" on the paper panel,
// the filter panel in the slide panel (under "Selection "), the preview in "ZVPreViewSlide1"
// (20 pixels from the top; its links run as commands) with its state kept as "PreView", and
// the id of the message the preview shows.
class TfrmCommunicationList : public TZVSlideFrame {
    Q_OBJECT

public:
    QTreeWidget* List() const { return m_list; }
    TfrmPreViewRich* Preview() const { return m_preview; }
    int ShownPreviewId() const { return m_shownId; }
    // Shows the selected message in the preview unless it is shown already.
    virtual void UpdatePreview() = 0;

protected:
    TfrmCommunicationList(QWidget* owner, TZVBusDispatcher& bus, const QString& caption);

    QVBoxLayout& Filters() const { return *m_filters; }
    void SetShownPreviewId(int id) { m_shownId = id; }
    // The overview tool-bar rule for the selected row (-1: none): the party's rights, the module and
    // the session's rights to it in the party's journal type.
    OverviewToolBarState ToolBarRule(bool canEdit, int rowId) const;
    // The buttons' classes in that rule.
    static constexpr int kEditTag = 2;
    static constexpr int kViewTag = 3;
    static constexpr int kDeleteTag = 5;

    void DoStyleChanged(TModuleID moduleID) override;

private:
    QTreeWidget* m_list;
    TfrmPreViewRich* m_preview;
    QVBoxLayout* m_filters;
    int m_shownId = -1;
};

} // namespace qor
