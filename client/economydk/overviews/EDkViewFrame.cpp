/*
 * Extends the base frame's links with one more that carries this frame's module id.
 */
#include "EDkViewFrame.h"

#include "DataRowLinks.h"

namespace qor::economydk {

void TEDkViewFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    links.AddLink().ModuleID = ModuleId();
}

} // namespace qor::economydk
