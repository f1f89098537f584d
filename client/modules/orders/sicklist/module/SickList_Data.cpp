/*
 * Implements the sick-leave module: its actions, menus and frames, its previews, printing and
 * sending of certificates. Commands reach a frame through the makers registered in the
 * constructor, with the mini frame handled separately in CreateFrame. Previews and sending fetch
 * their certificate through LoadRow, and the period texts come from CertificateDegrees, which the
 * mini frame uses too. Sending goes from the row to a receiver, then to the message XML, and hands
 * over to SendModuleMessage last, so a refusal or failure on the way sends nothing.
 */
#include "SickList_Data.h"

#include "DataRowFacadeProxy.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "SendModuleMessage.h"
#include "SickLeaveMessage.h"
#include "SickListFacade.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>

namespace qor {

namespace {

using namespace SickListFacade;
using namespace SickListFacade::Fields;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// A period day counts when it lies after the zero day of stored date-times (1899-12-30).
bool IsUsedDay(const DataSet& row, const QString& field)
{
    // The null test comes first, so no date is read from a null field. A stored 1899-12-30 counts
    // as unset, while 1899-12-31 would count as used.
    const Field& value = row.FieldByName(field);
    return !value.IsNull() && value.AsDateTime().date() > QDate(1899, 12, 30);
}

QString DayText(const DataSet& row, const QString& field)
{
    return DateToShortStr(false, row.FieldByName(field).AsDateTime());
}

QString Diagnosis(const DataSet& row)
{
    // For example, code M54.5 and diagnosis Lumbago give "M54.5 Lumbago".
    return Text(row, kDiagnosisCode) + u' ' + Text(row, kDiagnosis);
}

// Both the field definitions and the values of a printed certificate are copied by this one list,
// which keeps the two in step.
QStringList CertificatePrintFieldNames()
{
    QStringList names;
    for (const FieldDef& field : CertificatePrintFields())
        names << field.name;
    return names;
}

// Keeps the addresses whose EID is not null, in the order of the data set. It moves the data set's
// cursor and leaves it at the end.
QList<TSickListReceiver> ElectronicReceivers(DataSet& addresses)
{
    QList<TSickListReceiver> receivers;
    for (addresses.First(); !addresses.Eof(); addresses.Next())
        if (!addresses.FieldByName(kEID).IsNull())
            receivers << TSickListReceiver{addresses.FieldByName(kAddressID).AsInteger(), Text(addresses, kName)};
    return receivers;
}

} // namespace

TZVSickListData::TZVSickListData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newSickList(AddModuleAction(QStringLiteral("act07NewSickList"), tr("Sickleave (SV)"), kImageIndex, TActionCategory::New,
                                    [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewSickList(AddModuleAction(QStringLiteral("act07ViewSickList"), tr("Sickleave (SV)"), kImageIndex,
                                     TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_chooseReceiver(&ChooseSickListReceiver)
{
    m_newSickList->setToolTip(tr("Sicklist"));
    m_viewSickList->setToolTip(tr("Sicklist"));
    // Stays -1 if the overlay call supplies no index, and the module's plain image is then used.
    // LoadHeader later shows this image in the previews.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newSickList, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    SetCaption(tr("Sickleave (SV)"));
    // Icon and text are copied into the menu item once, so later changes to the action do not
    // reach it. Choosing the item triggers the action, so menu and action run the same command.
    for (auto [action, menu, name] :
         {std::tuple{m_newSickList, &MenuCreate(), "muNewSickList"}, std::tuple{m_viewSickList, &MenuVisa(), "muViewSickList"}}) {
        QAction* item = menu->addAction(action->icon(), action->text());
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    }
    // The returned function runs long after the constructor has ended, so it holds its own copy of
    // kind and takes only the module by pointer.
    const auto frame = [this](TSickListFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) { return Make(kind, owner, command); };
    };
    Frames().AddFrame(TModuleCommand::mcSettings, frame(TSickListFrame::Settings));
    Frames().AddFrame(TModuleCommand::mcOverView, frame(TSickListFrame::OverView));
    // New and edit share one frame; the command is passed along to the maker, so the editor can
    // tell them apart.
    Frames().AddFrame(TModuleCommand::mcNew, frame(TSickListFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcEdit, frame(TSickListFrame::Edit));
    Frames().AddFrame(TModuleCommand::mcView, frame(TSickListFrame::View));
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The unique_ptr deletes the preview if FillPreview throws, for instance when the row
        // cannot be loaded. Only a filled preview is released to the caller.
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        FillPreview(*preview, command.ParamCommand().DataRowID(), -1);
        return static_cast<QWidget*>(preview.release());
    });
    SetNavigatorNode({ngCasebook, {}, m_viewSickList, 0, m_newSickList});
}

TZVSickListData::~TZVSickListData() = default;

FacadeSession TZVSickListData::Session() const
{
    return PartySession(Party());
}

QWidget* TZVSickListData::Make(TSickListFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return SickListFrameMakers::Make(frame, *this, owner, command);
}

void TZVSickListData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // The constructor adds no frame for mcMini, so it is made here; every other command goes to
    // the base class, which is given the same arguments.
    if (command.GetCommand() == TModuleCommand::mcMini)
        frame = Make(TSickListFrame::Mini, owner, command);
    else
        TZVdaModule::CreateFrame(owner, frame, command);
}

QMenu* TZVSickListData::GetMainMenu()
{
    return &MainMenu();
}

std::unique_ptr<DataSet> TZVSickListData::LoadRow(int dataRowId, int version) const
{
    // Version -1 asks for the row by its ID alone, any other value for that particular version.
    std::unique_ptr<DataSet> row = version == -1
                                       ? FacadeProxy::Call(Session(), kDataRowOperations.GetDataRow, dataRowId)
                                       : FacadeProxy::Call(Session(), kDataRowOperations.GetDataRowVersion, dataRowId, version);
    // Callers read fields straight from the result, so the cursor is placed on the first record
    // here.
    row->First();
    return row;
}

void TZVSickListData::RenderDataRowPreview(IDataRow& target)
{
    const std::unique_ptr<DataSet> row = LoadRow(target.GetDataRowID(), -1);
    // Unless exactly one record came back, the target gets no text at all.
    if (row->RecordCount() != 1)
        return;
    target.AddTextItem(tr("Sickleave (SV)"), kDataRowHeadLevel, Diagnosis(*row));
    for (const auto& [degree, period] : CertificateDegrees(*row))
        target.AddTextItem(QStringLiteral("%1%").arg(degree), kDataRowSubKeywordLevel, period);
    if (!Text(*row, kComment).isEmpty())
        target.AddTextItem(tr("Kommentar"), kDataRowSubKeywordLevel, Text(*row, kComment));
}

void TZVSickListData::LoadHeader(TfrmDataRowPreViewRich& preview, const DataSet& row) const
{
    preview.SetModuleImage(OrgImageIndex());
    preview.LoadHeaderFromDataSet(row);
    preview.SetCaption(tr("Sickleave (SV)"));
}

std::unique_ptr<DataSet> TZVSickListData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    TZVFrameData* frameData = FrameData();
    if (frameData)
        frameData->BeginWait();
    // Ends the wait on every way out, including an exception from loading the row. It is skipped
    // when there was no frame data, matching the BeginWait above.
    const auto endWait = qScopeGuard([frameData] {
        if (frameData)
            frameData->EndWait();
    });
    // Loading comes before BeginLoad, so a facade error leaves the preview untouched and not stuck
    // between BeginLoad and EndLoad.
    std::unique_ptr<DataSet> row = LoadRow(dataRowId, version);
    preview.BeginLoad();
    LoadHeader(preview, *row);
    // Counts the text rows as they are written. With two complete degrees the diagnosis is row 0,
    // the degrees are rows 1 and 2, and a comment goes to row 3.
    int rowNumber = 0;
    preview.SetTextRow(rowNumber++, tr("Diagnos"), Diagnosis(*row));
    for (const auto& [degree, period] : CertificateDegrees(*row))
        preview.SetTextRow(rowNumber++, tr("Nedsatt %1%").arg(degree), period);
    // Not const, because remove and replace change the string in place. The comment becomes a
    // single line: "a\r\nb" turns into "a b".
    QString comment = Text(*row, kComment);
    if (!comment.isEmpty())
        preview.SetTextRow(rowNumber, tr("Comment"), comment.remove(u'\r').replace(u'\n', u' '));
    preview.EndLoad();
    return row;
}

// Fills only the preview's header. The certificate's XML, comment and version text are returned
// for the caller to render, together with the row itself.
TCertificateForView TZVSickListData::LoadCertificateForView(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    std::unique_ptr<DataSet> row = LoadRow(dataRowId, version);
    preview.BeginLoad();
    LoadHeader(preview, *row);
    preview.EndLoad();
    // The texts are read while row still owns the data set. The last member starts as null and
    // receives the row just below, once nothing here needs it any more.
    TCertificateForView view{Text(*row, kXMLData), Text(*row, kComment), Text(*row, kCertificateVersion).trimmed(),
                             row->FieldByName(QStringLiteral("Deleted")).AsBoolean(), nullptr};
    view.row = std::move(row);
    return view;
}

// Copies the source rows into a data set of their own that has the journal fields beside the
// certificate fields, then hands it to the report. The source's cursor is moved to its end.
bool TZVSickListData::PrintSickLeaveCertificates(const QString& reportName, bool directPrint, DataSet& source)
{
    DataSet printed;
    AddJournalRowFields(printed);
    // All fields must be defined before the first Append, since the loop writes into them by name.
    CopyCertificateFieldDefs(printed, source);
    for (source.First(); !source.Eof(); source.Next()) {
        printed.Append();
        CopyCertificateFieldValues(printed, source);
        FillJournalRowFields(printed, source);
    }
    // Appending leaves the cursor on the last row, so it is moved back before the report gets the
    // data set.
    printed.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(printed, kSickListDataSetName);
    // Direct printing applies only to the card report; for any other report name the caller's wish
    // is ignored.
    const bool direct = reportName == kSickListCardReport && directPrint;
    // A runner that is set replaces the report manager's own select-and-print step. It receives
    // direct as an argument, because SetDirectPrint has not been called at this point.
    if (m_reportRunner)
        return m_reportRunner(report, direct);
    report.SetDirectPrint(direct);
    return report.SelectAndPrint();
}

// Has three outcomes: an address ID, -1 when there are no receivers, or nullopt when the user
// chose none. The message for nullopt is shown here, the one for -1 by SendDataRow. A single
// receiver is taken without asking.
std::optional<int> TZVSickListData::ReceiverOf(const QList<TSickListReceiver>& receivers)
{
    if (receivers.size() == 1)
        return receivers.first().addressId;
    if (receivers.isEmpty())
        return -1;
    const std::optional<int> chosen = m_chooseReceiver(receivers);
    if (!chosen)
        ShowMessageDlg(tr("Address not selected. Unable to send."), MsgDlgType::mtError, mbOK);
    return chosen;
}

bool TZVSickListData::SendDataRow(int dataRowID)
{
    const FacadeSession session = Session();
    const std::unique_ptr<DataSet> row = LoadRow(dataRowID, -1);
    const FacadeDataSet addresses = FacadeProxy::Call(session, GetReceiverAddresses, QString(kSickLeaveMessageType));
    const QList<TSickListReceiver> receivers = ElectronicReceivers(*addresses);
    const std::optional<int> addressId = ReceiverOf(receivers);
    // No message is needed here, as ReceiverOf has already shown one.
    if (!addressId)
        return false;
    // Catches the -1 that ReceiverOf returns for an empty list, and also a chooser's answer that
    // is not among the receivers offered.
    if (std::none_of(receivers.begin(), receivers.end(),
                     [&](const TSickListReceiver& receiver) { return receiver.addressId == *addressId; })) {
        ShowMessageDlg(tr("AddressID not found. Unable to send."), MsgDlgType::mtError, mbOK);
        return false;
    }
    // The row was loaded with -1, so its own Version field tells which version the message carries
    // and is recorded under.
    const int version = row->FieldByName(QStringLiteral("Version")).AsInteger();
    // Throws for a certificate that is not of the 2007 form or does not parse. It stands before
    // the outgoing message object is created, so nothing has been sent by then.
    const QString messageXml = SickLeaveMessageXml(SickLeaveBodyOf(Text(*row, kXMLData), dataRowID, version));
    const int ownedBy = row->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    TZVFrameData* frameData = FrameData();
    // OwnedBy is a data ID, which the frame data translates into the user's ID; without frame data
    // the value is passed on as it is.
    const int ownerUserId = frameData ? frameData->GetUserByDataID(ownedBy).ID() : ownedBy;
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(SickListModule(), session.serverName);
    SendModuleMessage(*msgOut, session.ticket, dataRowID, version, messageXml, *addressId,
                      row->FieldByName(QStringLiteral("UnitID")).AsInteger(),
                      row->FieldByName(QStringLiteral("PatientID")).AsInteger(), ownerUserId, 0, tr("Sickleave to"));
    // Reached only when SendModuleMessage returned without throwing; errors from the facade pass
    // out to the caller.
    return true;
}

// Lists the degrees in the order of kDegrees and needs both days of each. For example, 75 % with a
// first day of 15 December and no last day gives no entry, while 100 % from 16 to 31 December
// gives one whose period joins both dates with " - ".
QList<TCertificateDegree> CertificateDegrees(const DataSet& row)
{
    QList<TCertificateDegree> degrees;
    for (const int degree : kDegrees) {
        const QString start = StartDateField(degree);
        const QString end = EndDateField(degree);
        if (IsUsedDay(row, start) && IsUsedDay(row, end))
            degrees.append({degree, DayText(row, start) + QStringLiteral(" - ") + DayText(row, end)});
    }
    return degrees;
}

TZVSickListData& SickListModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVSickListData>(frame);
}

// Must be called on dest before CopyCertificateFieldValues, which writes to the fields defined
// here.
void CopyCertificateFieldDefs(DataSet& dest, const DataSet& source)
{
    CopyFieldDefs(dest, source, CertificatePrintFieldNames());
}

void CopyCertificateFieldValues(DataSet& dest, const DataSet& source)
{
    CopyFieldValues(dest, source, CertificatePrintFieldNames());
}

bool RegisterSickListModule()
{
    return RegisterModule<TZVSickListData>();
}

} // namespace qor
