#pragma once

#include "DataRowFacade.h"
#include "Dispatcher.h"
#include "Migrations.h"
#include "OutMessageDocument.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

class CallContext;
class Database;
class DataRowTable;
class Dispatcher;

// Server codes of the outgoing-message operations besides kMessageMustBeSentByOwnerCode.
inline constexpr int kUnitEidMissingCode = 270;
inline constexpr int kMessageTypeNotActiveCode = 271;
inline constexpr int kOutMessageNotFoundCode = 272;

// The message types (one per body document, all active at first), the outbox and the
// "To send" list. They read units, unit addresses, users and patients, so they come after the
// core's, the frame set's and the patients' schemas.
inline constexpr auto kOutboxSchemaArea = QLatin1StringView("outbox");
QList<Migration> OutboxMigrations();

// The outgoing messages of one data-row module (DRMsgOutOperations in DataRowFacade.h). Rules:
//   CreateOutMessage stages the text under the caller (user and unit) after checking that it
//   is a QorMessage with only its Body, of an active message type (271 otherwise); the
//   addressing ids are kept as the client sent them. The text is parsed by the operation's
//   preparation (PrepareOutMessage), before the call's transaction: 273 beyond the bounds.
//   SendOutMessage takes a message the caller staged on this module (272 otherwise; its
//   preparation parses the staged text before the call's transaction, and a text staged
//   otherwise by then is 272 too) and the
//   data row version it sends; the caller must be able to read the row (15), the row's unit
//   and patient must be those the message was staged with (FacadeProtocolError), the row's
//   owner must be the caller (136 "Message must be sent by owner") and the row's unit must
//   have an EID (270 "EID not specified for selected Unit"). The server then writes the
//   envelope and header and the message is in the outbox, sent: ToSystem carries the receiving
//   address's EID with its name and address, the header's Receiver the person's. A refused send drops the
//   staged text, so nothing of a message that was not sent stays at the server.
//   AddToSendList puts the row, readable by the caller, on its owner's "To send" list once;
//   adding it again replaces the title.
// Whom a message that belongs to no data row is about and goes to besides the address: the
// patient (0: none) and the Receiver leaves of the header (none when empty).
struct UnboundMessageParties {
    int patientId = 0;
    XmlLeaves receiver;
};
// Sends a message that belongs to no data row, at once, from the caller's unit (which must have
// an EID, 270) to an address of the register: the same text rules as CreateOutMessage (271 for
// a type that is not active). The message's id in the outbox.
int SendUnboundOutMessage(CallContext& context, const QString& coClass, const QString& messageXml, int receiverAddressId,
                          const UnboundMessageParties& parties = {});
// The same for a message text parsed already (PrepareOutMessage).
int SendUnboundOutMessage(CallContext& context, const QString& coClass, OutMessageDocument document, int receiverAddressId,
                          const UnboundMessageParties& parties = {});

// The preparation (Dispatcher::SetPreparation) of an operation whose argument `index` is a message
// text: OutMessageDocument::Parse before the call's transaction.
FacadePreparation PrepareOutMessage(qsizetype index);
// The document PrepareOutMessage made of the call's message text; taken once.
OutMessageDocument TakePreparedOutMessage(CallContext& context);

// Hands a message this call put into the outbox to an outside service once the call is committed,
// so that no lock is held while the service answers: `post` gets the message as the outbox keeps
// it and says whether the service took it. The call's result is then the message's id; when the
// service did not take it, the message leaves the outbox again (in a transaction of its own) and
// the call fails with FacadeError refusedCode.
void HandOverAfterCommit(CallContext& context, int messageId, std::function<bool(const QString&)> post, int refusedCode);

// The Receiver leaves of a header for a person of the receiving address: ID (the person's EID),
// Name, Title and the contact fields, those that are not empty; none for 0 or a person who is not
// of that address.
XmlLeaves ReceiverPersonLeaves(Database& database, int addressId, int personId);

// One row of the outbox: "C" staged, with no data row, version, sender or sent time yet, or "S"
// sent. Times are wall-clock milliseconds.
struct OutMessageRow {
    QString state;
    QString coClass;
    QString type;
    QString xml;
    int receiverAddressId = 0;
    int receiverPersonId = 0;
    int unitId = 0;
    int patientId = 0;
    int ownerId = 0;
    int stagedBy = 0;
    qint64 staged = 0;
    std::optional<int> dataRowId;
    std::optional<int> version;
    std::optional<int> sentBy;
    std::optional<qint64> sent;
};
// Stores the row as it stands; its message id.
int InsertOutMessage(Database& database, const OutMessageRow& row);

class DataRowMsgOut {
public:
    explicit DataRowMsgOut(std::shared_ptr<const DataRowTable> table);

    void Register(Dispatcher& dispatcher) const;

    int CreateOutMessage(CallContext& context, const QString& messageXml, int receiverAddressId, int unitId, int patientId,
                         int ownerId, int receiverPersonId) const;
    void SendOutMessage(CallContext& context, int dataRowId, int version, int messageId) const;
    void AddToSendList(CallContext& context, int dataRowId, const QString& title) const;

private:
    QString CoClass() const;

    std::shared_ptr<const DataRowTable> m_table;
};

} // namespace qor
