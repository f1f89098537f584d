/*
 * Finds the data module behind a frame and saves data rows, signing them on request. SaveAndSign
 * takes the ids and versions to sign from the recordset the save returns, not from the rows passed
 * in, which may lack them.
 */
#include "DataRowFrameModule.h"

#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVdaModule.h"

namespace qor {

IDataRowFrameModule& DataRowFrameModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<IDataRowFrameModule>(frame);
}

void SaveAndSign(const TZVDRFacade& facade, DataSet& rows, bool sign)
{
    const std::unique_ptr<DataSet> saved = facade.GetFacade()->SaveRecordset(SessionFrameData().Ticket(), rows);
    if (!sign)
        return;
    for (saved->First(); !saved->Eof(); saved->Next())
        facade.SignDataRow(saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                           saved->FieldByName(QStringLiteral("Version")).AsInteger());
}

} // namespace qor
