/*
 * Shows one examination by filling the preview from the strip's row and the shown version, asking
 * for AllValues because the default kind gives just diagnosis and comment.
 */
#include "Oftamology_View.h"

#include "DataSet.h"
#include "Oftamology_Data.h"
#include "frmNotatInfo.h"

namespace qor {

TfrmOftamologyView::TfrmOftamologyView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowViewFrame(owner, TModuleID::miOftamology, tr("View Ophthalmology"), bus)
{
}

void TfrmOftamologyView::RowShown()
{
    OftamologyModuleOf(*this).FillPreview(*Preview(), Strip()->DataRowID(), VersionShown(),
                                          TZVOftamologyData::TPreviewKind::AllValues);
}

} // namespace qor
