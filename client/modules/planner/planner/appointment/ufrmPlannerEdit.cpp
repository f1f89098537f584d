/*
 * Runs the frame in which an appointment, or a group of linked or serial ones, is created or
 * edited. InitializeFrame parses a command string such as the parameter functions here build, and
 * Open fills m_source and m_appointments from its document through a TAppointmentLoader. The
 * details on the left and the week or patient overview on the right work on that shared state;
 * changes come back through callbacks that end in Synchronise or MarkModified. Save hands the
 * collected state to SaveBooking. The time of a new appointment is reserved while the frame is
 * open, and the destructor gives it back.
 */
#include "ufrmPlannerEdit.h"

#include "AppointmentEditServices.h"
#include "AppointmentLoading.h"
#include "AppointmentSaving.h"
#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleIds.h"
#include "ModuleParamCmdExchange.h"
#include "PlannerIds.h"
#include "PlannerPatientOverView.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPDay.h"
#include "uframeAttatchment.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "XmlError.h"
#include "DataRowLinks.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVCustomSettings.h"
#include "frmVersionInfo.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollArea>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpacerItem>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace qor {

namespace {

using namespace ModuleDataExchange;

constexpr int kDetailsMinimumWidth = 256;

// Texts are looked up in the translation context "Planner" and not under the class name; a text
// without a translation there comes back unchanged.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

// Packs the view state and the document into the single string that a frame receives as its
// parameters. SameCommandAnswer checks the EditType entry first, so a command without it never
// matches an open frame.
QString EditParams(TViewState viewState, const TXMLQorModuleDataExchange& document)
{
    TZVModuleParamCmdExchange command;
    command.SetViewState(viewState);
    command.ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    command.SetExchangeDocument(document);
    return command.ToString();
}

// The links the user copied to paste elsewhere; nullptr without frame data.
const TZVDataRowLinkList* LinkClipboard()
{
    constexpr int kLinkClipboard = 1;
    const TZVFrameData* frameData = FrameData();
    // The cast also gives nullptr when the list kept there has another type, so callers must test
    // the result even when there is frame data.
    return frameData ? dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(kLinkClipboard)) : nullptr;
}

// Gives the Monday of the week at midnight. dayOfWeek runs from 1 on Monday to 7 on Sunday, so a
// Wednesday goes back two days and a Sunday six.
TDateTime StartOfWeek(TDateTime value)
{
    const QDate date = DateOf(value);
    return DayNumber(date.addDays(1 - date.dayOfWeek()));
}

// Scrolls the details vertically when the pane is shorter than they need, never sideways: it is
// as wide as the details need, with the scroll bar's room while the bar shows.
class DetailsScrollArea final : public QScrollArea {
public:
    explicit DetailsScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("sbDetails"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // the focus goes to the details, as without the scroll area
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The minimum width depends on whether the bar is needed, so a new range has to make the
        // layout ask for the hint again.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    }

    QSize minimumSizeHint() const override
    {
        const QSize least = QScrollArea::minimumSizeHint();
        if (!widget())
            return least;
        // A maximum above 0 means that the details are higher than the pane and the bar shows.
        // Details 280 wide with a bar of 17 then ask for 297, so the bar covers nothing.
        const int bar = verticalScrollBar()->maximum() > 0 ? verticalScrollBar()->sizeHint().width() : 0;
        return {widget()->minimumSizeHint().width() + bar, least.height()};
    }
};

// The text of an absent or empty child is empty.
template <typename Node, typename Read>
QString TextOf(const Node& node, const char* name, Read read)
{
    // The getter comes as a callback so that it runs only once the child is known to exist.
    return node.HasChild(QLatin1String(name)) ? read() : QString();
}

} // namespace

// The wanted document goes through as it is; whether it has an Appointment child decides in Open
// how the new appointment is built.
QString NewAppointmentParams(const TXMLQorModuleDataExchange& wanted)
{
    return EditParams(TViewState::vsNew, wanted);
}

QString StoredAppointmentParams(const QString& itemId, const QString& linkId)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    TXMLQorAppointmentType appointment = document.Appointment();
    // The id goes in twice: OpenDocumentAppointment takes the primary id first and then looks for
    // the detail with the same id to find its link.
    appointment.SetPrimaryAppointmentID(itemId);
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    detail.SetID(itemId);
    // Without a valid link id the detail carries none, and the appointment is opened alone through
    // LoadOne instead of LoadLinked.
    if (IsPlannerIdentifier(linkId))
        detail.SetLinkID(linkId);
    return EditParams(TViewState::vsEdit, document);
}

QString SeriesAppointmentParams(const QString& serialId, const QString& primaryItemId)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    TXMLQorAppointmentType appointment = document.Appointment();
    // A sequence id comes before the other ids on opening: the whole series is loaded, and the
    // primary id only picks the current appointment in it.
    appointment.SetSequenceID(serialId);
    appointment.SetPrimaryAppointmentID(primaryItemId);
    return EditParams(TViewState::vsEdit, document);
}

TfrmplannerEdit::TfrmplannerEdit(IAppointmentPlannerData& plannerData, QWidget* owner, TZVBusDispatcher& bus)
    : TZVButtonsToolFrame(owner, bus), m_plannerData(plannerData),
      m_source(std::make_unique<TZVPlannerSource>(plannerData.Session()))
{
    setObjectName(QStringLiteral("frmplannerEdit"));
    ShowTitle(Tr("Planner"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    // The source is set up before BuildControls, which hands it to the week planner. The command
    // is not read here but in InitializeFrame.
    m_source->SetEditMode(true);
    m_source->SetImages(&ImageModule2().Common_Images16());
    m_plannerData.BindItemTexts(*m_source);
    BuildControls();
    BuildActions();
}

// The tab shows the caption, the frame's heading the label: both name what is edited.
void TfrmplannerEdit::ShowTitle(const QString& title)
{
    ShowCaption(title);
}

TfrmplannerEdit::~TfrmplannerEdit()
{
    if (ViewState() == TViewState::vsNew && IsPlannerIdentifier(m_reservationId)) {
        // An exception that left the destructor would end the program, so a failed release is
        // swallowed here and the notice below is still posted.
        try {
            ReleaseReservation(m_plannerData.Session(), m_reservationId);
        } catch (const std::exception&) {
            // The reservation runs out on the server by itself.
        }
        PostDataRowAdded();
    }
    // The details hold a reference to this frame and callbacks into it. They are deleted here,
    // while the members still live; as a child widget they would otherwise go only after the
    // members were destroyed.
    delete m_details;
    m_details = nullptr;
}

// Builds the tool bar, the two panes and the version line first and connects the callbacks last,
// because the callbacks use widgets from all of them.
void TfrmplannerEdit::BuildControls()
{
    auto* cancel = new QPushButton(Tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnAvbryt"));
    m_btnSave = new QPushButton(Tr("&Save"), this);
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    // Save stays disabled until there is at least one participant and the version information
    // allows editing; Synchronise and UpdateButtons decide that.
    m_btnSave->setEnabled(false);
    auto* settings = new QPushButton(Tr("Se&ttings..."), this);
    settings->setObjectName(QStringLiteral("btnSettings"));
    ToolBar()->addWidget(cancel);
    ToolBar()->addWidget(m_btnSave);
    ToolBar()->addWidget(settings);
    connect(cancel, &QPushButton::clicked, this, &TfrmplannerEdit::btnAvbrytClick);
    connect(m_btnSave, &QPushButton::clicked, this, &TfrmplannerEdit::btnSaveClick);
    connect(settings, &QPushButton::clicked, this, [this] { ShowSettings(); });

    auto* back = new QFrame(this);
    back->setObjectName(QStringLiteral("pnlBack"));
    auto* layout = new QHBoxLayout(back);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = m_paneSplitter = new QSplitter(Qt::Horizontal, back);
    splitter->setObjectName(QStringLiteral("cxSplitter1"));
    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("pnlLeft"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_detailsScroll = new DetailsScrollArea(left);
    m_details = new TfrmEditApointment(*this, m_detailsScroll->viewport());
    m_detailsScroll->setWidget(m_details);
    leftLayout->addWidget(m_detailsScroll);
    // At least 256 wide; FollowDetailsWidth gives the details what more they need.
    leftLayout->addSpacerItem(new QSpacerItem(kDetailsMinimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_leftPane = left;
    // The filter sees the layout requests of the details, from which eventFilter starts
    // FollowDetailsWidth.
    m_details->installEventFilter(this);
    m_rightPane = new QFrame(splitter);
    m_rightPane->setObjectName(QStringLiteral("pnlRightPlanner"));
    auto* rightLayout = new QVBoxLayout(m_rightPane);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_weekPlanner = new TSPDayPlanner(m_rightPane);
    m_weekPlanner->setObjectName(QStringLiteral("WeekPlanner"));
    rightLayout->addWidget(m_weekPlanner);
    m_patientOverview = new TPlannerPatientOverViewFrame(m_rightPane);
    m_patientOverview->hide();
    rightLayout->addWidget(m_patientOverview);
    // The pane starts with the week, disabled, until ShowParticipantWeek or ShowPatientOverview
    // has something to show in it.
    m_rightPane->setEnabled(false);
    // The right pane takes the extra width when the frame grows, so the left one keeps the width
    // of the details.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 600});
    layout->addWidget(splitter);
    WorkColumn().insertWidget(0, back, 1);
    // The panes inserted above take the place of the base class's work space.
    WorkSpace()->hide();
    m_versionInfo = new TfrmVersionInfo(this);
    m_versionInfo->setObjectName(QStringLiteral("VersionInfo"));
    m_versionInfo->SetFieldNames(QStringLiteral("Version"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    m_versionInfo->SetDropButtonVisible(false);
    WorkColumn().addWidget(m_versionInfo);

    m_weekPlanner->SetSource(m_source.get());
    m_weekPlanner->SetViewMode(TSPDayViewMode::vmWeek);
    m_weekPlanner->SetShowMode(TZVDayShowMode::smNormal);
    m_weekPlanner->SetOtherImageID(63);
    // A change made in the week goes to the details here; changes made in the details come the
    // other way through Synchronise.
    m_weekPlanner->OnItemChange = [this](TSPBasePlanner*, TSPPlanItem*) {
        m_details->RefreshFromItem();
        MarkModified();
    };
    m_weekPlanner->OnItemHint = [this](TSPPlanItem* item, QString& hint) { hint = ItemHint(*item); };
    m_weekPlanner->installEventFilter(this);

    m_details->SetOnDetailsChanged([this] { Synchronise(); });
    m_details->SetOnParticipantSelected([this](TzvPlannerResource* participant) { ShowParticipantWeek(participant); });
    m_details->SetOnPatientSelected([this](const TZVPatient& patient) { ShowPatientOverview(patient); });
    m_details->SetOnOpenCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    m_details->SetOnTextFocus([this](bool entered) { SuppressShortcuts(entered); });
    m_details->AttachmentFrame().SetOwnerFrame(this);
}

void TfrmplannerEdit::BuildActions()
{
    m_plannerPopup = new QMenu(this);
    m_plannerPopup->setObjectName(QStringLiteral("PlannerPopup"));
    QMenu* resolution = m_plannerPopup->addMenu(Tr("Time scale"));
    resolution->setObjectName(QStringLiteral("resolution"));
    struct ScaleAction {
        const char* name;
        const char* caption;
        const char* shortcut;
        // An index from 0 (5 minutes) to 5 (60 minutes), or a step: -2 to the next coarser scale
        // and -3 to the next finer one.
        int tag;
    };
    // The fixed scales must stand in the order of their tags, because SetTimeScale marks the
    // action whose position in m_scaleActions equals the scale.
    static constexpr ScaleAction kActions[] = {
        {"actSetDayRes05min", "5 min", "Shift+1", 0},  {"actSetDayRes10min", "10 min", "Shift+2", 1},
        {"actSetDayRes15min", "15 min", "Shift+3", 2}, {"actSetDayRes20min", "20 min", "Shift+4", 3},
        {"actSetDayRes30min", "30 min", "Shift+5", 4}, {"actSetDayRes60min", "60 min", "Shift+6", 5},
        {"actSetDayResINC", "inc", "Shift+8", -2},     {"actSetDayResDEC", "dec", "Shift+7", -3},
    };
    for (const ScaleAction& spec : kActions) {
        auto* action = new QAction(Tr(spec.caption), this);
        action->setObjectName(QLatin1String(spec.name));
        action->setShortcut(QKeySequence(QLatin1String(spec.shortcut)));
        // The shortcut works only while the focus is in this frame or one of its children, so
        // several open frames do not compete for the same keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setCheckable(spec.tag >= 0);
        const int tag = spec.tag;
        connect(action, &QAction::triggered, this, [this, tag] { SetTimeScale(tag); });
        // The shortcut's context counts from the widgets that hold the action, so it has to be
        // added to the frame as well as to the menu.
        addAction(action);
        resolution->addAction(action);
        if (spec.tag >= 0)
            m_scaleActions << action;
        // SuppressShortcuts clears the shortcut on the action itself, so a copy is kept here to
        // restore it from.
        m_shortCuts.append({action, action->shortcut()});
    }
}

// Called as the focus enters or leaves a text field of the details. While the user types, Shift+1
// has to give its character and not change the time scale.
void TfrmplannerEdit::SuppressShortcuts(bool suppressed)
{
    for (const auto& [action, shortcut] : m_shortCuts) {
        action->setEnabled(!suppressed);
        action->setShortcut(suppressed ? QKeySequence() : shortcut);
    }
}

// InitializeFrame also passes numbers from the command or the planner data, so values other than
// the two step tags are clamped to 0 to 5. At 30 minutes, index 4, tag -2 gives 5, and a second
// step stays at 5.
void TfrmplannerEdit::SetTimeScale(int tag)
{
    int scale = int(m_weekPlanner->TimeScale());
    if (tag == -2)
        scale = std::min(5, scale + 1);
    else if (tag == -3)
        scale = std::max(0, scale - 1);
    else
        scale = std::clamp(tag, 0, 5);
    // The marks are set by hand because the step actions move them too. setChecked does not emit
    // triggered, so this does not call SetTimeScale again.
    for (int i = 0; i < m_scaleActions.size(); ++i)
        m_scaleActions[i]->setChecked(i == scale);
    m_weekPlanner->SetTimeScale(TSPTimeScale(scale));
}

// The menu passed in is not used. The result is the frame's own popup, the same one on each call,
// so the caller must not delete it.
QMenu* TfrmplannerEdit::GetModuleMenu(QMenu*)
{
    return m_plannerPopup;
}

// Joins the current appointment to its item in the source by item id. The result is null when
// there is no current appointment or the source has no such item, so callers have to test it.
TSPPlanItem* TfrmplannerEdit::CurrentPlanItem()
{
    const TzvAppointment* current = m_appointments.Current();
    return current ? m_source->FindItemByID(current->ItemID) : nullptr;
}

// Gives nullptr for a negative id and for a patient that could not be loaded. Such a failure is
// not cached, so the next call tries again. The cache holds the patients by unique_ptr, so a
// returned pointer stays valid when more are added.
const TZVPatient* TfrmplannerEdit::CachedPatient(int patientId)
{
    if (patientId < 0)
        return nullptr;
    auto found = m_patientCache.find(patientId);
    if (found == m_patientCache.end()) {
        TZVPatient loaded = m_plannerData.LoadPatient(patientId);
        if (loaded.ID() < 0)
            return nullptr;
        found = m_patientCache.emplace(patientId, std::make_unique<TZVPatient>(loaded)).first;
    }
    return found->second.get();
}

QDate TfrmplannerEdit::WorkingDate() const
{
    return Party() ? Party()->GetDataDate().date() : Today();
}

void TfrmplannerEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCmdExchange command;
    command.Parse(Params());
    std::optional<TXMLQorModuleDataExchange> received = command.GetExchangeDocument();
    // Open and OpenDocumentAppointment branch on the view state, so it has to be set before they
    // run.
    SetViewState(command.ViewState());
    m_versionInfo->SetParty(Party());
    // The current week is only a starting point; Open moves to the week of the current item when
    // there is one.
    m_weekPlanner->SetDate(StartOfWeek(DateTimeToOleDate(Now())));
    m_details->SetPlannerData(&m_plannerData);
    m_patientOverview->SetHost(m_plannerData.PatientOverviewHost());
    m_patientOverview->SetShowHistory(true);
    m_patientOverview->SetPreviewVisible(true);
    if (TZVFrameData* frameData = FrameData())
        m_patientOverview->ApplyColors(frameData->FramesetColor().GetDivWorkSpaceColor());
    // A document from the command comes first, then a new one from the party, and without a party
    // a plain new one.
    TXMLQorModuleDataExchange document = received ? *received
                                                  : (Party() ? Party()->NewExchangeDocument() : NewQorModuleDataExchange());
    QString warning;
    try {
        Open(document, warning);
    } catch (...) {
        // The scope guard in Open does this too, but only once it has been created; here an
        // earlier exception is covered as well. The exception still goes on to the caller.
        m_details->SetLoaded(true);
        ClearModified();
        throw;
    }
    const QString scale = command.ParamList().GetParam(QStringLiteral("PlannerRes"));
    bool ok = false;
    const int parsed = scale.toInt(&ok);
    // A whole number in the command overrides the resolution from the planner data; any other text
    // falls back to it.
    SetTimeScale(ok ? parsed : m_plannerData.OverviewResolution());
    // The question waits until Open has finished and the scale is set, so the user sees the
    // appointment it is about. Any answer but OK closes the frame.
    if (!warning.isEmpty() && ShowMessageDlg(warning, MsgDlgType::mtWarning, mbOKCancel) != ModalResult::mrOk)
        CloseFrame();
    m_weekPlanner->update();
}

// Without an Appointment child the appointment is built from the party; otherwise
// OpenDocumentAppointment decides what to load or build. warning is filled only for a new
// appointment and is left to the caller to show.
void TfrmplannerEdit::Open(TXMLQorModuleDataExchange& document, QString& warning)
{
    const bool isNew = ViewState() == TViewState::vsNew;
    m_source->BeginUpdate();
    bool preferred = false;
    bool loadedDocument = false;
    TAppointmentLoader loader(m_plannerData, *m_source, m_appointments, [this](int id) { return CachedPatient(id); });
    // Closes the BeginUpdate above on each way out, including the early return for stored
    // appointments and an exception. ClearModified has to come last, because Synchronise marks the
    // frame as modified.
    auto finish = qScopeGuard([&] {
        m_source->EndUpdate(true);
        Synchronise();
        UpdateButtons();
        m_details->SetLoaded(true);
        m_details->FinishSetup();
        ClearModified();
    });
    if (!document.HasChild(QStringLiteral("Appointment"))) {
        m_details->SetIsNew(true);
        // Even a single new appointment gets a series id at once, and m_appointments and the
        // document must carry the same one.
        m_appointments.SetSerialID(NewGUIDText());
        document.Appointment().SetSequenceID(m_appointments.SerialID());
        loader.BuildFromParty(document);
        if (isNew && Params().contains(QLatin1String("PasteLink")))
            if (const TZVDataRowLinkList* links = LinkClipboard()) {
                // The copied links are written to the document as data rows, because ReadDataRows
                // takes them from there.
                for (int i = 0; i < links->Count(); ++i) {
                    const TZVDataRowLink& link = links->GetLink(i);
                    TXMLQorDataRowType row = document.Datarow().Add();
                    row.SetRowID(link.DataRowID);
                    row.SetPatientID(link.PatientID);
                    row.SetJournalID(link.JournalTypeID);
                    row.SetModuleID(ModuleIDToInt(link.ModuleID));
                }
                loader.ReadDataRows(document);
            }
    } else {
        OpenDocumentAppointment(document, preferred);
        loadedDocument = true;
    }
    // Opening goes on after the message, so the steps below have to cope with there being no
    // current item.
    if (loadedDocument && !CurrentPlanItem())
        ShowMessageDlg(QStringLiteral("Ajaj"), MsgDlgType::mtError, mbOK);
    m_source->SetEditSerialID(m_appointments.SerialID());
    if (const TSPPlanItem* current = CurrentPlanItem())
        ShowWeekOf(current->StartTime());
    m_details->LoadAppointments(preferred);
    TXMLQorModuleDataExchange& received = document;
    if (received.HasChild(QStringLiteral("RequestIdent")))
        m_requestIdent = received.RequestIdent();
    if (received.HasChild(QStringLiteral("RequestModuleID"))) {
        // A module id that cannot be read becomes -1 instead of stopping the opening.
        try {
            m_requestModuleId = received.RequestModuleID();
        } catch (const XmlError&) {
            m_requestModuleId = -1;
        }
    }
    m_versionInfo->setVisible(!isNew);
    // A stored appointment is done here. The warnings, the reservation and the texts of the first
    // detail concern new ones only.
    if (!isNew) {
        ShowTitle(Tr("Edit appointment"));
        return;
    }
    m_details->SetIsNew(true);
    warning = AvailabilityWarning(document);
    Reserve();
    ShowTitle(Tr("New appointment"));
    // An overlap replaces a warning about availability, so the user gets at most one question.
    if (const QString overlap = OverlapWarning(); !overlap.isEmpty())
        warning = overlap;
    const TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    if (details.Count() > 0) {
        TXMLQorAppointmentDetailType first = details.Items(0);
        if (TzvAppointment* current = m_appointments.Current()) {
            current->Why = TextOf(first, "Cause", [&] { return first.Cause(); });
            current->Todo = TextOf(first, "PlannedProcedures", [&] { return first.PlannedProcedures(); });
            // LoadAppointments ran before these texts were set, so the appointment is selected
            // again afterwards.
            m_details->SelectAppointment(current->ItemID);
        }
    }
}

// Tries four ways in this order: a sequence id loads the series, a valid link id the linked
// appointments, a valid item id that one appointment, and without any of them a new one is built
// from the details. preferred is set only in the last case.
void TfrmplannerEdit::OpenDocumentAppointment(TXMLQorModuleDataExchange& document, bool& preferred)
{
    TXMLQorAppointmentType node = document.Appointment();
    const TXMLQorAppointmentDetailTypeList details = node.AppointmentDetail();
    const QString primary = TextOf(node, "PrimaryAppointmentID", [&] { return node.PrimaryAppointmentID(); });
    // The primary id wins; without a valid one, the first detail with a valid id gives the item.
    QString itemId = IsPlannerIdentifier(primary) ? primary : QString();
    for (int i = 0; itemId.isEmpty() && i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        const QString id = TextOf(detail, "ID", [&] { return detail.ID(); });
        if (IsPlannerIdentifier(id))
            itemId = id;
    }
    QString linkId;
    if (IsPlannerIdentifier(primary)) {
        // The primary appointment's own detail is asked for its link first. If that gives no valid
        // id, the second loop takes the first valid one among the details: with primary A without
        // a link and a detail B linked to L, the result is L.
        for (int i = 0; linkId.isEmpty() && i < details.Count(); ++i) {
            TXMLQorAppointmentDetailType detail = details.Items(i);
            if (TextOf(detail, "ID", [&] { return detail.ID(); }) == primary)
                linkId = TextOf(detail, "LinkID", [&] { return detail.LinkID(); });
        }
        // When no detail has a valid link, linkId can end up holding an invalid text, which is why
        // it is tested again before LoadLinked.
        for (int i = 0; !IsPlannerIdentifier(linkId) && i < details.Count(); ++i) {
            TXMLQorAppointmentDetailType detail = details.Items(i);
            linkId = TextOf(detail, "LinkID", [&] { return detail.LinkID(); });
        }
    }
    TAppointmentLoader loader(m_plannerData, *m_source, m_appointments, [this](int id) { return CachedPatient(id); });
    // The callback has to be in place before the loads below, so that the version line can be
    // filled from the stored rows.
    if (ViewState() == TViewState::vsEdit)
        loader.OnStoredItems = [this](const DataSet& items) { m_versionInfo->LoadFromRow(items); };
    const QString serialId = TextOf(node, "SequenceID", [&] { return node.SequenceID(); });
    if (!serialId.isEmpty()) {
        m_appointments.SetSerialID(serialId);
        loader.LoadSeries(serialId);
        // Without a match the current index stays as LoadSeries left it.
        for (int i = 0; i < m_appointments.Count(); ++i)
            if (m_appointments.GetAppointment(i)->ItemID == primary)
                m_appointments.SetCurrentIndex(i);
    } else if (IsPlannerIdentifier(linkId)) {
        // The document names no series here, so the frame makes a series id of its own.
        m_appointments.SetSerialID(NewGUIDText());
        loader.LoadLinked(linkId);
    } else if (!itemId.isEmpty()) {
        m_appointments.SetSerialID(NewGUIDText());
        loader.LoadOne(itemId);
    } else {
        // No usable id means that the document describes a wanted appointment and not a stored
        // one. The new series id is written back to the document before BuildFromDetails reads it.
        m_details->SetIsNew(true);
        m_appointments.SetSerialID(NewGUIDText());
        node.SetSequenceID(m_appointments.SerialID());
        preferred = loader.BuildFromDetails(document);
    }
}

// Compares the start of the current item with the due times of each detail. Both comparisons are
// strict, so a start exactly on a due time gives no warning. A later hit replaces an earlier one,
// so the text of the last one found is returned.
QString TfrmplannerEdit::AvailabilityWarning(TXMLQorModuleDataExchange& document)
{
    const TSPPlanItem* current = CurrentPlanItem();
    if (!current)
        return {};
    QString warning;
    const QDateTime start = OleDateToDateTime(current->StartTime());
    const TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    for (int i = 0; i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        const QString after = TextOf(detail, "DueAfterTime", [&] { return detail.DueAfterTime(); });
        const QString before = TextOf(detail, "DueBeforeTime", [&] { return detail.DueBeforeTime(); });
        if (!after.isEmpty()) {
            const QDateTime due = XMLDateTimeToDateTime(after);
            if (start < due)
                warning =
                    Tr("This patient is not set up to be called/booked until %1.").arg(DateToShortStr(false, due)) +
                    QStringLiteral("\r\n") +
                    Tr("Perhaps you should consider making the appointment at a later time or schedule it for a later date?");
        }
        if (!before.isEmpty()) {
            const QDateTime due = XMLDateTimeToDateTime(before);
            if (start > due)
                warning = Tr("This patient is set up to have an appointment before %1.").arg(DateToShortStr(false, due)) +
                          QStringLiteral("\r\n") + Tr("Perhaps you should consider making the") + QStringLiteral("\r\n") +
                          Tr("appointment at an earlier date?");
        }
    }
    return warning;
}

// An empty text means that the time is free or that there is no current item. A resource missing
// from the units cache still gives a warning, with a blank for the name.
QString TfrmplannerEdit::OverlapWarning()
{
    const TSPPlanItem* current = CurrentPlanItem();
    if (!current || m_source->IsTimeFree(current->ItemID, current->ResourceID(), current->StartTime(), current->EndTime()))
        return {};
    const TzvPlannerResource* resource = m_plannerData.UnitsCache().FindResource(current->UnitID(), current->ResourceID());
    const QString name = resource ? (resource->GetTitle() + u' ' + resource->GetName()).trimmed() : QStringLiteral(" ");
    return Tr("The selected time is overlapping with another appointment for user/resource %1. Continue anyway?").arg(name);
}

// Reserves the time of the current item. The id is kept for SaveBooking and for the destructor and
// is also given to the source; without a current item nothing is reserved.
void TfrmplannerEdit::Reserve()
{
    const TSPPlanItem* current = CurrentPlanItem();
    if (!current)
        return;
    m_reservationId = ReserveTimeSlot(m_plannerData.Session(), current->UnitID(), current->ResourceID(),
                                      OleDateToDateTime(current->StartTime()), OleDateToDateTime(current->EndTime()));
    m_source->SetReservationID(m_reservationId);
}

void TfrmplannerEdit::ShowWeekOf(TDateTime time)
{
    const TDateTime week = StartOfWeek(time);
    // Both dates are day numbers in floating point. Half a day of tolerance tells the same week
    // from another one without an exact comparison, and the date is left alone when the week does
    // not change.
    if (std::abs(week - m_weekPlanner->Date()) > 0.5)
        m_weekPlanner->SetDate(week);
}

// Brings the week and the Save button in line with the details: selection, shown week, shown unit.
// Without a current item it does nothing. Otherwise it marks the frame as modified, so a caller
// that only loads has to clear the mark afterwards.
void TfrmplannerEdit::Synchronise()
{
    TSPPlanItem* current = CurrentPlanItem();
    if (!current)
        return;
    m_source->BeginUpdate();
    // The source then leaves out the booking's own rows of the other participants' weeks.
    if (!IsPlannerIdentifier(current->LinkID))
        current->LinkID.clear();
    else
        m_source->SetReservationID(current->LinkID);
    m_weekPlanner->ClearSelectedItems();
    m_weekPlanner->SelectItemByID(current->ItemID);
    ShowWeekOf(current->StartTime());
    if (m_details->ParticipantCount() == 0) {
        // -1 stands for no shown unit; with no participants the week has no column to show either.
        m_shownUnitId = -1;
        m_weekPlanner->SetResources({});
    } else {
        m_shownUnitId = m_details->Participant(0)->GetUnitID();
    }
    MarkModified();
    m_btnSave->setEnabled(m_details->ParticipantCount() > 0 && m_versionInfo->CanEdit());
    m_source->EndUpdate(true);
}

// Needed besides Synchronise, which returns early without a current item and then leaves Save
// untouched. The condition for Save is the same in both and has to be changed in both.
void TfrmplannerEdit::UpdateButtons()
{
    m_details->UpdatePatientControls();
    m_btnSave->setEnabled(m_details->ParticipantCount() > 0 && m_versionInfo->CanEdit());
}

// Puts the week in place of the patient overview, with the participant as its single resource. The
// update bracket holds the steps together until the column and scale are set.
void TfrmplannerEdit::ShowParticipantWeek(TzvPlannerResource* participant)
{
    m_source->BeginUpdate();
    m_patientOverview->hide();
    m_weekPlanner->show();
    m_rightPane->setEnabled(true);
    m_shownUnitId = participant->GetUnitID();
    TSPPlannerResource column;
    column.UnitID = participant->GetUnitID();
    column.ResourceID = participant->GetID();
    column.ResourceType = IsPlannerResourceId(participant->GetID()) ? 1 : 0;
    column.SetName(participant->GetUnitName() + QStringLiteral(" : ") + participant->GetName());
    column.ShortName = participant->GetName();
    m_weekPlanner->SetResources({column});
    const TSPTimeScale scale = m_weekPlanner->TimeScale();
    // Going through 20 and 30 minutes makes a real change of scale whichever one was set, where
    // setting the old scale again would be none. The last call restores it. The calls go to the
    // week itself and not to this frame's SetTimeScale, so the marks in the menu stay.
    m_weekPlanner->SetTimeScale(TSPTimeScale::ts20Minutes);
    m_weekPlanner->SetTimeScale(TSPTimeScale::ts30Minutes);
    m_weekPlanner->SetTimeScale(scale);
    m_source->EndUpdate(true);
    m_weekPlanner->update();
}

// Without a host for the overview the right pane stays as it is. With one, the week is hidden in
// any case, but the overview is brought up only for a patient id of 0 or more.
void TfrmplannerEdit::ShowPatientOverview(const TZVPatient& patient)
{
    if (!m_plannerData.PatientOverviewHost())
        return;
    m_patientOverview->SetPatientID(patient.ID());
    m_patientOverview->Reload();
    m_patientOverview->UpdatePreview();
    m_weekPlanner->hide();
    if (patient.ID() >= 0) {
        m_rightPane->setEnabled(true);
        m_patientOverview->show();
    }
}

// Reduces the selection in the week to its first item, makes that the current appointment if it
// belongs to this booking, and then refreshes the details.
void TfrmplannerEdit::PlannerClick()
{
    if (m_weekPlanner->SelStartCol() != m_weekPlanner->SelEndCol()) {
        ShowMessageDlg(Tr("An appointment can't span more than one day, if you need to make please make  "), MsgDlgType::mtError,
                       mbOK);
        return;
    }
    // Comes after the early return above, so that it is always matched by the EndUpdate below.
    m_source->BeginUpdate();
    if (m_weekPlanner->SelectedCount() > 0) {
        TSPPlanItem* focused = m_weekPlanner->SelectedItem(0);
        m_weekPlanner->ClearSelectedItems();
        m_weekPlanner->SelectItemByID(focused->ItemID);
        // Items of other bookings can be selected in the week too, but they do not become the
        // current appointment.
        if (m_appointments.FindByItemID(focused->ItemID))
            m_details->SelectAppointment(focused->ItemID);
    }
    const TSPPlanItem* current = CurrentPlanItem();
    // The beep is only a signal; the details are still refreshed and the frame is still marked as
    // modified.
    if (!current || (current->AllDay() && std::min(m_weekPlanner->SelStartRow(), m_weekPlanner->SelEndRow()) < 0))
        QApplication::beep();
    m_source->EndUpdate(true);
    m_weekPlanner->update();
    m_details->RefreshFromItem();
    MarkModified();
}

namespace {

// The setting says that the preview is minimised, the reverse of IsPreviewOpen: an open preview is
// stored as "0" and a closed one as "-1". Loading has to negate the value in the same way.
const QString kPreviewMinimizedKey = QStringLiteral("PreViewPatFrameEdit");

// Boolean texts: "-1", "1" and "true" in any case are true.
bool IsTrueText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Any number other than zero is true, so "2" is as well. toInt gives 0 for a text that is not
    // a number, which makes it false.
    return trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || (trimmed.toInt() != 0);
}

} // namespace

void TfrmplannerEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    // The empty default tells a missing setting from a stored one; the preview then keeps the
    // state it has.
    const QString value = TZVCustomSettings(&item).ReadString(kPreviewMinimizedKey, QString());
    if (!value.isEmpty())
        m_patientOverview->SetPreviewOpen(!IsTrueText(value));
}

void TfrmplannerEdit::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(kPreviewMinimizedKey,
                                         m_patientOverview->IsPreviewOpen() ? QStringLiteral("0") : QStringLiteral("-1"));
}

// Only the buttons are refreshed; the clipboard itself is read when links are pasted.
void TfrmplannerEdit::DoLinkClipboardChanged()
{
    m_details->AttachmentFrame().UpdateButtons();
}

void TfrmplannerEdit::TogglePreview()
{
    TZVToolFrame::TogglePreview();
    // The overview has its preview toggled only while it is shown in place of the week.
    if (m_patientOverview->isVisible())
        m_patientOverview->TogglePreview();
}

QString TfrmplannerEdit::ItemHint(TSPPlanItem& item) const
{
    QString hint;
    const QDateTime start = OleDateToDateTime(item.StartTime());
    const QDateTime end = OleDateToDateTime(item.EndTime());
    if (item.AllDay()) {
        hint = DateToShortStr(false, start) + QStringLiteral("\r\n") + item.GetDisplayText() + QStringLiteral(", ") +
               item.Caption();
    } else if (DateOf(item.StartTime()) == DateOf(item.EndTime() - kOneMSec)) {
        // An end at midnight still counts as the same day. For 23:00 to 24:00 the end already has
        // the next date, and the millisecond taken off brings it back, so the hint shows times
        // without dates.
        hint = TimeToShortStr(start) + u'-' + TimeToShortStr(end);
    } else {
        hint = DateTimeToStr(start) + u'-' + DateTimeToStr(end);
    }
    // Template items are known by this fixed id. Their hint ends with the number and length of the
    // slots, such as 3X20 for three slots of 20 minutes.
    if (item.ItemID == QLatin1String("TemplateItem"))
        return hint + QStringLiteral("\r\n") + item.Caption() + QStringLiteral(" : ") + QString::number(item.SlotCount()) + u'X' +
               QString::number(item.SlotMinutes());
    hint += QStringLiteral("\r\n") + item.GetDisplayText();
    if (const TzvSlotCode* code = m_plannerData.FindCode(item.CodeID))
        hint += QStringLiteral(", ") + code->Name;
    return hint + QStringLiteral("\r\n") + item.InfoText + QStringLiteral("\r\n") + item.NoteText;
}

// Widens the left pane when the details need more than it has. It never narrows the pane, so extra
// width given with the splitter stays.
void TfrmplannerEdit::FollowDetailsWidth()
{
    // Layouts of the details that wait for their turn are settled first, deepest first, so the
    // least width reflects what the details show now.
    const QList<QWidget*> inner = m_details->findChildren<QWidget*>();
    // findChildren lists a widget before its own children, so going backwards settles the children
    // before their parents.
    for (auto widget = inner.crbegin(); widget != inner.crend(); ++widget)
        if (QLayout* layout = (*widget)->layout())
            layout->activate();
    m_details->layout()->activate();
    m_detailsScroll->updateGeometry();
    const int need = m_detailsScroll->minimumSizeHint().width();
    if (m_leftPane->width() >= need)
        return;
    const QList<int> sizes = m_paneSplitter->sizes();
    // The total stays the same: 300 and 600 with a need of 340 become 340 and 560. When the total
    // is less than the need, the right pane gets 0 and not a negative size.
    m_paneSplitter->setSizes({need, std::max(0, sizes[0] + sizes[1] - need)});
}

// The base class filters first and its answer is returned, so the reactions here never swallow an
// event.
bool TfrmplannerEdit::eventFilter(QObject* watched, QEvent* event)
{
    const bool handled = TZVToolFrame::eventFilter(watched, event);
    if (watched == m_details && event->type() == QEvent::LayoutRequest)
        FollowDetailsWidth();
    // The filter runs before the week handles the release itself. The call is queued so that
    // PlannerClick reads the selection after the click and not the one before it.
    if (watched == m_weekPlanner && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &TfrmplannerEdit::PlannerClick, Qt::QueuedConnection);
    return handled;
}

// Asks without changing anything. TakeSameCommand uses the same answer but also carries out a
// paste, so the two agree on which commands the frame takes.
bool TfrmplannerEdit::IsSameCommand(const QString& paramCommand) const
{
    return SameCommandAnswer(paramCommand) != TSameCommand::No;
}

bool TfrmplannerEdit::TakeSameCommand(const QString& paramCommand)
{
    const TSameCommand answer = SameCommandAnswer(paramCommand);
    if (answer == TSameCommand::PasteLinks)
        PasteLinks();
    return answer != TSameCommand::No;
}

// Decides whether this open frame can serve a command, so the order of the tests matters: a
// dropped object is refused by a new appointment and pasted links are taken by it before the
// general rule for new ones applies. For the other commands the ids of the current item are
// compared.
TfrmplannerEdit::TSameCommand TfrmplannerEdit::SameCommandAnswer(const QString& paramCommand) const
{
    TZVModuleParamCmdExchange command;
    command.Parse(paramCommand);
    if (command.ParamList().GetParam(QStringLiteral("EditType")) != QLatin1String("ePlannerItem"))
        return TSameCommand::No;
    const bool isNew = ViewState() == TViewState::vsNew;
    if (paramCommand.contains(QLatin1String("DragObjectRefID")) && isNew)
        return TSameCommand::No;
    if (paramCommand.contains(QLatin1String("PasteLink")) && isNew)
        return TSameCommand::PasteLinks;
    const auto yesWhen = [](bool same) { return same ? TSameCommand::Yes : TSameCommand::No; };
    // An untouched new appointment can stand for another new one; a modified one cannot, as its
    // entries belong to the first.
    if (command.ViewState() == TViewState::vsNew && isNew)
        return yesWhen(!IsModified());
    const TzvAppointment* current = m_appointments.Current();
    // Repeats the lookup of CurrentPlanItem, which is not const and cannot be called here.
    const TSPPlanItem* item = current ? m_source->FindItemByID(current->ItemID) : nullptr;
    if (!item)
        return TSameCommand::No;
    // A linked item is compared by its link id, so a command for another appointment with the same
    // link also matches. An item without a link is compared by its own id.
    if (!IsPlannerIdentifier(item->LinkID))
        return yesWhen(item->ItemID == command.ParamList().GetParam(QStringLiteral("TmAppointmentID")));
    return yesWhen(item->LinkID == command.ParamList().GetParam(QStringLiteral("TmAppointmentLinkID")));
}

// Adds the copied links only if they fit the patient: the details may have no patient yet, or the
// one of the first link. In other cases it returns without a message.
void TfrmplannerEdit::PasteLinks()
{
    const TZVDataRowLinkList* links = LinkClipboard();
    if (!links || links->Count() == 0 || m_details->PatientCount() > 1)
        return;
    const int patientId = links->GetLink(0).PatientID;
    if (!CachedPatient(patientId) || (m_details->PatientCount() == 1 && m_details->PatientID(0) != patientId))
        return;
    for (int i = 0; i < links->Count(); ++i) {
        const TZVDataRowLink& link = links->GetLink(i);
        m_details->AddAttachmentLink(FrameData() ? FrameData()->GetCaseBookName(link.JournalTypeID) : QString(), &link);
    }
    // A text the user has already written is kept; the text of the clipboard only fills an empty
    // field.
    if (m_details->WhyText().isEmpty())
        m_details->SetWhyText(links->Text);
}

// Gathers the state of the frame into one booking and leaves the storing to SaveBooking. On false
// nothing here has changed, so the frame can stay open with its entries.
bool TfrmplannerEdit::Save()
{
    // The booking holds plain pointers into this frame and the planner data, and its callbacks
    // capture this, so it must not outlive the call.
    TAppointmentBooking booking;
    booking.context.session = m_plannerData.Session();
    booking.context.loginUserId = m_plannerData.LoginUserID();
    booking.context.units = &m_plannerData.UnitsCache();
    booking.context.editMode = ViewState() == TViewState::vsEdit;
    booking.context.typeDescription = [this](int codeId) {
        const TzvSlotCode* code = m_plannerData.FindCode(codeId);
        // A code without a description gives its name, and an unknown code an empty text.
        return code ? (code->Description.isEmpty() ? code->Name : code->Description) : QString();
    };
    booking.context.isPrivate = m_details->IsPrivateChecked();
    booking.context.notified = m_details->NotifiedChecked();
    booking.appointments = &m_appointments;
    booking.source = m_source.get();
    booking.sharedSource = &m_plannerData.SharedSource();
    booking.reservationId = m_reservationId;
    booking.requestIdent = m_requestIdent;
    booking.requestModuleId = m_requestModuleId;
    booking.why = m_details->WhyText();
    booking.todo = m_details->TodoText();
    booking.deleteStored = [this](const QString& itemId) { m_plannerData.DeleteAppointmentItem(itemId); };
    const TAppointmentBookingResult result = SaveBooking(booking,
                                                         Party() ? Party()->NewExchangeDocument() : NewQorModuleDataExchange());
    if (!result.saved)
        return false;
    // Saving can give items new ids. The details have to learn them, since appointments and items
    // are found by id.
    for (const auto& [oldId, newId] : result.renamed)
        m_details->AppointmentRenamed(oldId, newId);
    // At most one of the two events is posted, and the document of a new booking comes first.
    if (!result.newBookingDocument.isEmpty())
        Events().PostNewWithData(result.newBookingDocument);
    else if (!result.updateText.isEmpty())
        Events().PostString(result.updateText);
    TZVToolFrame::Save();
    return true;
}

void TfrmplannerEdit::btnSaveClick()
{
    if (!Save())
        return;
    // The mark is cleared only after a successful save and before closing, so the frame closes as
    // unmodified.
    ClearModified();
    CloseFrame();
}

// Closes without saving or clearing the mark; the reserved time of a new appointment is given back
// by the destructor.
void TfrmplannerEdit::btnAvbrytClick()
{
    CloseFrame();
}

} // namespace qor
