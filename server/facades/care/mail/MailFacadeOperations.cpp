/*
 * Connects the operations of the mail facade with the functions that carry them out. Functions
 * whose parameters already fit are registered directly; the others get a small lambda that unwraps
 * the data sets, drops an unused argument or adds the table-to-module lookup. No mail logic lives
 * here: the checks on whose mail it is are made in MailMessages and MailFolders.
 */
#include "CallContext.h"
#include "Dispatcher.h"
#include "MailRows.h"

namespace qor {

void RegisterMailFacade(Dispatcher& dispatcher, MailModuleOfTable moduleOfTable)
{
    using namespace MailFacade;
    // Turns a function on three DataSet references and the module lookup into a handler that takes
    // the three data sets as received. The lookup is captured by value, so the handlers stay valid
    // after this function has returned. The return type is deduced, which lets the same wrapper
    // serve functions that return an id and those that return nothing.
    const auto withMessage = [moduleOfTable](auto store) {
        return [moduleOfTable, store](CallContext& context, const FacadeDataSet& mail, const FacadeDataSet& links,
                                      const FacadeDataSet& receivers) {
            return store(context, *mail, *links, *receivers, moduleOfTable);
        };
    };
    // A user's mail is his own: each operation serves the session's user only.
    dispatcher.Register(UpdateDraft, FacadeCaller::AnyUser, withMessage(MailMessages::UpdateDraft));
    dispatcher.Register(SaveDraft, FacadeCaller::AnyUser, withMessage(MailMessages::SaveDraft));
    dispatcher.Register(DeleteMail, FacadeCaller::AnyUser, MailMessages::Delete);
    dispatcher.Register(NewMail, FacadeCaller::AnyUser, [](CallContext&) { return MailMessages::Empty(); });
    dispatcher.Register(GetMail, FacadeCaller::AnyUser, MailMessages::Get);
    dispatcher.Register(GetSentMail, FacadeCaller::AnyUser, MailMessages::Sent);
    dispatcher.Register(GetMailList, FacadeCaller::AnyUser, MailMessages::List);
    dispatcher.Register(NewFolder, FacadeCaller::AnyUser, [](CallContext&) { return MailFolders::Empty(); });
    dispatcher.Register(GetFolder, FacadeCaller::AnyUser, MailFolders::Get);
    dispatcher.Register(GetFolders, FacadeCaller::AnyUser, MailFolders::List);
    dispatcher.Register(SaveFolder, FacadeCaller::AnyUser,
                        [](CallContext& context, const FacadeDataSet& folder) { return MailFolders::Save(context, *folder); });
    dispatcher.Register(SendMail, FacadeCaller::AnyUser, withMessage(MailMessages::Send));
    dispatcher.Register(MarkRead, FacadeCaller::AnyUser, MailMessages::MarkRead);
    dispatcher.Register(MoveToFolder, FacadeCaller::AnyUser,
                        [](CallContext& context, const FacadeDataSet& moves) { MailMessages::MoveToFolders(context, *moves); });
    dispatcher.Register(GetUnreadCount, FacadeCaller::AnyUser, MailMessages::UnreadCount);
    // The client's int is accepted but not used: TakeNew takes the user from the session.
    dispatcher.Register(GetNewMail, FacadeCaller::AnyUser,
                        [](CallContext& context, int) { return MailMessages::TakeNew(context); });
    dispatcher.Register(GetUnreadMail, FacadeCaller::AnyUser, MailMessages::Unread);
}

} // namespace qor
