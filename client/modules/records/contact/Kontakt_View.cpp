/*
 * Shows one version of a contact, signs it and prints it, by passing the row id and version on to
 * the contact data module behind the frame.
 */
#include "Kontakt_View.h"

#include "DataSet.h"
#include "Error.h"
#include "FrameDataModule.h"
#include "Kontakt_Data.h"

namespace qor {

TfrmKontaktView::TfrmKontaktView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miContact, tr("View contact"), kHelpContext)
{
}

TZVKontaktData& TfrmKontaktView::Module() const
{
    return FrameDataModule<TZVKontaktData>(*this);
}

std::unique_ptr<DataSet> TfrmKontaktView::FillPreview(int dataRowID, int version)
{
    std::unique_ptr<DataSet> row = Module().RenderRowPreview(Preview(), dataRowID, version);
    // An empty result becomes an exception, so the caller gets either a row or an error.
    if (row->IsEmpty())
        throw Exception(tr("The contact does not exist"));
    return row;
}

void TfrmKontaktView::SignVersion(int dataRowID, int version)
{
    Module().Facade().SignDataRow(dataRowID, version);
}

void TfrmKontaktView::Print()
{
    // Fetches the version on display anew, so after switching back to version 1 the card prints
    // version 1.
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintContacts(QString(TZVKontaktData::kCardReport), *row, false);
}

} // namespace qor
