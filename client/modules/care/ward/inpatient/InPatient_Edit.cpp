/*
 * Edits one stay, new or existing, together with its attachments and care providers.
 * InitializeFrame loads or creates the three data sets, fills the controls and then sets m_loaded,
 * after which the change handlers begin to mark the frame as modified. Ward, room and bed form a
 * cascade: each list is fetched for the choice above it and tries to reselect a remembered ID.
 * Loading a stay and refilling lists run in a busy scope, so that handlers do not take them for
 * user input. Save rebuilds both child sets from the controls, writes the main row and sends all
 * three in one call.
 */
#include "InPatient_Edit.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "ImageModules.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameFocus.h"
#include "HelpService.h"
#include "InPatientSettings.h"
#include "InPatient_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OptionalDateEdit.h"
#include "NoteToolBar.h"
#include "ZVShadowPanel.h"
#include "PatientFinder.h"
#include "UZVAddressCard.h"
#include "USelectUsers.h"
#include "ZVAttatchmentTree.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "Clock.h"
#include "frmVersionInfo.h"
#include "uZVTimePicker.h"
#include "uframeAttatchment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// Links the save button to its entry in the tool bar state: UpdateToolBar asks for this tag, so
// the button's property has to carry the same number.
constexpr int kSaveTag = 7;
constexpr int kAttachmentsTabImage = 1;
constexpr double kMsecsPerDay = 86400000.0;
constexpr int kLinkClipboard = 1;
// The patient card's column is never narrower than this; the card itself not than its lines.
constexpr int kPatientCardWidth = 200;

// The time picker works in fractions of a day: 06:00 is 21,600,000 ms and gives 0.25. An invalid
// time counts as midnight.
double DayFraction(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / kMsecsPerDay : 0;
}

// The date of the date box and the time of day of the picker; invalid without a date.
QDateTime Joined(const TOptionalDateEdit& date, const TZVTimePicker& time)
{
    if (!date.Date().isValid())
        return {};
    const std::optional<double> fraction = TextToTimeOfDay(time.text());
    // A time that cannot be read counts as 00:00. Rounding matters because many times have no
    // exact fraction; cutting off could make 08:20 one millisecond too early.
    return QDateTime(date.Date(), QTime::fromMSecsSinceStartOfDay(int(std::lround(fraction.value_or(0) * kMsecsPerDay))));
}

// Reverse of Joined. An invalid value empties the date box but sets the time to 0, so callers that
// want an empty time clear the picker themselves.
void Show(TOptionalDateEdit& date, TZVTimePicker& time, const QDateTime& value)
{
    date.SetDate(value.isValid() ? value.date() : QDate());
    time.SetTime(value.isValid() ? DayFraction(value.time()) : 0);
}

// Hours 0 to 23 and minutes 00 to 59, whatever the locale's time format.
void TakeDayHoursMask(TZVTimePicker& picker)
{
    // Accepts "7:05", "07:05" and "23:59", but not "24:00" or "7:5". The picker is the validator's
    // parent and deletes it.
    picker.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(0?\\d|1\\d|2[0-3]):[0-5]\\d")), &picker));
}

const TZVDataRowLinkList* LinkClipboard()
{
    const TZVFrameData* frameData = FrameData();
    // Null without frame data, and also when the list is absent or of another type, so callers
    // have to test the result.
    return frameData ? dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(kLinkClipboard)) : nullptr;
}

} // namespace

TfrmInPatientEdit::TfrmInPatientEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miInPatient);
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    SetCanCopyLink(true);
    // The controls must exist before they are connected.
    BuildControls();
    ConnectControls();
    // Called by IsSameCommand when a second command reaches an open editor. That method is const,
    // and the stored function lets it start a paste that changes the frame.
    m_takeSecondCommand = [this](const QString& paramsText) {
        if (paramsText.contains(TZVInPatientData::kPasteLink))
            PasteLinks();
    };
}

TfrmInPatientEdit::~TfrmInPatientEdit() = default;

void TfrmInPatientEdit::BuildControls()
{
    QToolBar& bar = *ToolBar();
    AddCloseButton(bar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(bar, QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveTag);
    // Disabled until the first change; UpdateToolBar decides from then on.
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmInPatientEdit::btnSaveClick);

    QWidget* paper = BackPanel();
    m_pageControl = Named(new QTabWidget(paper), QStringLiteral("PageControl1"));
    auto* info = new QWidget(m_pageControl);
    m_memInfoWhy = Named(new QPlainTextEdit(info), QStringLiteral("memInfoWhy"));
    m_memInfoComment = Named(new QPlainTextEdit(info), QStringLiteral("memInfoComment"));
    AutoCorrection().Attach(m_memInfoWhy);
    AutoCorrection().Attach(m_memInfoComment);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(new QLabel(tr("Cause/Planned treatment:"), info));
    infoLayout->addWidget(m_memInfoWhy);
    infoLayout->addWidget(new QLabel(tr("Comment:"), info));
    infoLayout->addWidget(m_memInfoComment);
    m_pageControl->addTab(info, tr("Info"));
    m_frmAttatchments = Named(new TfrmAttatchments(m_pageControl), QStringLiteral("frmAttatchments1"));
    // This page has to stay second: InitializeFrame uses index 1 for its icon and to bring it
    // forward after a paste.
    m_pageControl->addTab(m_frmAttatchments, tr("Attachments"));
    m_versionInfo = Named(new TfrmVersionInfo(paper), QStringLiteral("VersionInfo"));
    m_versionInfo->setVisible(false);
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(BuildStayPanel());
    // The pages take all spare height, while the stay panel and version line keep their own.
    layout->addWidget(m_pageControl, 1);
    layout->addWidget(m_versionInfo);
    FocusFrameOnClick(*this, {WorkSpace()->viewport(), paper, m_versionInfo});
}

QWidget* TfrmInPatientEdit::BuildStayPanel()
{
    auto* panel = new QWidget(BackPanel());
    m_ddcalRegistered = Named(new TOptionalDateEdit(panel), QStringLiteral("ddcalRegistered"));
    m_tpTimeRegistered = Named(new TZVTimePicker(panel), QStringLiteral("tpTimeRegistered"));
    TakeDayHoursMask(*m_tpTimeRegistered);
    m_lblUnitName = Named(new QLabel(panel), QStringLiteral("lblUnitName"));
    m_chkOutPlaced = Named(new QCheckBox(tr("Placed at unit:"), panel), QStringLiteral("chkOutPlaced"));
    m_cbSelectUnit = Named(new QComboBox(panel), QStringLiteral("cbSelectUnit"));
    // Can be used only while "Placed at unit:" is checked.
    m_cbSelectUnit->setEnabled(false);
    m_cbWard = Named(new QComboBox(panel), QStringLiteral("cbWard"));
    m_cbRoom = Named(new QComboBox(panel), QStringLiteral("cbRoom"));
    m_cbBed = Named(new QComboBox(panel), QStringLiteral("cbBed"));
    m_chkDischarge = Named(new QCheckBox(tr("Discharged:"), panel), QStringLiteral("chkDischarge"));
    m_ddcalDischarged = Named(new TOptionalDateEdit(panel), QStringLiteral("ddcalDischarged"));
    m_tpTimeDischarged = Named(new TZVTimePicker(panel), QStringLiteral("tpTimeDischarged"));
    TakeDayHoursMask(*m_tpTimeDischarged);
    m_chkOutPatient = Named(new QCheckBox(tr("Outpatient"), panel), QStringLiteral("chkOutPatient"));
    m_lbCareLiables = Named(new QListWidget(panel), QStringLiteral("lbCareLiables"));
    m_lbCareLiables->setMaximumHeight(70);
    m_btnAddCareLiable = Named(new QPushButton(tr("&Add..."), panel), QStringLiteral("btnAddCareLiable"));
    m_btnDelCareLiable = Named(new QPushButton(tr("&Remove"), panel), QStringLiteral("btnDelCareLiable"));
    // The provider list starts empty; AddCareProvider enables the button with the first entry.
    m_btnDelCareLiable->setEnabled(false);
    m_patientCard = Named(new TZVPatientAddressCard(panel), QStringLiteral("PatientAddressCard"));
    InitPatientAddressCard(*m_patientCard);
    m_patientCard->setMinimumHeight(100);
    m_btnPatient = Named(new QPushButton(tr("&Find..."), panel), QStringLiteral("btnPatient"));

    auto* grid = new QGridLayout(panel);
    // The row number advances in the last widget of each grid line, so the order of these calls is
    // the layout. A widget added to a line goes before the call with row++.
    int row = 0;
    grid->addWidget(new QLabel(tr("Admitted:"), panel), row, 0);
    grid->addWidget(m_ddcalRegistered, row, 1);
    grid->addWidget(Named(new QLabel(tr("Time:"), panel), QStringLiteral("lblRegisterTime")), row, 2);
    grid->addWidget(m_tpTimeRegistered, row++, 3);
    grid->addWidget(Named(new QLabel(tr("At:"), panel), QStringLiteral("lblInPatientUnit")), row, 0);
    grid->addWidget(m_lblUnitName, row++, 1, 1, 3);
    grid->addWidget(m_chkOutPlaced, row, 0);
    grid->addWidget(m_cbSelectUnit, row++, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Ward:"), panel), row, 0);
    grid->addWidget(m_cbWard, row++, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Room:"), panel), row, 0);
    grid->addWidget(m_cbRoom, row, 1);
    grid->addWidget(new QLabel(tr("Bedplace:"), panel), row, 2);
    grid->addWidget(m_cbBed, row++, 3);
    grid->addWidget(m_chkDischarge, row, 0);
    grid->addWidget(m_ddcalDischarged, row, 1);
    grid->addWidget(Named(new QLabel(tr("Time:"), panel), QStringLiteral("lblDeregisterTime")), row, 2);
    grid->addWidget(m_tpTimeDischarged, row++, 3);
    grid->addWidget(m_chkOutPatient, row++, 1, 1, 3);
    grid->addWidget(Named(new QLabel(tr("Care provider(s):"), panel), QStringLiteral("lblCareliable")), row, 0, Qt::AlignTop);
    // Two rows high, which leaves the fourth column free for the two buttons stacked beside the
    // list.
    grid->addWidget(m_lbCareLiables, row, 1, 2, 2);
    grid->addWidget(m_btnAddCareLiable, row++, 3);
    grid->addWidget(m_btnDelCareLiable, row++, 3, Qt::AlignTop);
    // The row count is 9 by now, so the card covers rows 0 to 7 and the button below it lands in
    // row 8, level with "Remove". Lines added above are taken into account automatically.
    grid->addWidget(m_patientCard, 0, 4, row - 1, 1);
    grid->addWidget(m_btnPatient, row - 1, 4, Qt::AlignRight);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(4, kPatientCardWidth);
    return panel;
}

// Separates user input from changes made by the code: false until InitializeFrame has filled the
// controls, and again while a busy scope is open.
bool TfrmInPatientEdit::Handles() const
{
    return m_loaded && IsIdle();
}

void TfrmInPatientEdit::ConnectControls()
{
    // For controls whose change affects nothing else on the frame.
    const auto markWhenHandled = [this] {
        if (Handles())
            MarkModified();
    };
    // The activated signal comes only from a user's choice, so clearing and refilling the combo
    // boxes does not start these handlers.
    connect(m_cbWard, &QComboBox::activated, this, &TfrmInPatientEdit::WardChosen);
    connect(m_cbRoom, &QComboBox::activated, this, &TfrmInPatientEdit::RoomChosen);
    connect(m_cbBed, &QComboBox::activated, this, markWhenHandled);
    connect(m_cbSelectUnit, &QComboBox::activated, this, &TfrmInPatientEdit::UnitChosen);
    // A call to setChecked does not send clicked, so loading a stay leaves these handlers quiet.
    connect(m_chkOutPlaced, &QCheckBox::clicked, this, &TfrmInPatientEdit::PlacedAtUnitClicked);
    connect(m_chkDischarge, &QCheckBox::clicked, this, &TfrmInPatientEdit::DischargeClicked);
    connect(m_chkOutPatient, &QCheckBox::clicked, this, markWhenHandled);
    // Unlike the signals above, dateChanged and textChanged also fire when the code sets a value.
    // The test in markWhenHandled is what keeps a freshly loaded stay unmodified.
    for (TOptionalDateEdit* date : {m_ddcalRegistered, m_ddcalDischarged})
        connect(date, &QDateEdit::dateChanged, this, markWhenHandled);
    for (TZVTimePicker* time : {m_tpTimeRegistered, m_tpTimeDischarged})
        connect(time, &QLineEdit::textChanged, this, markWhenHandled);
    for (QPlainTextEdit* memo : {m_memInfoWhy, m_memInfoComment})
        connect(memo, &QPlainTextEdit::textChanged, this, markWhenHandled);
    connect(m_btnAddCareLiable, &QPushButton::clicked, this, &TfrmInPatientEdit::btnAddCareLiableClick);
    connect(m_btnDelCareLiable, &QPushButton::clicked, this, &TfrmInPatientEdit::btnDelCareLiableClick);
    connect(m_btnPatient, &QPushButton::clicked, this, &TfrmInPatientEdit::btnPatientClick);
}

void TfrmInPatientEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    m_chkOutPatient->setChecked(InPatientUserSettings().OutPatientDefault());
}

void TfrmInPatientEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The attachment frame gets its owner and callbacks before any stay is loaded, since LoadStay
    // and NewStay already work with it.
    m_frmAttatchments->SetOwnerFrame(this);
    m_frmAttatchments->SetOnExecuteCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    m_frmAttatchments->SetOnChange([this](TfrmAttatchments&) { AttachmentsChanged(); });
    m_frmAttatchments->SetOnDelete([this](TfrmAttatchments&) { AttachmentRemoved(); });
    TZVInPatientData& module = InPatientModule(*this);
    if (!m_chkOutPatient->isChecked())
        module.FillUnitList(*m_cbSelectUnit);
    TZVFrameData& frameData = SessionFrameData();
    // The user's own unit to begin with; LoadStay replaces it with the unit where the patient is
    // placed.
    m_placementUnitId = frameData.UnitID();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetDropButtonVisible(false);
    TZVModuleParamCommand command(Params());
    // A missing or blank parameter leaves m_stayGuid as it is.
    if (const QString guid = command.ParamList().GetParam(QString(TZVInPatientData::kStayParam)).trimmed(); !guid.isEmpty())
        m_stayGuid = guid;
    const bool myWork = InMyWork();
    // Only the edit state loads a stay. Every other view state starts a new one.
    if (ViewState() == TViewState::vsEdit) {
        LoadStay();
        SetCaption(myWork ? tr("Edit Inpatient") : tr("Edit care episode"));
        m_versionInfo->setVisible(true);
    } else {
        NewStay();
        SetCaption(myWork ? tr("New Inpatient") : tr("New care episode"));
        m_versionInfo->setVisible(false);
    }
    // A patient can be searched for only in a new stay in "My work"; in a patient's own container
    // the party supplies the patient.
    m_btnPatient->setVisible(ViewState() == TViewState::vsNew && myWork);
    m_lblUnitName->setText(UnitName(frameData.UnitID()));
    // For a stay without an end, Show has left the time at 0. It is emptied here, and both boxes
    // stay locked until "Discharged:" is checked.
    if (!m_chkDischarge->isChecked()) {
        const TZVFrameBusyScope busy(*this);
        m_ddcalDischarged->Clear();
        m_tpTimeDischarged->clear();
        m_ddcalDischarged->setEnabled(false);
        m_tpTimeDischarged->setEnabled(false);
    }
    // For a unit that is not in the list findData gives -1, which leaves the combo box without a
    // selection.
    m_cbSelectUnit->setCurrentIndex(m_cbSelectUnit->findData(m_placementUnitId));
    m_cbSelectUnit->setEnabled(m_chkOutPlaced->isChecked());
    // Set only after the controls have their values, because from here on Handles lets changes
    // count as user input.
    m_loaded = true;
    {
        const TZVFrameBusyScope busy(*this);
        // Needs the placement unit and the remembered ward, room and bed, so it comes after the
        // stay has been loaded or created.
        FillWards();
    }
    m_pageControl->setTabIcon(1, ImageModule2().Common_Images16().Icons().value(kAttachmentsTabImage));
    // Pasting comes last because it marks the frame as modified and may replace the patient set
    // earlier.
    if (ViewState() == TViewState::vsNew && Params().contains(TZVInPatientData::kPasteLink)) {
        PasteLinks();
        m_pageControl->setCurrentIndex(1);
    } else {
        m_pageControl->setCurrentIndex(0);
    }
    UpdateToolBar();
}

void TfrmInPatientEdit::LoadStay()
{
    auto [main, attachments, careProviders] = FacadeProxy::Call(InPatientModule(*this).Session(), GetStay, m_stayGuid);
    // The sets are kept as members because Save refills these same objects and sends them back.
    m_main = std::move(main);
    m_attachments = std::move(attachments);
    m_careProviders = std::move(careProviders);
    m_main->First();
    m_versionInfo->LoadFromRow(*m_main);
    // Covers the rest of the method, so filling the date, time and memo boxes does not look like
    // editing.
    const TZVFrameBusyScope busy(*this);
    const int unit = m_main->FieldByName(kUnit).AsInteger();
    const int locatedAt = m_main->FieldByName(kLocatedAtUnit).AsInteger();
    // Only remembered here. The lists are still empty and select these IDs when InitializeFrame
    // calls FillWards.
    m_wardId = m_main->FieldByName(kWardID).AsInteger();
    m_roomId = m_main->FieldByName(kRoomID).AsInteger();
    m_bedId = m_main->FieldByName(kBedID).AsInteger();
    // Has to come before the attachments are added, as each link is built with m_patientId.
    SetPatient(m_main->FieldByName(kPatientID).AsInteger());
    m_memInfoWhy->setPlainText(m_main->FieldByName(kWhyToDo).AsString());
    m_memInfoComment->setPlainText(m_main->FieldByName(kComment).AsString());
    Show(*m_ddcalRegistered, *m_tpTimeRegistered, m_main->FieldByName(kStartDate).AsDateTime());
    // A null end date means the patient is still admitted. The same flag later sets the check box,
    // so box and dates agree.
    const bool discharged = !m_main->FieldByName(kEndDate).IsNull();
    Show(*m_ddcalDischarged, *m_tpTimeDischarged, discharged ? m_main->FieldByName(kEndDate).AsDateTime() : QDateTime());
    m_chkOutPatient->setChecked(!m_main->FieldByName(kOutPatient).IsNull() && m_main->FieldByName(kOutPatient).AsBoolean());
    TZVFrameData& frameData = SessionFrameData();
    for (m_careProviders->First(); !m_careProviders->Eof(); m_careProviders->Next()) {
        // The row holds the user's data ID, but the list keeps the user ID. Save converts it back.
        const TZVPerson& user = frameData.GetUserByDataID(m_careProviders->FieldByName(kUserDataID).AsInteger());
        AddCareProvider(user.Name(), user.ID());
    }
    m_frmAttatchments->Tree().Clear();
    {
        const TAttatchmentsUpdate update(*m_frmAttatchments);
        for (m_attachments->First(); !m_attachments->Eof(); m_attachments->Next())
            m_frmAttatchments->Tree().AddLink(LinkOfRow(*m_attachments, m_patientId));
    }
    m_version = m_main->FieldByName(kVersion).AsInteger();
    // No field of its own records this; it follows from the two units. Unit 5 located at 8 is
    // checked, unit 5 located at 5 is not.
    m_chkOutPlaced->setChecked(unit != locatedAt);
    m_chkDischarge->setChecked(discharged);
    m_btnDelCareLiable->setEnabled(m_lbCareLiables->count() > 0);
    // Wards are listed for the unit where the patient is placed, not for the one responsible for
    // the stay.
    m_placementUnitId = locatedAt;
}

void TfrmInPatientEdit::NewStay()
{
    // The qualified name is needed because this method has the same name and would hide the
    // facade's.
    auto [main, attachments, careProviders] = FacadeProxy::Call(InPatientModule(*this).Session(), InPatientFacade::NewStay);
    m_main = std::move(main);
    m_attachments = std::move(attachments);
    m_careProviders = std::move(careProviders);
    const TZVFrameBusyScope busy(*this);
    Show(*m_ddcalRegistered, *m_tpTimeRegistered, Now());
    m_chkOutPlaced->setChecked(false);
    m_chkOutPatient->setChecked(false);
    // Without a patient from the party none is set here. One can come from the search button or an
    // attachment, and Save refuses until then.
    if (PartyPatientID() > 0)
        SetPatient(PartyPatientID());
    // Gives WriteMainRow a row to edit, so new and loaded stays can be written in the same way.
    m_main->Append();
}

void TfrmInPatientEdit::SetPatient(int patientId)
{
    m_patientId = patientId;
    // The attachments and their filter follow at once, even for an ID of 0, so they do not stay
    // tied to the former patient.
    m_frmAttatchments->SetPatientID(patientId);
    m_frmAttatchments->Tree().SetPatientFilter(patientId);
    if (patientId <= 0)
        return;
    FillPatientAddressCard(*m_patientCard, SessionFrameData().GetPatient(patientId));
}

void TfrmInPatientEdit::btnPatientClick()
{
    const int patientId = ChooseOnePatientID(true);
    // 0 means that no patient was chosen; the present one stays.
    if (!patientId)
        return;
    SetPatient(patientId);
    MarkModified();
}

void TfrmInPatientEdit::FillPlaceList(QComboBox& list, DataSet& places, const QString& idField, int remembered)
{
    list.clear();
    // This first entry has no data, so its currentData reads as 0 in the cascade, and WriteMainRow
    // saves it as null.
    list.addItem(tr("[None]"));
    for (places.First(); !places.Eof(); places.Next())
        list.addItem(places.FieldByName(kName).AsString(), places.FieldByName(idField).AsInteger());
    // A remembered ID that is not found falls back to "[None]". With places 11 and 12, remembering
    // 12 selects index 2, while 99 gives -1 and so index 0.
    list.setCurrentIndex(std::max(0, list.findData(remembered)));
}

void TfrmInPatientEdit::FillWards()
{
    const FacadeDataSet wards = FacadeProxy::Call(InPatientModule(*this).Session(), GetWards, m_placementUnitId);
    FillPlaceList(*m_cbWard, *wards, kWardID, m_wardId);
    // Refilling one level always refills those below, because their contents depend on the
    // selection just made.
    FillRooms();
}

void TfrmInPatientEdit::FillRooms()
{
    // Read from the combo box instead of m_wardId, since the remembered ward may not exist in this
    // unit.
    const int ward = m_cbWard->currentData().toInt();
    const FacadeDataSet rooms = FacadeProxy::Call(InPatientModule(*this).Session(), GetRooms, ward);
    // Without a ward no remembered room is looked for, so the room goes to "[None]" as well.
    FillPlaceList(*m_cbRoom, *rooms, kRoomID, ward > 0 ? m_roomId : 0);
    FillBeds();
}

void TfrmInPatientEdit::FillBeds()
{
    const int room = m_cbRoom->currentData().toInt();
    const FacadeDataSet beds = FacadeProxy::Call(InPatientModule(*this).Session(), GetBeds, room);
    // Last level of the cascade, with the same rule: without a room, no remembered bed.
    FillPlaceList(*m_cbBed, *beds, kBedID, room > 0 ? m_bedId : 0);
}

void TfrmInPatientEdit::WardChosen()
{
    if (!Handles())
        return;
    m_wardId = m_cbWard->currentData().toInt();
    // Room and bed belong to the former ward. Cleared before FillRooms, they cannot be reselected
    // in the new lists.
    m_roomId = 0;
    m_bedId = 0;
    // Opened only after the test at the top, because an open busy scope makes Handles return
    // false.
    const TZVFrameBusyScope busy(*this);
    FillRooms();
    MarkModified();
}

void TfrmInPatientEdit::RoomChosen()
{
    if (!Handles())
        return;
    m_roomId = m_cbRoom->currentData().toInt();
    // The ward stays, so only the bed is forgotten and only its list is fetched again.
    m_bedId = 0;
    const TZVFrameBusyScope busy(*this);
    FillBeds();
    MarkModified();
}

void TfrmInPatientEdit::UnitChosen()
{
    if (!IsIdle())
        return;
    MarkModified();
    m_placementUnitId = m_cbSelectUnit->currentData().toInt();
    // IDs of the former unit mean nothing in the new one, so all three lists start from "[None]".
    m_wardId = m_roomId = m_bedId = 0;
    const TZVFrameBusyScope busy(*this);
    FillWards();
}

void TfrmInPatientEdit::PlacedAtUnitClicked()
{
    if (!Handles())
        return;
    const TZVFrameBusyScope busy(*this);
    if (m_chkOutPlaced->isChecked()) {
        m_cbSelectUnit->setEnabled(true);
        // Without a unit chosen the placement stays where it is.
        if (m_cbSelectUnit->currentIndex() >= 0)
            m_placementUnitId = m_cbSelectUnit->currentData().toInt();
        // Takes over what the lists show now, so the refill can select the same room and bed again
        // if they are still offered.
        m_roomId = m_cbRoom->currentData().toInt();
        m_bedId = m_cbBed->currentData().toInt();
    } else {
        // Unchecking brings the placement back to the user's own unit, and the combo box has to
        // show it before it is locked.
        m_placementUnitId = SessionFrameData().UnitID();
        m_cbSelectUnit->setCurrentIndex(m_cbSelectUnit->findData(m_placementUnitId));
        m_cbSelectUnit->setEnabled(false);
        m_roomId = 0;
        m_bedId = 0;
    }
    FillWards();
    MarkModified();
}

void TfrmInPatientEdit::DischargeClicked()
{
    if (!Handles())
        return;
    const bool discharged = m_chkDischarge->isChecked();
    {
        // Without this scope the new date and time would reach the change handlers one by one; the
        // single MarkModified after the block covers both.
        const TZVFrameBusyScope busy(*this);
        m_ddcalDischarged->setEnabled(discharged);
        m_tpTimeDischarged->setEnabled(discharged);
        if (discharged) {
            // Checking the box proposes the present moment as the discharge, which the user can
            // still change.
            Show(*m_ddcalDischarged, *m_tpTimeDischarged, Now());
        } else {
            m_ddcalDischarged->Clear();
            m_tpTimeDischarged->clear();
        }
    }
    MarkModified();
}

void TfrmInPatientEdit::AddCareProvider(const QString& name, int userId)
{
    // Given the list as its parent, the item adds itself and belongs to the list.
    auto* item = new QListWidgetItem(name, m_lbCareLiables);
    // This ID, not the name, is what Save and the user picker read back.
    item->setData(Qt::UserRole, userId);
    m_btnDelCareLiable->setEnabled(true);
}

void TfrmInPatientEdit::btnAddCareLiableClick()
{
    TfrmSelectUsers picker(SessionFrameData(), this);
    picker.setWindowTitle(tr("Add user"));
    picker.SetSelectedCaption(tr("Select user"));
    picker.SetDuplicateMessage(tr("That user is already selected"));
    picker.SetMultiSelect(true);
    picker.SetShowUnits(true);
    picker.SetOwnUnitsOnly(false);
    picker.SetCanSelect(ViewState() != TViewState::vsView);
    // The present providers go in as the starting selection and the dialog returns the complete
    // new one, which is why the list is replaced below and not extended.
    QList<std::pair<QString, int>> current;
    for (int row = 0; row < m_lbCareLiables->count(); ++row)
        current.append({m_lbCareLiables->item(row)->text(), m_lbCareLiables->item(row)->data(Qt::UserRole).toInt()});
    picker.AddSelectedUsers(current);
    if (picker.exec() == QDialog::Accepted) {
        m_lbCareLiables->clear();
        for (const TZVSelectItem* user : picker.GetSelectedUsers())
            AddCareProvider(user->Name, user->ID);
        // Matters when the selection comes back empty: AddCareProvider is not called then, and the
        // button would stay enabled over an empty list.
        m_btnDelCareLiable->setEnabled(m_lbCareLiables->count() > 0);
        MarkModified();
    }
    // Also done after Cancel, so that "Remove" has a row to work on.
    if (m_lbCareLiables->currentRow() < 0 && m_lbCareLiables->count() > 0)
        m_lbCareLiables->setCurrentRow(0);
    m_lbCareLiables->setFocus();
}

void TfrmInPatientEdit::btnDelCareLiableClick()
{
    const int row = m_lbCareLiables->currentRow();
    if (row < 0)
        return;
    // takeItem removes the item from the list and gives up ownership, so it has to be deleted
    // here.
    delete m_lbCareLiables->takeItem(row);
    // The selection stays at the same position or moves to the new last row: removing row 2 of
    // three selects row 1. Removing the only row gives -1, no selection.
    m_lbCareLiables->setCurrentRow(std::min(row, m_lbCareLiables->count() - 1));
    m_btnDelCareLiable->setEnabled(m_lbCareLiables->count() > 0);
    MarkModified();
}

void TfrmInPatientEdit::AttachmentsChanged()
{
    // An attachment may supply the patient only while the stay has none; a patient already set is
    // kept.
    if (m_patientId < 1 && m_frmAttatchments->PatientID() >= 0)
        SetPatient(m_frmAttatchments->PatientID());
    MarkModified();
}

void TfrmInPatientEdit::AttachmentRemoved()
{
    if (m_frmAttatchments->Tree().NodeCount() == 0) {
        m_frmAttatchments->setFocus();
        // With the last attachment gone nothing ties the stay to a patient, so the search is
        // allowed again. isHidden is false for a button that is merely not on screen yet, which
        // isVisible would not tell apart.
        m_btnPatient->setEnabled(InMyWork() && !m_btnPatient->isHidden());
    }
    MarkModified();
}

void TfrmInPatientEdit::PasteLinks()
{
    TZVToolFrame::PasteLinks();
    m_frmAttatchments->PasteLinks();
    // If the attachment frame knows a patient after the paste, that one becomes the stay's, and
    // card and filter are renewed with it.
    if (m_frmAttatchments->PatientID() > 0)
        SetPatient(m_frmAttatchments->PatientID());
    // In "My work" the search is locked once the attachments have a patient, which keeps stay and
    // links on the same person.
    m_btnPatient->setEnabled(!InMyWork() || m_frmAttatchments->PatientID() <= 0);
    // The clipboard's text is only a proposal for the cause and does not replace what has been
    // entered.
    if (m_memInfoWhy->toPlainText().isEmpty())
        if (const TZVDataRowLinkList* links = LinkClipboard())
            m_memInfoWhy->setPlainText(links->Text);
    MarkModified();
}

bool TfrmInPatientEdit::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    const bool newStay = ViewState() == TViewState::vsNew;
    // Comes before the next test because OpenNewStayEditor sends the paste parameter together with
    // the new view state. The other way round, the command would be accepted without pasting the
    // links.
    if (newStay && paramCommand.contains(TZVInPatientData::kPasteLink)) {
        m_takeSecondCommand(paramCommand);
        return true;
    }
    // An open editor for a new stay also answers for another plain "new" command.
    if (newStay && command.ViewState() == TViewState::vsNew)
        return true;
    return TZVToolFrame::IsSameCommand(paramCommand);
}

void TfrmInPatientEdit::UpdateToolBar()
{
    m_frmAttatchments->UpdateButtons();
    const bool editable = ViewState() == TViewState::vsNew || m_versionInfo->CanEdit();
    // The base's method is called directly, because this class's own ClearModified would call
    // UpdateToolBar again.
    if (!editable && IsModified())
        TZVToolFrame::ClearModified();
    const FrameToolBarInput input = FrameToolBarInputOf(*this, editable && IsModified());
    // An empty result means the tool bar has no state for this tag, and the button is left as it
    // is.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(input).Enabled(kSaveTag))
        m_btnSave->setEnabled(*enabled && editable && IsModified());
}

bool TfrmInPatientEdit::MarkModified()
{
    const bool wasModified = IsModified();
    const bool marked = TZVToolFrame::MarkModified();
    // The tool bar is updated only on the step from unmodified to modified, so typing in a memo
    // does not rebuild its state with every character.
    if (!wasModified && IsModified())
        UpdateToolBar();
    return marked;
}

void TfrmInPatientEdit::ClearModified()
{
    const bool wasModified = IsModified();
    TZVToolFrame::ClearModified();
    // Same rule in the other direction: clearing an unmodified frame does not touch the tool bar.
    if (wasModified && !IsModified())
        UpdateToolBar();
}

void TfrmInPatientEdit::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

void TfrmInPatientEdit::DoLinkClipboardChanged()
{
    TZVToolFrame::DoLinkClipboardChanged();
    UpdateToolBar();
}

void TfrmInPatientEdit::btnSaveClick()
{
    // A refused save, such as one without a patient, returns false and keeps the editor open with
    // its input.
    if (Save())
        CloseFrame();
}

void TfrmInPatientEdit::WriteMainRow()
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet& row = *m_main;
    row.First();
    row.Edit();
    // Author and time are stamped on every save, for an edited stay as well as a new one.
    row.FieldByName(kCreatedBy).SetValue(frameData.LoginUser().DataID());
    // The party's own date takes precedence; the clock is used only without a party.
    row.FieldByName(kCreated).SetValue(Party() ? Party()->GetDataDate() : Now());
    row.FieldByName(kPatientID).SetValue(m_patientId);
    row.FieldByName(kStartDate).SetValue(Joined(*m_ddcalRegistered, *m_tpTimeRegistered));
    // The end becomes null both when the box is unchecked and when it is checked without a date,
    // so no invalid date is stored.
    const QDateTime end = m_chkDischarge->isChecked() ? Joined(*m_ddcalDischarged, *m_tpTimeDischarged) : QDateTime();
    row.FieldByName(kEndDate).SetValue(end.isValid() ? QVariant(end) : QVariant());
    row.FieldByName(kUnit).SetValue(frameData.UnitID());
    row.FieldByName(kLocatedAtUnit)
        .SetValue(m_cbSelectUnit->currentIndex() >= 0 ? m_cbSelectUnit->currentData().toInt() : frameData.UnitID());
    // Index 0 is "[None]" and -1 an empty list; both are stored as null. From index 1 on the
    // item's ID is stored.
    for (const auto& [field, list] : {std::pair{kWardID, m_cbWard}, {kRoomID, m_cbRoom}, {kBedID, m_cbBed}})
        row.FieldByName(field).SetValue(list->currentIndex() > 0 ? list->currentData() : QVariant());
    row.FieldByName(kOutPatient).SetValue(m_chkOutPatient->isChecked());
    row.FieldByName(kComment).SetAsString(m_memInfoComment->toPlainText());
    row.FieldByName(kWhyToDo).SetAsString(m_memInfoWhy->toPlainText());
    row.Post();
}

bool TfrmInPatientEdit::Save()
{
    if (m_patientId < 1) {
        ShowMessageDlg(tr("No patient selected"), MsgDlgType::mtWarning, mbOK);
        // Focus goes to the search button only where it can be used. In a patient's container it
        // is hidden.
        if (!m_btnPatient->isHidden() && m_btnPatient->isEnabled())
            m_btnPatient->setFocus();
        return false;
    }
    TZVToolFrame::Save();
    // Also for a new stay: a save the server refused has already appended them once.
    DeleteAllRecords(*m_attachments);
    DeleteAllRecords(*m_careProviders);
    // NextLink moves the index forward itself; -1 stands before the first node.
    for (int index = -1; m_frmAttatchments->NextLink(index);) {
        const TZVAttInfo info = m_frmAttatchments->Tree().GetNodeInfo(index);
        // Nodes without a data row of their own are not links that could be saved.
        if (info.DataRowID < 1)
            continue;
        m_attachments->Append();
        m_attachments->FieldByName(kJournalTypeID).SetValue(info.JournalTypeID);
        m_attachments->FieldByName(kDataRowID).SetValue(info.DataRowID);
        m_attachments->Post();
    }
    TZVFrameData& frameData = SessionFrameData();
    for (int row = 0; row < m_lbCareLiables->count(); ++row) {
        m_careProviders->Append();
        // The list holds user IDs, while the row needs the data ID, the reverse of the conversion
        // in LoadStay.
        m_careProviders->FieldByName(kUserDataID)
            .SetValue(frameData.GetUserByUserID(m_lbCareLiables->item(row)->data(Qt::UserRole).toInt()).DataID());
        m_careProviders->Post();
    }
    WriteMainRow();
    try {
        FacadeProxy::Call(InPatientModule(*this).Session(), SaveStay, *m_main, *m_attachments, *m_careProviders);
    } catch (const EOleException& error) {
        // Any other error goes on to the caller, so the frame stays modified and no change is
        // announced.
        if (FacadeErrorCode(error.ErrorCode()) != kStaleStayVersionCode)
            throw;
        ShowMessageDlg(tr("Not the latest version. Unable to save."), MsgDlgType::mtError, mbOK);
    }
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(-1);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

} // namespace qor
