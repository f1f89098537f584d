/*
 * Turns a received address message into plain entries for import, after checking that it comes
 * from the configured register. The check throws on the first condition that fails, so no entry is
 * read from a refused message. Each entry then collects its address fields and its service
 * changes.
 */
#include "QorAddress.h"

#include "QorMessage.h"

namespace qor::QorMessage {

namespace {

void CheckSender(TXMLQorMessage message, const QString& trustedSenderId)
{
    const auto refuse = [](const QString& why) {
        throw MessageContentError(QStringLiteral("The address message is not taken: %1").arg(why));
    };
    // Must come before the comparison below: with an empty trusted ID, a message with an empty
    // sender ID would match.
    if (trustedSenderId.isEmpty())
        refuse(QStringLiteral("no address register sender is configured."));
    if (!message.HasChild(QStringLiteral("Envelope")))
        refuse(QStringLiteral("it names no sender."));
    TXMLEnvelope envelope = message.Envelope();
    if (envelope.Message().Type() != u"QorAddress")
        refuse(QStringLiteral("it is not an address message."));
    const QString sender = envelope.FromSystem().ID();
    // An exact comparison, so case and surrounding blanks count.
    if (sender != trustedSenderId)
        refuse(QStringLiteral("its sender \"%1\" is not the address register.").arg(sender));
}

AddressRegisterEntry ReadEntry(TXMLServiceAddress item)
{
    TXMLSystemType address = item.Address();
    // Filled by position: the order must follow the fields of AddressRegisterEntry, and a swap of
    // two texts would still compile. The two empty lists at the end are addedTypes and
    // removedTypes, filled below.
    AddressRegisterEntry entry{address.ID(),
                               address.Name(),
                               address.Address1(),
                               address.Address2(),
                               address.ZipCode(),
                               address.City(),
                               address.Country(),
                               address.State(),
                               address.PhoneNumber(),
                               address.FaxNumber(),
                               address.Email(),
                               {},
                               {}};
    const TXMLServiceList services = item.Service();
    for (int i = 0; i < services.Count(); ++i) {
        TXMLService service = services.Items(i);
        const QString action = service.Action();
        if (action == u"Add")
            entry.addedTypes << service.QorMessageType();
        else if (action == u"Del")
            entry.removedTypes << service.QorMessageType();
    }
    return entry;
}

} // namespace

QList<AddressRegisterEntry> ReadAddressRegisterEntries(TXMLQorMessage message, const QString& trustedSenderId)
{
    CheckSender(message, trustedSenderId);
    TXMLQorAddress body = message.Body().QorAddress();
    QList<AddressRegisterEntry> entries;
    for (int i = 0; i < body.Count(); ++i)
        entries.append(ReadEntry(body.Items(i)));
    return entries;
}

} // namespace qor::QorMessage
