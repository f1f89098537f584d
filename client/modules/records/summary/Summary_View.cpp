/*
 * Sizes the paper of a read-only frame to the work space and to its contents. FitPaper does the
 * calculation and runs after a row is shown and when the viewport is resized.
 */
#include "Summary_View.h"

#include "HelpService.h"
#include "ZVShadowPanel.h"

#include <QEvent>
#include <QScrollArea>

#include <algorithm>

namespace qor {

TfrmSummaryView::TfrmSummaryView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miSummary, tr("View summary"), bus)
{
    SetHelpContext(this, kHelpContext);
    BackPanel()->SetColor(palette().color(QPalette::Base));
    BackPanel()->setMinimumSize(kPaperSize.width(), kPaperMinimumHeight);
    BackPanel()->resize(kPaperSize);
    // FitPaper sets the size itself; a resizable scroll area would overrule it.
    WorkSpace()->setWidgetResizable(false);
    WorkSpace()->viewport()->installEventFilter(this);
}

void TfrmSummaryView::RowShown()
{
    FitPaper();
}

bool TfrmSummaryView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WorkSpace()->viewport() && event->type() == QEvent::Resize)
        FitPaper();
    return TZVDataRowViewFrame::eventFilter(watched, event);
}

void TfrmSummaryView::FitPaper()
{
    // The strip sits below the work space: the viewport already ends at it.
    const QSize space = WorkSpace()->viewport()->size();
    const int contents = BackPanel()->sizeHint().height();
    // With short contents a viewport of 900 x 600 gives a paper of 900 x 580, and one of 500 x 200
    // gives the minimum of 689 x 249.
    BackPanel()->resize(std::max(BackPanel()->minimumWidth(), space.width()),
                        std::max({BackPanel()->minimumHeight(), contents, space.height() - kStripGap}));
}

} // namespace qor
