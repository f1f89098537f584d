/*
 * Connects the diagnosis frame kinds to the classes that implement them, so that code which asks
 * for a frame need not include those classes.
 */
#include "DiagnoseFrames.h"

#include "Diagnose_Data.h"
#include "Diagnose_Mini.h"
#include "Diagnose_OverView.h"
#include "Diagnose_View.h"

namespace qor {

bool RegisterDiagnoseFrames()
{
    DiagnoseFrameMakers::SetClass<TfrmDiagnoseOverView>(TDiagnoseFrame::OverView);
    DiagnoseFrameMakers::SetClass<TfrmDiagnoseView>(TDiagnoseFrame::View);
    // The mini panel also needs its variant, so it has a maker function of its own.
    SetDiagnoseMiniMaker([](QWidget* owner, TZVBusDispatcher& bus, TDiagnoseMiniVariant variant) -> QWidget* {
        return new TfrmDiagnoseMini(owner, variant, bus);
    });
    return true;
}

} // namespace qor
