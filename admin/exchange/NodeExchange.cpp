/*
 * Runs an import or export for a tree node with that node's session and server, and shows a
 * standard exception as a message instead of passing it on to the caller.
 */
#include "NodeExchange.h"

#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "RegExport.h"
#include "RegImport.h"
#include "SnapinData.h"

namespace qor {

void ImportIntoNode(TZVScopeItem& node, int journalTypeId)
{
    try {
        ImportRegisterFile(node.GetSessionTicket(), node.GetServerName(), journalTypeId, imNormal, QString());
        // Reached only when the import did not throw.
        node.Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void ExportFromNode(TZVScopeItem& node, const std::function<void(TFormRegExport&)>& runExport, MsgDlgType failureType)
{
    try {
        // Local to the try block, so the form is gone before a failure message appears.
        TFormRegExport form(node.Snapin().MainWindow());
        form.SetServerName(node.GetServerName());
        form.SetSessionTicket(node.GetSessionTicket());
        form.show();
        runExport(form);
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), failureType, mbOK);
    }
}

} // namespace qor
