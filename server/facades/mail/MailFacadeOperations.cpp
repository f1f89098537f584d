/*
 * Connects the mail facade's operations to the message and folder functions. Operations that take
 * a whole message share one adapter, which also hands them the lookup from table to module; the
 * rest are registered directly or through small lambdas.
 */
#include "CallContext.h"
#include "Dispatcher.h"
#include "MailRows.h"

namespace qor {

void RegisterMailFacade(Dispatcher& dispatcher, MailModuleOfTable moduleOfTable)
{
    using namespace MailFacade;
    // Turns a store function into a handler that unwraps the three data sets and adds the lookup
    // as last argument. The lookup is captured by copy, so each handler keeps its own after this
    // function returns.
    const auto withMessage = [moduleOfTable](auto store) {
        return [moduleOfTable, store](CallContext& context, const FacadeDataSet& mail, const FacadeDataSet& links,
                                      const FacadeDataSet& receivers) {
            return store(context, *mail, *links, *receivers, moduleOfTable);
        };
    };
    dispatcher.Register(UpdateDraft, withMessage(MailMessages::UpdateDraft));
    dispatcher.Register(SaveDraft, withMessage(MailMessages::SaveDraft));
    dispatcher.Register(DeleteMail, MailMessages::Delete);
    dispatcher.Register(NewMail, [](CallContext&) { return MailMessages::Empty(); });
    dispatcher.Register(GetMail, MailMessages::Get);
    dispatcher.Register(GetSentMail, MailMessages::Sent);
    dispatcher.Register(GetMailList, MailMessages::List);
    dispatcher.Register(NewFolder, [](CallContext&) { return MailFolders::Empty(); });
    dispatcher.Register(GetFolder, MailFolders::Get);
    dispatcher.Register(GetFolders, MailFolders::List);
    dispatcher.Register(SaveFolder,
                        [](CallContext& context, const FacadeDataSet& folder) { return MailFolders::Save(context, *folder); });
    dispatcher.Register(SendMail, withMessage(MailMessages::Send));
    dispatcher.Register(MarkRead, MailMessages::MarkRead);
    dispatcher.Register(MoveToFolder,
                        [](CallContext& context, const FacadeDataSet& moves) { MailMessages::MoveToFolders(context, *moves); });
    dispatcher.Register(GetUnreadCount, MailMessages::UnreadCount);
    // The client's int is accepted to fit the operation's signature but ignored; TakeNew gets the
    // context alone.
    dispatcher.Register(GetNewMail, [](CallContext& context, int) { return MailMessages::TakeNew(context); });
    dispatcher.Register(GetUnreadMail, MailMessages::Unread);
}

} // namespace qor
