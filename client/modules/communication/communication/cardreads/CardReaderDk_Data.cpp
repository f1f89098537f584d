/*
 * Receives card reads as module commands, matches them to patients and writes them to the
 * card-read log. A read passes from CreateFrame through ProcessCardRead to StoreCardRead, which
 * saves it and then tells the inbox and the other modules. The way back starts with the event set
 * in CreateEvents: a planner's answer reaches MarkBooked, which sets the flag on the stored
 * record. Records are changed by editing a fetched data set and sending its delta to the server.
 */
#include "CardReaderDk_Data.h"

#include "CardReaderDk_OverView.h"
#include "CardReaderDk_Settings.h"
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "GetPatientFacade.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "CardReadRules.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

Q_LOGGING_CATEGORY(lcCardReader, "qor.client.cardreader")

namespace qor {

namespace {

const QString kCardXmlParam = QStringLiteral("CARD_XML");
constexpr TBusFlags kAcceptOtherModulesRows = kBusAcceptOtherChanged | kBusAcceptOtherAdded;
constexpr int kModuleImage = 0;

} // namespace

TZVCardReaderData::TZVCardReaderData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("CardReader Dk"));
    m_viewCardReader = AddModuleAction(QStringLiteral("act0BViewCardReader"), tr("CardReader"), kModuleImage,
                                       TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    SetOrgImageIndex(kModuleImage);
    MenuVisa().addAction(m_viewCardReader);
    Frames().AddFrame<TfrmCardReaderOverView>(TModuleCommand::mcOverView);
    Frames().AddFrame<TZVCardReaderSettingsFrame>(TModuleCommand::mcSettings);
    SetMessageFlags(kAcceptOtherModulesRows);
    SetNavigatorNode({ngAdministration, {}, m_viewCardReader, 0});
}

void TZVCardReaderData::CreateEvents()
{
    TZVdaModuleOf::CreateEvents();
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { MarkBooked(sender, text); });
}

void TZVCardReaderData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // A card read arrives as a command but opens no window: on that path frame is left as the
    // caller passed it.
    if (command.GetCommand() != TModuleCommand::mcPatientCard) {
        TZVdaModuleOf::CreateFrame(owner, frame, command);
        return;
    }
    ProcessCardRead(command.ParamCommand().ParamList().GetParam(kCardXmlParam));
}

void TZVCardReaderData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

void TZVCardReaderData::ProcessCardRead(const QString& xml)
{
    TXMLCardReaderDk document = GetCardReaderDk(xml);
    // Done before XmlText is taken below, so that the stored text carries the declaration.
    document.DeclareUtf8();
    TCodeNumberHandler handler = GetCodeNumberHandler();
    handler.SetCodeNumber(document.CodeNumber());
    const QString display = handler.DisplayCodeNumber();
    // This conversion can throw, so it runs before the members are touched; a read with an
    // unusable time leaves those of the previous read in place.
    const QDateTime created = CardRegisteredTime(document.CardRegistered());
    m_document = document;
    m_patientId = -1;
    m_patientName = display + u' ' + document.LastName() + QStringLiteral(", ") + document.Name();
    m_created = created;
    // For these cards the name is not used: the display text shrinks to the code number, and the
    // first name is emptied in the document before its text is stored. A patient found below still
    // supplies the registered name.
    if (document.CardType() == QLatin1StringView("0") || document.Name() == QLatin1StringView("%")) {
        m_patientName = display;
        document.SetName(QString());
    }
    FindPatientByCodeNumber(document.CodeNumber(), m_patientId, m_patientName);
    StoreCardRead(m_patientId, m_patientName, document.XmlText(), m_created);
}

void TZVCardReaderData::FindPatientByCodeNumber(const QString& codeNumber, int& patientId, QString& patientName)
{
    auto found = CallCardReads(GetPatientFacade::FindByCodeNumber, codeNumber);
    // With no match or several, both arguments keep what the caller put in; for ProcessCardRead
    // that is -1 and the text built from the card.
    if (found->RecordCount() != 1)
        return;
    found->First();
    patientName = found->FieldByName(QStringLiteral("Name")).AsString();
    patientId = found->FieldByName(QStringLiteral("PatientID")).AsInteger();
}

void TZVCardReaderData::StoreCardRead(int patientId, const QString& patientName, const QString& xml, const QDateTime& created)
{
    auto read = CallCardReads(CardReaderLoggDkFacade::NewCardRead);
    read->Append();
    read->FieldByName(QStringLiteral("Created")).SetValue(created);
    // The record gets either the name or the ID. The inbox shows PatientName just for reads
    // without a patient and builds the text of the others from the patient's own fields.
    if (patientId == -1)
        read->FieldByName(QStringLiteral("PatientName")).SetValue(patientName);
    else
        read->FieldByName(QStringLiteral("PatientID")).SetValue(patientId);
    read->FieldByName(QStringLiteral("XmlData")).SetValue(xml);
    read->FieldByName(QStringLiteral("UnitID")).SetValue(SessionFrameData().UnitID());
    read->FieldByName(QStringLiteral("Booked")).SetValue(false);
    read->FieldByName(QStringLiteral("Arrived")).SetValue(false);
    read->Post();
    // The save comes before both announcements, so an exception here means nobody is told of a
    // read that was not stored.
    CallCardReads(CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read));
    PostModuleNotify(kCardReadStored);

    ModuleDataExchange::TXMLQorModuleDataExchange announcement = Party() ? Party()->NewExchangeDocument()
                                                                         : ModuleDataExchange::NewQorModuleDataExchange();
    announcement.SetSourceModuleID(ModuleIDToInt(kModuleID));
    // The patient ID is sent as it is, so an unmatched read is announced with -1.
    announcement.Appointment().AppointmentDetail().Add().Patient().Add().SetID(patientId);
    Events().PostNewWithData(announcement.OwnerDocument().ToString());
}

void TZVCardReaderData::MarkBooked(TModuleID senderModuleId, const QString& text)
{
    try {
        const std::optional<TCardReadBooking> booking = CardReadBookingOf(ModuleIDToInt(senderModuleId), text);
        if (!booking)
            return;
        auto read = CallCardReads(CardReaderLoggDkFacade::GetCardRead, booking->crid);
        // A read that is gone, belongs to another patient or is already booked is left alone, so a
        // repeated answer causes neither a second save nor another notice.
        if (read->IsEmpty() || read->FieldByName(QStringLiteral("PatientID")).AsInteger() != booking->patientId ||
            read->FieldByName(QStringLiteral("Booked")).AsBoolean())
            return;
        read->Edit();
        read->FieldByName(QStringLiteral("Booked")).SetValue(true);
        read->Post();
        // A negative result posts no notice, and the inbox is not reloaded on account of this
        // booking.
        if (CallCardReads(CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read)) >= 0)
            PostModuleNotify(kCardReadBooked);
    } catch (const std::exception& error) {
        // The exception ends here and does not travel back into the event delivery that called the
        // handler.
        qCWarning(lcCardReader).noquote() << "A booking could not be marked on its card read:" << error.what();
        QApplication::beep();
    }
}

bool DeleteCardRead(int crid)
{
    auto read = CallCardReads(CardReaderLoggDkFacade::GetCardRead, crid);
    // A read that no longer exists counts as deleted: nothing is saved and the result is still
    // true.
    if (!read->IsEmpty()) {
        read->Delete();
        CallCardReads(CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read));
    }
    return true;
}

bool RegisterCardReaderModule()
{
    return RegisterModule<TZVCardReaderData>();
}

} // namespace qor
