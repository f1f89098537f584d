/*
 * Shows a summary and keeps its paper at least as tall as the free room above the note strip.
 */
#include "Summary_View.h"

#include "DataRowPreViewRich.h"
#include "frmNotatInfo.h"
#include "HelpService.h"
#include "ZVShadowPanel.h"

#include <QScrollArea>

namespace qor {

TfrmSummaryView::TfrmSummaryView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSummary, tr("View summary"), bus)
{
    SetHelpContext(this, kHelpContext);
}

void TfrmSummaryView::RowShown()
{
    // With a work space of 600, a strip of 80 and the gap of 20, 500 is free: a preview of 400
    // gets a panel of 500, one of 900 keeps 900.
    const int free = WorkSpace()->height() - Strip()->height() - kStripGap;
    BackPanel()->setMinimumHeight(qMax(Preview()->height(), free));
}

} // namespace qor
