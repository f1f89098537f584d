/*
 * Holds the rich preview of a record view, built on the back panel, and formats it again after the
 * base has handled a style change; the module id set at construction is the one its link carries.
 */
#include "EDkViewFrame.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "ZVShadowPanel.h"

namespace qor::economydk {

TEDkViewFrame::TEDkViewFrame(QWidget* owner)
    : TZVToolFrame(owner), m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("PreViewRich")))
{
    SetModuleId(TModuleID::miEconomyDk);
}

void TEDkViewFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    links.AddLink().ModuleID = ModuleId();
}

void TEDkViewFrame::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor::economydk
