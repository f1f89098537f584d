/*
 * Gathers the body documents of the message types under one XML node, so that a message body leads
 * to each typed document through the accessor of its element name. A sender takes the accessor for
 * its type and hands the node to a fill routine such as FillQorPrescriptionDk, which takes it by
 * value and writes through it into the message. Calling an accessor just to see which document a
 * message holds would itself add an empty element, so a reader tests with HasChild first.
 */
#pragma once

#include "CPSAddPatient.h"
#include "QorAddress.h"
#include "QorAppointmentReminder.h"
#include "QorAuthentTicket.h"
#include "QorCasebook.h"
#include "QorDocument.h"
#include "QorEconomyDkCollectiveBill.h"
#include "QorEconomyDkInvoice.h"
#include "QorMessageGeneralReferral.h"
#include "QorMessageGeneralReferralAnswer.h"
#include "QorLabOrder.h"
#include "QorLabResult.h"
#include "QorPatientOverview.h"
#include "QorPrescriptionDk.h"
#include "QorPrescriptionInt.h"
#include "QorPrescriptionSv.h"
#include "QorRadiologyOrder.h"
#include "QorRadiologyResult.h"
#include "QorReceipt.h"
#include "QorReport.h"
#include "QorSMS.h"
#include "QorSickLeaveSv.h"
#include "QorTalonLvReport.h"
#include "QorWebPlanner.h"

namespace qor::QorMessage {

// The body of a message: one child element per message type, of which a message carries the
// one named by its Message's Type. Each accessor returns that body document, creating its
// element when absent.
class TXMLBody : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    // The first argument is the node class, the second the element name in the message; they need
    // not match, as TXMLQorDocumentType under "QorDocument" shows. Changing the second argument
    // changes the XML itself. The sequence of these declarations has no effect on a message,
    // because an absent child is appended when it is first reached.
    QOR_XML_ELEMENT(TXMLQorReceipt, QorReceipt)
    QOR_XML_ELEMENT(TXMLQorDocumentType, QorDocument)
    QOR_XML_ELEMENT(TXMLQorLabOrder, QorLabOrder)
    QOR_XML_ELEMENT(TXMLQorLabResult, QorLabResult)
    QOR_XML_ELEMENT(TXMLCPSAddPatient, CPSAddPatient)
    QOR_XML_ELEMENT(TXMLQorAppointmentReminder, QorAppointmentReminder)
    QOR_XML_ELEMENT(TXMLQorPrescriptionSv, QorPrescriptionSv)
    QOR_XML_ELEMENT(TXMLQorSickLeaveSv, QorSickLeaveSv)
    QOR_XML_ELEMENT(TXMLQorPrescriptionDk, QorPrescriptionDk)
    QOR_XML_ELEMENT(TXMLQorAddress, QorAddress)
    QOR_XML_ELEMENT(TXMLQorEconomyDkCollectiveBill, QorEconomyDkCollectiveBill)
    QOR_XML_ELEMENT(TXMLQorEconomyDkInvoice, QorEconomyDkInvoice)
    QOR_XML_ELEMENT(TXMLQorRadiologyOrder, QorRadiologyOrder)
    QOR_XML_ELEMENT(TXMLQorRadiologyResult, QorRadiologyResult)
    QOR_XML_ELEMENT(TXMLQorAuthentTicket, QorAuthentTicket)
    QOR_XML_ELEMENT(TXMLQorCasebook, QorCasebook)
    QOR_XML_ELEMENT(TXMLQorGeneralReferral, QorGeneralReferral)
    QOR_XML_ELEMENT(TXMLQorGeneralReferralAnswer, QorGeneralReferralAnswer)
    QOR_XML_ELEMENT(TXMLQorTalonLvReport, QorTalonLvReport)
    QOR_XML_ELEMENT(TXMLQorPrescriptionInt, QorPrescriptionInt)
    QOR_XML_ELEMENT(TXMLQorWebPlanner, QorWebPlanner)
    QOR_XML_ELEMENT(TXMLQorSMS, QorSMS)
    QOR_XML_ELEMENT(TXMLQorReport, QorReport)
    QOR_XML_ELEMENT(TXMLQorPatientOverview, QorPatientOverview)
};

} // namespace qor::QorMessage
