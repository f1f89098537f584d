/*
 * Describes the web-booking XML of the planner as typed nodes, from the body down to single
 * fields. The offer of a unit consists of four lists whose items refer to each other by text ids,
 * so a bookable time names its resource and time type instead of containing them. Bookings,
 * confirmations and cancellations share small reference types through aliases; the element name
 * comes from the getter, not from the class, so one class can serve several elements. The classes
 * hold no rules of their own: matching ids and sensible times are up to the code that fills them.
 */
#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorWebPlanner": web-booking data of the planner. A body holds any of seven parts; touching
// a part's getter adds its element, so a writer touches only the parts it sends. Identifiers,
// names, dates and times are text.

// The bookable offer of a unit.
class TXMLBookablesResource : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, ResourceId, Description, XResourceId)
};

// An item of BookablesTimeTypes; the pairs and the times below refer to it by TimeTypeId.
class TXMLTimeType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, TimeTypeId, Description)
};

// Pairs one time type with one resource by their ids; the two integers belong to the pair, not to
// the resource or the time type alone.
class TXMLBookablesTimeTypeResource : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(TimeTypeId, ResourceId)
    QOR_XML_INTEGER(TimeOffsetHour, PublicationDays)
};

// One offered span of a resource. Start and Stop are plain text that is neither parsed nor
// compared here, so a Stop before its Start goes unnoticed.
class TXMLBookablesTime : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Start, Stop, ResourceId, TimeTypeId)
    QOR_XML_INTEGER(Simultaneous)
};

using TXMLBookablesResources = ModuleXmlListNode<TXMLBookablesResource, "BookablesResource">;
using TXMLBookablesTimeTypes = ModuleXmlListNode<TXMLTimeType, "TimeType">;
using TXMLBookablesTimeTypesResources = ModuleXmlListNode<TXMLBookablesTimeTypeResource, "BookablesTimeTypeResource">;
using TXMLBookablesTimes = ModuleXmlListNode<TXMLBookablesTime, "BookablesTime">;

// Each list has a wrapper element named by its getter, with items named by the string in the list
// type: BookablesTimes contains BookablesTime elements. Touching a list getter adds the wrapper
// even if no item follows.
class TXMLBookables : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(UnitId)
    QOR_XML_ELEMENT(TXMLBookablesResources, BookablesResources)
    QOR_XML_ELEMENT(TXMLBookablesTimeTypes, BookablesTimeTypes)
    QOR_XML_ELEMENT(TXMLBookablesTimeTypesResources, BookablesTimeTypesResources)
    QOR_XML_ELEMENT(TXMLBookablesTimes, BookablesTimes)
};

// The current bookings of a unit; the getter reaches the first booking only.
class TXMLCurrentBookingsBooking : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(PatientId, Start, Stop, AppointmentId, ResourceId, TimeTypeId)
    QOR_XML_BOOLEAN(Webboked)
};

// The booking is declared as a single element and not as a list type, so further sibling bookings
// in a received message cannot be reached through this class.
class TXMLCurrentBookings : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(UnitId)
    QOR_XML_ELEMENT(TXMLCurrentBookingsBooking, CurrentBookingsBooking)
};

// A booking made on the web, its response and its confirmation.
class TXMLBooker : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(PatientId, FirstName, LastName, Cause, Email, PhoneNumber)
    QOR_XML_BOOLEAN(SMSReminder)
    QOR_XML_TEXT(Lang)
};

// The resource and time type of a booking and of a confirmation.
class TXMLResourceReference : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ResId, ResName, AltResId, AltResIdType)
};

class TXMLTimeTypeReference : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(TimeTypeId, TimeTypeName)
};

using TXMLBookingResource = TXMLResourceReference;
using TXMLBookingTimeType = TXMLTimeTypeReference;
using TXMLConfirmationResource = TXMLResourceReference;
using TXMLConfirmationTimeType = TXMLTimeTypeReference;

// Ids under which another system knows the booking; XsysBookId also occurs in TXMLConfirmation.
class TXMLExternalSystem : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(XsysName, XsysBookId, XsysUnitId)
};

// The booking id and address of a booking or a cancellation.
class TXMLResponseInfo : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(BookingId, Url)
};

using TXMLBookingResponseInfo = TXMLResponseInfo;
using TXMLCancelBookingResponseInfo = TXMLResponseInfo;

// Elements appear as they are touched: setting UnitId, the booker's SMSReminder and the BookingId
// of the response info writes no BookingResource, BookingTimeType or ExternalSystem.
class TXMLBooking : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(UnitId, AltUnitId, AltUnitIdType, Start, Stop)
    QOR_XML_ELEMENT(TXMLBooker, Booker)
    QOR_XML_ELEMENT(TXMLBookingResource, BookingResource)
    QOR_XML_ELEMENT(TXMLBookingTimeType, BookingTimeType)
    QOR_XML_ELEMENT(TXMLExternalSystem, ExternalSystem)
    QOR_XML_ELEMENT(TXMLBookingResponseInfo, BookingResponseInfo)
};

// A part of the body in its own right, separate from the BookingResponseInfo inside a booking,
// though both carry a BookingId.
class TXMLResponse : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_BOOLEAN(Result)
    QOR_XML_TEXT(BookingId, SystemInfo, ResponseType, AppointmentId)
};

// The booker's fields without Cause, SMSReminder and Lang.
class TXMLConfirmationPatient : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(PatientId, FirstName, LastName, Email, PhoneNumber)
};

// ResourceId is a text directly in the confirmation and separate from the ResId inside
// ConfirmationResource; setting one does not set the other.
class TXMLConfirmation : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_BOOLEAN(Result)
    QOR_XML_TEXT(SystemInfo, UnitId, AltUnitId, AltUnitIdType, UnitName, Start, Stop, ResourceId, XsysBookId)
    QOR_XML_ELEMENT(TXMLConfirmationPatient, ConfirmationPatient)
    QOR_XML_ELEMENT(TXMLConfirmationResource, ConfirmationResource)
    QOR_XML_ELEMENT(TXMLConfirmationTimeType, ConfirmationTimeType)
};

// Cancellation and administration.
class TXMLSendConfirmation : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Email, EAN)
};

// The patient's id and names stand directly in this element, unlike in TXMLConfirmation, which
// nests them in ConfirmationPatient.
class TXMLCancelBooking : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(UnitId, PatientId, AppointmentId, FirstName, LastName, Email, Start, Lang, ResName)
    QOR_XML_ELEMENT(TXMLCancelBookingResponseInfo, CancelBookingResponseInfo)
    QOR_XML_ELEMENT(TXMLSendConfirmation, SendConfirmation)
};

// Carries just the unit id; the offer itself travels in TXMLBookables.
class TXMLRefreshBookables : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(UnitId)
};

class TXMLAdmin : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLRefreshBookables, RefreshBookables)
};

// Parts can be combined in one body: a booking and a list of bookable times written to the same
// message can both be read back.
class TXMLQorWebPlanner : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLBookables, Bookables)
    QOR_XML_ELEMENT(TXMLCurrentBookings, CurrentBookings)
    QOR_XML_ELEMENT(TXMLConfirmation, Confirmation)
    QOR_XML_ELEMENT(TXMLResponse, Response)
    QOR_XML_ELEMENT(TXMLCancelBooking, CancelBooking)
    QOR_XML_ELEMENT(TXMLBooking, Booking)
    QOR_XML_ELEMENT(TXMLAdmin, Admin)
};

} // namespace qor::QorMessage
