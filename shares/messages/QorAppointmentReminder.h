#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorAppointmentReminder": one appointment reminder by SMS.
class TXMLQorAppointmentReminder : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ID, Function, PhoneNumber, NotificationDate, AppointmentDate, SMS)
};

} // namespace qor::QorMessage
