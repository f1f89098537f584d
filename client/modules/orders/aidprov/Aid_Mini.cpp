/*
 * Fills a small overview grid with the latest lines of one register type, chosen by the frame's
 * parameter text. LoadData clears the grid, asks the facade for recent rows of the party's patient
 * and journal type, and keeps those whose type matches RegType. NewItem starts a new entry of that
 * same type, and with any other parameter both leave without calling the module.
 */
#include "Aid_Mini.h"

#include "AidProv_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;

enum TMiniColumn { colDate, colArticle };

} // namespace

TfrmAidMini::TfrmAidMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("FGrdData"), {70, 350}, bus)
{
    SetCaption(tr("Aid/Provisions (SV)"));
    SetModuleId(TModuleID::miAidProvisions);
    SetEnabledMark(true);
    SetOffersNew(true);
    resize(kDefaultSize);
}

QString TfrmAidMini::RegType() const
{
    if (Params() == QStringLiteral("1"))
        return kAidRegType;
    if (Params() == QStringLiteral("2"))
        return kProvisionRegType;
    return {};
}

void TfrmAidMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    // The grid is already cleared here, so an unknown variant or a missing party shows an empty
    // grid instead of old lines.
    const QString regType = RegType();
    const TZVParty* party = Party();
    if (regType.isEmpty() || !party)
        return;
    SetCaption(regType == kAidRegType ? tr("Aid") : tr("Provisions"));
    const int visible = grid.CalcVisibleRows();
    const FacadeDataSet rows = FacadeProxy::Call(AidModuleOf(*this).Session(), GetAidProvLatest, party->Patient().ID(),
                                                 party->JournalTypeID(), visible * 2 + 1);
    // Sorting by DataRowID within the date keeps the lines of a set together, which the date test
    // against previousSet relies on.
    rows->SetSort(QStringLiteral("DataDate DESC, DataRowID, SortOrder"));
    int line = 0;
    int previousSet = -1;
    for (rows->First(); !rows->Eof() && line <= visible; rows->Next()) {
        if (rows->FieldByName(kRegType).AsString() != regType)
            continue;
        const int dataRowId = rows->FieldByName(PrescSVFacade::Fields::kDataRowID).AsInteger();
        if (dataRowId != previousSet)
            grid.SetCells(colDate, line, ShortDateOf(*rows, PrescSVFacade::Fields::kDataDate));
        previousSet = dataRowId;
        grid.SetCells(colArticle, line,
                      rows->FieldByName(PrescSVFacade::Fields::kName).AsString() + QLatin1Char(' ') +
                          rows->FieldByName(kSize).AsString());
        ++line;
    }
}

void TfrmAidMini::NewItem()
{
    const QString regType = RegType();
    if (!regType.isEmpty())
        AidModuleOf(*this).RunNewCommand(regType);
}

QString TfrmAidMini::GetNewCaption() const
{
    return Params() == QStringLiteral("1") ? tr("aid") : Params() == QStringLiteral("2") ? tr("provisions") : QString();
}

} // namespace qor
