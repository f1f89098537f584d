/*
 * Hands the portal's mini panel its grid name, column width, module and caption.
 */
#include "cps_Mini.h"

#include "cps_Data.h"

namespace qor {

TfrmcpsMini::TfrmcpsMini(QWidget* owner, TZVBusDispatcher& bus) : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70}, bus)
{
    SetModuleId(TZVcpsData::kModuleID);
    SetCaption(tr("CPS"));
}

} // namespace qor
