#pragma once

#include "DataSet.h"
#include "FacadeOp.h"
#include "MailFacade.h"
#include "MailStore.h"

namespace qor {

class CallContext;

// 1080 unless the user is the session's.
void RequireSessionMailUser(const CallContext& context, int userId);

namespace MailMessages {
MailFacade::MailRecordsets Empty();
MailFacade::MailRecordsets Get(CallContext& context, int mailId);
// Received, draft and filed messages of the user.
FacadeDataSet List(CallContext& context, int userId);
FacadeDataSet Sent(CallContext& context, int userId);
FacadeDataSet Unread(CallContext& context, int userId, int patientId);
int UnreadCount(CallContext& context, int userId, int patientId);
// The session user's received messages not announced yet, marked announced.
FacadeDataSet TakeNew(CallContext& context);
int SaveDraft(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers, const MailModuleOfTable& modules);
void UpdateDraft(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers, const MailModuleOfTable& modules);
int Send(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers, const MailModuleOfTable& modules);
void MarkRead(CallContext& context, int mailId, const QString& receiptSubject, const QString& receiptText);
void MoveToFolders(CallContext& context, DataSet& moves);
void Delete(CallContext& context, int mailId);
} // namespace MailMessages

namespace MailFolders {
FacadeDataSet List(CallContext& context, int userId);
FacadeDataSet Empty();
FacadeDataSet Get(CallContext& context, int folderId);
int Save(CallContext& context, const DataSet& folders);
// 1087 unless the folder is the session user's.
void RequireOwn(CallContext& context, const QVariant& folderId);
} // namespace MailFolders

} // namespace qor
