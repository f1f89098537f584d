/*
 * Ties the general row view to the attention module: the base frame holds the row id and version,
 * and the overrides hand them to the module's preview, the facade's signing and the card report.
 */
#include "Attention_View.h"

#include "Attention_Data.h"
#include "DataSet.h"

namespace qor {

TfrmAttentionView::TfrmAttentionView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miAttention, tr("View attention"), kHelpContext)
{
}

TZVAttentionData& TfrmAttentionView::Module() const
{
    return AttentionModuleOf(*this);
}

std::unique_ptr<DataSet> TfrmAttentionView::FillPreview(int dataRowID, int version)
{
    // The row goes to the caller, which owns it from here.
    return Module().FillPreview(Preview(), dataRowID, version);
}

void TfrmAttentionView::SignVersion(int dataRowID, int version)
{
    Module().Facade().SignDataRow(dataRowID, version);
}

void TfrmAttentionView::Print()
{
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintAttentions(kAttentionCardReport, *row, false);
}

} // namespace qor
