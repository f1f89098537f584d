/*
 * Sorts the unit rows into lists in one pass, which leaves the dataset's cursor at the end.
 */
#include "EcCompanyAgreement.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"

namespace qor {

QList<int> AgreementUnitRows(DataSet& units, int ecContractId)
{
    QList<int> agreementRows;
    QList<int> freeRows;
    QList<int> allRows;
    int row = 0;
    for (units.First(); !units.Eof(); units.Next(), ++row) {
        const int contract = units.FieldByName(EcClientFacade::Fields::kEcContractID).AsInteger();
        if (contract <= 0)
            freeRows << row;
        else if (ecContractId > 0 && contract == ecContractId)
            agreementRows << row;
        allRows << row;
    }
    // Contracts 5, 0, 7, 5 with ecContractId 5 give rows 0, 3, 1; contracts 7, 7 give both rows.
    const QList<int> kept = agreementRows + freeRows;
    return kept.isEmpty() ? allRows : kept;
}

} // namespace qor
