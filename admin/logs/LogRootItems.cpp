/*
 * Builds the console nodes that each show one log view in the result pane. A constant describes
 * each view, and the node classes differ only in the constant they hand to their shared base. The
 * base constructor turns it into caption, picture and class id and installs a handler; when the
 * view's control is initialised, that handler starts it with the session ticket and server name of
 * the node.
 */
#include "LogRootItems.h"

#include "AdminImages.h"
#include "AdminViewControl.h"
#include "SnapinData.h"

#include <QCoreApplication>

namespace qor {

namespace {

// The captions are only marked for translation here and are looked up when a node is built, so the
// context name must be the same in both places.
constexpr TLogView kErrorView{QT_TRANSLATE_NOOP("TZVLogViewRootItem", "Application errors"), kImageApplicationErrors,
                              "{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}", true};
constexpr TLogView kJournalAccessLogView{QT_TRANSLATE_NOOP("TZVLogViewRootItem", "Opened casebooks"), kImageOpenedCasebooks,
                                         "{AFB95C56-DD8C-4878-A76B-23612E33D5B2}", false};
constexpr TLogView kSessionLogView{QT_TRANSLATE_NOOP("TZVLogViewRootItem", "Login sessions"), kImageLoginSessions,
                                   "{FF588109-79EE-417A-BBB0-1391110E2E41}", false};
constexpr TLogView kAdminEventView{QT_TRANSLATE_NOOP("TZVLogViewRootItem", "Admin event log"), kImageAdminEventLog,
                                   "{216AADD0-D492-4ABC-86E6-A351B92519D0}", false};

} // namespace

TZVLogViewRootItem::TZVLogViewRootItem(TScopeItems& collection, const TLogView& view) : TZVScopeItem(collection)
{
    SetText(QCoreApplication::translate("TZVLogViewRootItem", view.caption));
    SetImageIndex(view.imageIndex);
    SetOpenImageIndex(view.imageIndex);
    ViewTypeObject = QString::fromLatin1(view.classId);
    // The flag is copied into the handler, which runs after the constructor has returned; the node
    // itself is captured by pointer.
    OnInitOCX = [this, wantsHandle = view.wantsSnapinHandle](IAdminViewControl& control) { StartView(control, wantsHandle); };
}

// Hands over the main window and the border style before InitForm starts the view with its
// session. A failure is shown to the user and then passed on, so the caller also learns that the
// view did not start.
void TZVLogViewRootItem::StartView(IAdminViewControl& control, bool wantsSnapinHandle)
{
    try {
        if (wantsSnapinHandle)
            control.SetSnapinHandle(Snapin().MainWindow());
        control.SetAxBorderStyle(0);
        control.InitForm(GetSessionTicket(), GetServerName());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

TZVErrorRootItem::TZVErrorRootItem(TScopeItems& collection) : TZVLogViewRootItem(collection, kErrorView) {}

TZVJALogRootItem::TZVJALogRootItem(TScopeItems& collection) : TZVLogViewRootItem(collection, kJournalAccessLogView) {}

TZVSessionLogRootItem::TZVSessionLogRootItem(TScopeItems& collection) : TZVLogViewRootItem(collection, kSessionLogView) {}

TZVAdminEventRootItem::TZVAdminEventRootItem(TScopeItems& collection) : TZVLogViewRootItem(collection, kAdminEventView) {}

} // namespace qor
