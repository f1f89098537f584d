/*
 * Renders appointments and waiting-list entries into a rich-text preview and handles clicks on the
 * links in it. A render reads its rows first, then StartLoad clears the preview and connects its
 * view, the header strip and text rows are added, and EndLoad finishes. Two maps keyed by the view
 * carry state from rendering to clicking: m_links holds the texts behind numbered item links,
 * m_shown the appointment on display. Item links go through FollowLink, while casebook and command
 * links go through OpenCasebookLink, which may also mark the patient as arrived.
 */
#include "PlannerPreviews.h"

#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MacroCommand.h"
#include "PanelHead.h"
#include "PlannerActions.h"
#include "PlannerIds.h"
#include "PlannerItemTexts.h"
#include "Planner_Appointment_XMLHelperFunc.h"
#include "Planner_Data.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PreViewRich.h"
#include "PreviewAttachments.h"
#include "ImageModules.h"
#include "ImageList.h"
#include "SPPlanItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "ZVApplicationEvents.h"
#include "ZvTerm.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

namespace qor {

namespace {

// An item link in the document reads "plannerlink:" and a number, for example "plannerlink:2" for
// the third link of its view; the text behind it starts with one of the two prefixes below.
const QString kLinkScheme = QStringLiteral("plannerlink");
const QString kViewItem = QStringLiteral("ViewItem:");
const QString kFocusItem = QStringLiteral("FocusPlannerItem:");

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

QString Duration(const QDateTime& start, const QDateTime& stop)
{
    // The span is added to midnight and written as a time of day: 09:00 to 10:30 is 5400 seconds
    // and gives "01:30".
    return QTime(0, 0).addSecs(int(start.secsTo(stop))).toString(QStringLiteral("HH:mm"));
}

QString TextOf(const DataSet& rows, const char* field)
{
    const Field* found = rows.FindField(QString::fromLatin1(field));
    return found && !found->IsNull() ? found->AsString() : QString();
}

// Version -1 reads the appointment as it stands, any other number that version of it. On success
// the items are placed on their first row, so callers can read fields at once; an empty result
// counts as a failure.
bool ReadAppointmentOrVersion(const FacadeSession& session, const QString& id, int version, PlannerTriple& triple)
{
    // Another unit's appointment in a list shows no preview, and no message on every row chosen.
    const bool read = version == -1 ? GetAppointment(session, id, triple, UnavailableAppointment::Quietly)
                                    : GetAppointmentVersion(session, id, version, triple, UnavailableAppointment::Quietly);
    if (!read || !triple.first || triple.Items().IsEmpty())
        return false;
    triple.Items().First();
    return true;
}

// The preview's header strip of columns, each of the texts.
void SetHead(TfrmPreViewRich& preview, const QStringList& texts)
{
    preview.Head()->SetCols(int(texts.size()));
    for (int column = 0; column < texts.size(); ++column)
        preview.Head()->GetColumn(column)->SetText(texts[column]);
}

// The caption link that opens the patient's casebook.
TPreviewLink CasebookLink(int patientId)
{
    TZVMacroCommand casebook;
    casebook.Journal().SetJournalTypeID(-1);
    casebook.Journal().SetPatientID(patientId);
    return {patientId, casebook.ToString(), 0};
}

// The planner column of an appointment row: its user, else its resource.
int PlannerColumnOf(const DataSet& row)
{
    // User and resource rows are brought to one kind of number, which SeriesMembers compares with
    // a plan item's ResourceID.
    const Field& user = row.FieldByName("UserID");
    return user.IsNull() ? PlannerIdOfResource(row.FieldByName("TmResourceID").AsInteger()) : user.AsInteger();
}

QImage CommonImage(int index)
{
    return ImageModule2().Common_Images16().GetPixmap(index).toImage();
}

// The picture of a waiting-list priority other than normal; an empty one for an unknown value.
QImage PriorityPicture(const QString& priority)
{
    if (priority == u"H")
        return CommonImage(2);
    if (priority == u"L")
        return CommonImage(3);
    return QImage();
}

// A date as the user writes dates (with its time of day when it has one), anything else as stored.
QString ShownTextOf(const DataSet& rows, const char* field)
{
    const Field* found = rows.FindField(QString::fromLatin1(field));
    if (!found || found->IsNull())
        return QString();
    return found->DataType() == FieldType::DateTime ? DateTimeToStr(found->AsDateTime()) : found->AsString();
}

// A sent reminder, or one still wanted: a reminder id with a number to send it to (a reminder
// switched off keeps its id but loses the number).
bool HasSmsReminder(const DataSet& patients)
{
    return !TextOf(patients, "MsgID").isEmpty() ||
           (IsPlannerIdentifier(TextOf(patients, "SMSReminderID")) && !TextOf(patients, "SMSPhoneNumber").isEmpty());
}

// Leaves the row out entirely when the field is missing, null or empty, so no caption stands
// without a value.
void AddRowWhenSet(TfrmPreViewRich& preview, const QString& caption, const DataSet& rows, const char* field)
{
    const QString value = ShownTextOf(rows, field);
    if (!value.isEmpty())
        preview.AddTextRow(caption, value);
}

} // namespace

TPlannerPreviews::TPlannerPreviews(TZVplannerData& module) : m_module(module) {}

TPlannerPreviews::~TPlannerPreviews() = default;

QStringList& TPlannerPreviews::PreviewLinks(QTextBrowser& view)
{
    // Asking for a view that has no list yet creates an empty one.
    return m_links[&view];
}

// Links already written into the view find no text after this, and the next link added is number 0
// again.
void TPlannerPreviews::ReleasePreviewLinks(TfrmPreViewRich& preview)
{
    m_links.remove(preview.RichView());
}

QString TPlannerPreviews::AddLink(QTextBrowser& view, const QString& linkText)
{
    QStringList& links = PreviewLinks(view);
    links.append(linkText);
    // The number is the index in the view's list, taken after the append. StartLoad does not reset
    // the list, so numbering goes on from one preview to the next in the same view.
    return kLinkScheme + u':' + QString::number(links.size() - 1);
}

void TPlannerPreviews::FollowLink(QTextBrowser& view, int linkNumber)
{
    const QStringList& links = PreviewLinks(view);
    // A number without an entry is ignored, as after ReleasePreviewLinks.
    if (linkNumber < 0 || linkNumber >= links.size())
        return;
    const QString& link = links[linkNumber];
    if (link.startsWith(kViewItem)) {
        const QString id = link.mid(kViewItem.size());
        // A handler set from outside takes the place of the module's own view command. Focus links
        // have no such fallback and do nothing without a handler.
        if (OnViewItem)
            OnViewItem(id);
        else
            m_module.ExecuteCommand(&m_module, AppointmentViewCommand(id));
    } else if (link.startsWith(kFocusItem) && OnFocusItem) {
        OnFocusItem(link.mid(kFocusItem.size()));
    }
}

// Callers get here after their rows were read successfully, so a failed read leaves the former
// preview standing. Each call needs a matching EndLoad.
void TPlannerPreviews::StartLoad(TfrmPreViewRich& preview)
{
    preview.Clear();
    preview.BeginLoad();
    BindView(preview);
}

void TPlannerPreviews::BindView(TfrmPreViewRich& preview)
{
    QTextBrowser* view = preview.RichView();
    // The same view is loaded again and again; connecting it each time would make one click run
    // its action several times.
    if (m_bound.contains(view))
        return;
    m_bound.append(view);
    connect(view, &QTextBrowser::anchorClicked, this, [this, view](const QUrl& url) {
        if (url.scheme() == kLinkScheme)
            FollowLink(*view, url.path().toInt());
    });
    // The view is already being destroyed when this runs, so the pointer serves as a key and is
    // not dereferenced.
    connect(view, &QObject::destroyed, this, [this, view] {
        m_links.remove(view);
        m_shown.remove(view);
    });
    connect(&preview, &TfrmPreViewRich::OnJump, this,
            [this, view](TfrmPreViewRich*, int, const QString& commandText, int) { OpenCasebookLink(*view, commandText); });
}

// Runs the command behind a caption or status link. When the setting asks for it, opening a
// casebook from a shown appointment first marks that appointment as arrived.
void TPlannerPreviews::OpenCasebookLink(QTextBrowser& view, const QString& commandText)
{
    if (commandText.isEmpty())
        return;
    // Empty when the view shows a waiting-list entry, because RenderWaitingEntry removes the view
    // from m_shown; such a click marks no arrival.
    const QString appointmentId = m_shown.value(&view);
    if (commandText.contains(QLatin1String("Journal")) && IsPlannerIdentifier(appointmentId) &&
        m_module.Settings().GetPatArrivedOnOpenCaseBook()) {
        PlannerTriple triple;
        // The appointment is read afresh at its current state, since the preview may show an older
        // version or have been open for a while. One that has already arrived is not set again.
        if (ReadAppointmentOrVersion(m_module.Session(), appointmentId, -1, triple) &&
            !triple.Items().FieldByName("Arrived").AsBoolean()) {
            const QString linkId = triple.Items().FieldByName("TmItemLinkID").AsString();
            // An appointment linked to others is marked through the link id, which addresses the
            // group, and a single one through its own id.
            if (IsPlannerIdentifier(linkId))
                m_module.Actions().SetLinkArrived(linkId, true);
            else
                m_module.Actions().SetArrived(appointmentId, true);
            m_module.Events().PostDataRowAdded(0);
        }
    }
    // The command runs whether or not an arrival was recorded, so a failed read does not keep the
    // casebook from opening.
    m_module.ExecuteCommand(&m_module, commandText);
}

// Shows an appointment, or one version of it, and hands its item rows to the caller. The result is
// null when the id is no planner identifier or the read fails, and the preview then stays as it
// was.
std::unique_ptr<DataSet> TPlannerPreviews::RenderAppointment(TfrmPreViewRich& preview, const QString& appointmentId, int version,
                                                             int mode)
{
    TZVFrameData& frameData = SessionFrameData();
    frameData.BeginWait();
    // Ends the wait on every way out, including the early return below.
    const auto endWait = qScopeGuard([&frameData] { frameData.EndWait(); });
    PlannerTriple triple;
    if (!IsPlannerIdentifier(appointmentId) || !ReadAppointmentOrVersion(m_module.Session(), appointmentId, version, triple))
        return nullptr;
    DataSet& items = triple.Items();
    const Field& code = items.FieldByName("TmCodeID");
    // An appointment without a code, or with one the module does not know, gets no type prefix.
    const TzvSlotCode* type = code.IsNull() ? nullptr : m_module.FindCode(code.AsInteger());
    const QString prefix = type ? type->Name + QStringLiteral(" -- ") : QString();
    StartLoad(preview);
    // Remembered for OpenCasebookLink, which has to know the appointment behind a casebook link.
    m_shown.insert(preview.RichView(), appointmentId);
    // The header must come before the patients, because RenderPatients overwrites the text of its
    // first column.
    RenderHeader(preview, items, triple);
    preview.AddTextRow(Tr("Location"), frameData.GetUnit(items.FieldByName("UnitID").AsInteger()).name);
    preview.AddTextRow(Tr("Created by"), frameData.GetUserByDataID(items.FieldByName("CreatedBy").AsInteger()).Name());
    RenderParticipants(preview, items);
    if (!triple.patients->IsEmpty())
        RenderPatients(preview, triple, prefix);
    if (!IsAllDayRow(items))
        RenderTime(preview, items, appointmentId, mode);
    AddRowWhenSet(preview, Tr("Reason"), items, "Why");
    AddRowWhenSet(preview, Tr("To do"), items, "ToDo");
    // A cancel type whose term is unknown still gets its row, with an empty value.
    if (!items.FieldByName("CancelType").IsNull()) {
        const TzvTerm* term = frameData.GetTerm(items.FieldByName("CancelType").AsInteger());
        preview.AddTextRow(Tr("Canceled"), term ? term->termName : QString());
    }
    AddAttachments(preview, triple, LinksOpenCasebooks());
    preview.EndLoad();
    // The rows are a member of the local triple, so they need an explicit move. The reference to
    // the items is not used after it.
    return std::move(triple.first);
}

void TPlannerPreviews::RenderHeader(TfrmPreViewRich& preview, const DataSet& items, const PlannerTriple&)
{
    const bool allDay = IsAllDayRow(items);
    // CreatedBy is looked up by data id, while the UserID of a participant is looked up by user
    // id; the two lookups are not interchangeable.
    const QString initials = SessionFrameData().GetUserByDataID(items.FieldByName("CreatedBy").AsInteger()).Initial();
    SetHead(preview, {allDay ? Tr("All day event") : QStringLiteral(" "),
                      allDay ? items.FieldByName("Description").AsString() : QStringLiteral(" "), initials, QString()});
    preview.SetDeleted(items.FieldByName("Deleted").AsBoolean());
}

// Lists the users and resources of the whole linked group, or of the appointment's own rows when
// it is not linked. A row can name a user, a resource or both.
void TPlannerPreviews::RenderParticipants(TfrmPreViewRich& preview, DataSet& items)
{
    const QString linkId = items.FieldByName("TmItemLinkID").AsString();
    std::unique_ptr<DataSet> group = IsPlannerIdentifier(linkId) ? GetLinkedItems(m_module.Session(), linkId) : nullptr;
    DataSet& rows = group ? *group : items;
    QStringList users;
    QStringList resources;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!rows.FieldByName("UserID").IsNull()) {
            const TZVPerson& user = SessionFrameData().GetUserByUserID(rows.FieldByName("UserID").AsInteger());
            users << (user.Name() + u' ' + user.Title()).trimmed();
        }
        // A resource is looked up within its unit by its planner id, and one the cache does not
        // know is left out.
        if (!rows.FieldByName("TmResourceID").IsNull())
            if (const TzvPlannerResource* resource = m_module.UnitsCache().FindResource(
                    rows.FieldByName("UnitID").AsInteger(), PlannerIdOfResource(rows.FieldByName("TmResourceID").AsInteger())))
                resources << resource->GetName();
    }
    // Without a group the loop ran over these very rows and left them at the end, so they go back
    // to the first row for the fields read later.
    items.First();
    if (!users.isEmpty())
        preview.AddTextRow(Tr("Participant"), users.join(u'\n'));
    if (!resources.isEmpty())
        preview.AddTextRow(Tr("Resources"), resources.join(QStringLiteral(" ;")));
}

// Adds a line for each patient and puts the patients into the first header column: the full title
// for one patient, a count for several. With the type "Control" and three patients the column
// reads "Control -- 3 Patients".
void TPlannerPreviews::RenderPatients(TfrmPreViewRich& preview, PlannerTriple& triple, const QString& prefix)
{
    DataSet& patients = *triple.patients;
    const DataSet& items = triple.Items();
    const TPlanItemTextSettings settings = PlanItemTextSettingsOf(m_module.Settings());
    const bool casebookLinks = LinksOpenCasebooks();
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const int patientId = patients.FieldByName("PatientID").AsInteger();
        const TZVPatient patient = SessionFrameData().GetPatient(patientId);
        // This replaces what RenderHeader put there, so an all-day event with patients loses its
        // "All day event" text.
        if (patients.RecordCount() == 1)
            preview.Head()->GetColumn(0)->SetText(prefix + PlanItemPatientTitle(patient, settings, Today()));
        QString line = patient.GetDisplayCodeNumber() + u' ' + patient.Name();
        if (!patient.homePhone.isEmpty())
            line += QStringLiteral("    ") + Tr("Phone") + QStringLiteral(" : ") + patient.homePhone;
        else if (!patient.mobilePhone.isEmpty())
            line += QStringLiteral("    ") + Tr("Mobile") + QStringLiteral(" : ") + patient.mobilePhone;
        // Looks at the patient row the loop stands on, so each patient has their own reminder
        // mark.
        if (HasSmsReminder(patients))
            line += QStringLiteral("    ") + Tr("SMS reminder");
        preview.AddTextRow(line, QString(), casebookLinks ? CasebookLink(patientId) : TPreviewLink());
    }
    if (patients.RecordCount() > 1)
        preview.Head()->GetColumn(0)->SetText(prefix + QString::number(patients.RecordCount()) + u' ' + Tr("Patients"));
    // Arrival takes the place of the notified row; the two are not shown together.
    if (items.FieldByName("Arrived").AsBoolean())
        preview.AddTextRow(QStringLiteral(" "), Tr("Arrived"));
    else
        preview.AddTextRow(Tr("Notified"), items.FieldByName("Notified").AsBoolean() ? Tr("Yes") : Tr("No"));
}

// Writes one row with start and duration for a single appointment, or a table of linked dates for
// a series.
void TPlannerPreviews::RenderTime(TfrmPreViewRich& preview, DataSet& items, const QString& appointmentId, int mode)
{
    const QDateTime start = items.FieldByName("AppStart").AsDateTime();
    const QString serialId = items.FieldByName("TmItemSerialID").AsString();
    std::unique_ptr<DataSet> series = IsPlannerIdentifier(serialId) ? GetRelatedItems(m_module.Session(), serialId) : nullptr;
    if (!series || series->IsEmpty()) {
        preview.AddTextRow(Tr("Time"), DateTimeToShortStr(start) + QStringLiteral("  ") + Tr("Duration") + QStringLiteral(" : ") +
                                           Duration(start, items.FieldByName("AppStop").AsDateTime()));
        return;
    }
    QList<TSeriesMember> members;
    // SeriesMembers reads the row the series stands on and gives back at least one member for it,
    // so one date can add several lines.
    for (series->First(); !series->Eof(); series->Next())
        members += SeriesMembers(*series, appointmentId);
    // The table is put together in a document of its own and then handed over whole as a fragment.
    QTextDocument scratch;
    QTextCursor cursor(&scratch);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(1);
    // Sized for every member; rows of members that turn out deleted or unreadable are taken out
    // again in the loop.
    QTextTable* table = cursor.insertTable(int(members.size()), 4, format);
    QTextBrowser& view = *preview.RichView();
    int row = 0;
    for (const TSeriesMember& member : std::as_const(members)) {
        PlannerTriple read;
        if (!ReadAppointmentOrVersion(m_module.Session(), member.id, -1, read) ||
            read.Items().FieldByName("Deleted").AsBoolean()) {
            // Removing the row moves the later ones up, so the row number stays. With A, B and C
            // and B deleted, A fills row 0, row 1 is removed and C then fills the new row 1.
            table->removeRows(row, 1);
            continue;
        }
        const DataSet& rows = read.Items();
        const QDateTime memberStart = rows.FieldByName("AppStart").AsDateTime();
        // Each call registers a new link for the view, so it is called once for each anchor
        // inserted.
        auto link = [&](const QString& text) {
            QTextCharFormat anchor;
            anchor.setAnchor(true);
            anchor.setAnchorHref(AddLink(view, text));
            return anchor;
        };
        // The focus arrow leads to an item in the overview, so a substitute gets none.
        if (mode == kOverviewMode && !member.substitute)
            table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("\u25B8"), link(kFocusItem + member.id));
        QTextCharFormat startFormat = link(kViewItem + member.id);
        // Bold marks the appointment being viewed, or in the overview the dates where a substitute
        // stands in.
        const bool marked = (mode == kViewMode && member.id == appointmentId) || (mode == kOverviewMode && member.substitute);
        startFormat.setFontWeight(marked ? QFont::Bold : QFont::Normal);
        table->cellAt(row, 1).firstCursorPosition().insertText(DateTimeToShortStr(memberStart), startFormat);
        const Field& code = rows.FieldByName("TmCodeID");
        const TzvSlotCode* type = code.IsNull() ? nullptr : m_module.FindCode(code.AsInteger());
        table->cellAt(row, 2).firstCursorPosition().insertText(QStringLiteral(" ") + (type ? type->Name : QString()));
        table->cellAt(row, 3).firstCursorPosition().insertText(Tr("Duration") + QStringLiteral(" : ") +
                                                               Duration(memberStart, rows.FieldByName("AppStop").AsDateTime()));
        ++row;
    }
    preview.AddTableRow(Tr("Time"), QTextDocumentFragment(&scratch));
}

// Picks the appointments that stand for one date of a series. For a linked group these are the
// ones in the same planner column as the shown item; a substitute is given where no such match can
// be made.
QList<TPlannerPreviews::TSeriesMember> TPlannerPreviews::SeriesMembers(const DataSet& series, const QString& appointmentId)
{
    const QString id = series.FieldByName("TmItemID").AsString();
    const QString linkId = TextOf(series, "TmItemLinkID");
    if (!IsPlannerIdentifier(linkId))
        return {{id, false}};
    // Without the shown item there is no column to compare with, so the series row itself is given
    // as a substitute.
    const TSPPlanItem* shown = m_module.Actions().PlannerSource().FindItemByID(appointmentId);
    if (!shown)
        return {{id, true}};
    std::unique_ptr<DataSet> group = GetLinkedItems(m_module.Session(), linkId);
    QList<TSeriesMember> matching;
    // Starts as the row's own id, so even a group without rows yields a member.
    QString last = id;
    for (group->First(); !group->Eof(); group->Next()) {
        last = group->FieldByName("TmItemID").AsString();
        if (PlannerColumnOf(*group) == shown->ResourceID())
            matching.append({last, false});
    }
    // With group rows in columns 5 and 7, a shown item in column 7 gets the second row; one in
    // column 9 gets the last row, marked as a substitute.
    return matching.isEmpty() ? QList<TSeriesMember>{{last, true}} : matching;
}

// Shows a waiting-list entry in the same way as RenderAppointment shows an appointment, but the
// caller decides through patientLinks whether patients and attachments become links. It returns
// null and leaves the preview alone when no entry was read.
std::unique_ptr<DataSet> TPlannerPreviews::RenderWaitingEntry(TfrmPreViewRich& preview, const QString& entryId, int version,
                                                              bool patientLinks)
{
    TZVFrameData& frameData = SessionFrameData();
    frameData.BeginWait();
    const auto endWait = qScopeGuard([&frameData] { frameData.EndWait(); });
    PlannerTriple triple;
    GetWaitingEntry(m_module.Session(), entryId, version, triple);
    if (!triple.first || triple.Items().IsEmpty())
        return nullptr;
    DataSet& entry = triple.Items();
    entry.First();
    StartLoad(preview);
    // The view may have shown an appointment before; kept here, a casebook link of this entry
    // could mark that appointment as arrived.
    m_shown.remove(preview.RichView());
    const Field* createdBy = entry.FindField(QStringLiteral("CreatedBy"));
    SetHead(preview,
            {entry.FieldByName("Description").AsString(), QStringLiteral(" "),
             createdBy && !createdBy->IsNull() ? frameData.GetUserByDataID(createdBy->AsInteger()).Initial() : QString()});
    preview.SetDeleted(entry.FieldByName("Deleted").AsBoolean());
    preview.AddTextRow(Tr("Waitinglist"), m_module.WaitingListName(entry.FieldByName("TmWaitListID").AsInteger()));
    DataSet& patients = *triple.patients;
    preview.AddTextRow(Tr("Patient(s)"), QString::number(patients.RecordCount()));
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const int patientId = patients.FieldByName("PatientID").AsInteger();
        const TZVPatient patient = frameData.GetPatient(patientId);
        preview.AddTextRow(patient.GetDisplayCodeNumber() + u' ' + patient.Name(), QString(),
                           patientLinks ? CasebookLink(patientId) : TPreviewLink());
    }
    AddRowWhenSet(preview, Tr("Waited since"), entry, "WaitedSince");
    AddRowWhenSet(preview, Tr("Call/book from"), entry, "BookFrom");
    AddRowWhenSet(preview, Tr("Book before"), entry, "BookBefore");
    AddRowWhenSet(preview, Tr("Duration"), entry, "Duration");
    if (const Field& category = entry.FieldByName("CategoryID"); !category.IsNull()) {
        const TzvTerm* term = frameData.GetTerm(category.AsInteger());
        preview.AddTextRow(Tr("Category"), term ? term->termName : QString());
    }
    const QString priority = entry.FieldByName("Priority").AsString();
    // Normal priority gets no row. An unknown value gets the caption with an empty picture.
    if (priority != u"N")
        preview.AddPictureRow(Tr("Priority"), PriorityPicture(priority));
    // The status is "Booked", "Called" with its date and time, or both joined as "Booked/Called".
    QString status = entry.FieldByName("Booked").AsBoolean() ? Tr("Booked") : QString();
    if (const Field& called = entry.FieldByName("Called"); !called.IsNull())
        status += (status.isEmpty() ? QString() : QStringLiteral("/")) + Tr("Called") + QStringLiteral("   ") +
                  DateTimeToStr(called.AsDateTime());
    const QString bookedId = TextOf(entry, "TmItemID");
    // A booked entry links to its appointment and needs a valid id for that; without one no status
    // row is added. An entry that was just called shows its status as plain text.
    if (status.contains(Tr("Booked")) && IsPlannerIdentifier(bookedId))
        preview.AddTextRow(Tr("Status"), status, {1, AppointmentViewCommand(bookedId), 0});
    else if (!status.isEmpty() && !status.contains(Tr("Booked")))
        preview.AddTextRow(Tr("Status"), status);
    AddRowWhenSet(preview, Tr("Reason"), entry, "Why");
    AddRowWhenSet(preview, Tr("To do"), entry, "ToDo");
    AddAttachments(preview, triple, patientLinks);
    preview.EndLoad();
    return std::move(triple.first);
}

// Casebook links are offered where the module's party is a user container; without a party there
// are none.
bool TPlannerPreviews::LinksOpenCasebooks() const
{
    return m_module.Party() && m_module.Party()->GetContainerType() == ContainerType::ctUser;
}

void TPlannerPreviews::AddAttachments(TfrmPreViewRich& preview, PlannerTriple& triple, bool asLinks)
{
    // Attachments are worked out from links and patients together, so both row sets must be there.
    if (!triple.links || !triple.patients)
        return;
    // Without a party the attachments are still added, with an empty list of modules.
    const QList<TZVdaModule*> modules = m_module.Party() ? m_module.Party()->GetModules() : QList<TZVdaModule*>();
    AddAttachmentsToPreview(preview, CommonImage(1), PreviewAttachmentsOf(*triple.links, *triple.patients), modules, asLinks);
}

} // namespace qor
