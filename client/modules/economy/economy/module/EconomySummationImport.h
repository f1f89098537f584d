#pragma once

#include <functional>

class QString;

namespace qor {

class TZVParamList;
struct FacadeSession;

// An export file a plug-in report delivers for a period summation as an economy command
// (TRSUMMATIONID, ECFILEEXPORTID, ECFILEEXPORTDESCR, FILECONTENT): logged at the server for the
// summation. Parameters given incompletely are shown ("Log file") and nothing is stored; none
// given does nothing. With MSG "READY" the summation's report is offered after the file was
// logged; executeCommand opens it. Facade errors pass.
void ImportSummationExportFile(const FacadeSession& session, const TZVParamList& params,
                               const std::function<void(const QString& command)>& executeCommand);

} // namespace qor
