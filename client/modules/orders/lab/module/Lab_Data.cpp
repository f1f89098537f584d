/*
 * Turns the lab module's actions into commands, commands into frames, and lab rows into previews,
 * printouts and messages. An action ends in RunCommand; a request for a frame enters at
 * CreateFrame, which leaves everything but mini panels to the base class and the makers registered
 * by AddFrames. Where orders and results share a command, the parameter "Results" tells them
 * apart. The kind of the party's container decides which actions, frames and navigator items are
 * offered. LoadSettings caches three settings that later steer the result editor and the
 * navigator, while row data is not kept between calls.
 */
#include "Lab_Data.h"

#include "ActionImage.h"
#include "DataRowPreViewRich.h"
#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "LabFacade.h"
#include "LabOrderCard.h"
#include "LabPreviewTexts.h"
#include "LabResultFiling.h"
#include "LabSettings.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "PartySession.h"
#include "ReportRunner.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "QorMessage.h"
#include "SendModuleMessage.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QLocale>
#include <QMenu>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// Parameter names of module commands; RunCommand and GetModuleCommands write "Results", and the
// frame makers read it back through HasParam.
const QString kResults = QStringLiteral("Results");
const QString kSimple = QStringLiteral("Simple");
const QString kDataRowIdParam = QStringLiteral("DataRowId");
const QString kFromOverView = QStringLiteral("FromOverView");
const QString kFromWatch = QStringLiteral("FromWatch");
const QString kTrue = QStringLiteral("True");
const QString kRecentEventsMini = QStringLiteral("1");
const QString kResultsMini = QStringLiteral("2");
// Module notification of the lab settings page after saving.
constexpr int kSettingsSaved = 1;

// A parameter counts when its trimmed value is not empty.
bool HasParam(const TZVOpenModuleCommand& command, const QString& name)
{
    // The text itself is not interpreted: "True" and "False" both count, while a value of blanks
    // does not.
    return !command.ParamCommand().ParamList().GetParam(name).trimmed().isEmpty();
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Starts at the first row whatever the cursor position and leaves the cursor past the last row, so
// code that reads the set afterwards has to call First again. An empty set gives an empty list.
// The three list helpers below work the same way.
QList<QorMessage::LabMedication> MedicationOf(DataSet& rows)
{
    QList<QorMessage::LabMedication> medication;
    for (rows.First(); !rows.Eof(); rows.Next())
        medication << QorMessage::LabMedication{Text(rows, kMedication), Text(rows, kDosage),
                                                rows.FieldByName(kStartDate).AsDateTime(),
                                                rows.FieldByName(kEndDate).AsDateTime()};
    return medication;
}

QList<QorMessage::LabCopyReceiver> CopyToOf(DataSet& rows)
{
    QList<QorMessage::LabCopyReceiver> receivers;
    for (rows.First(); !rows.Eof(); rows.Next())
        receivers << QorMessage::LabCopyReceiver{Text(rows, kName),    Text(rows, kAddress1), Text(rows, kAddress2),
                                                 Text(rows, kZipCode), Text(rows, kCity),     Text(rows, kReceiver)};
    return receivers;
}

QList<QorMessage::LabAdditionalInfo> AdditionalInfoOf(DataSet& rows)
{
    QList<QorMessage::LabAdditionalInfo> info;
    for (rows.First(); !rows.Eof(); rows.Next())
        info << QorMessage::LabAdditionalInfo{Text(rows, kName), Text(rows, kCode), Text(rows, kValue)};
    return info;
}

// The analyses keep the order of the recordset; the sort order is passed on as a value and nothing
// is sorted by it here.
QList<QorMessage::LabOrderedAnalysis> AnalysesOf(DataSet& rows)
{
    QList<QorMessage::LabOrderedAnalysis> analyses;
    for (rows.First(); !rows.Eof(); rows.Next())
        analyses << QorMessage::LabOrderedAnalysis{rows.FieldByName(kSortOrder).AsInteger(),
                                                   Text(rows, kAnalysis),
                                                   Text(rows, kExternalCode),
                                                   Text(rows, kSpecimen),
                                                   Text(rows, kSpecimenCode),
                                                   Text(rows, kLocation),
                                                   Text(rows, kLocationCode)};
    return analyses;
}

// Gives one entry per attention row, so a category found on two rows appears twice in the list.
QStringList CategoriesOf(DataSet& attentions)
{
    QStringList categories;
    for (attentions.First(); !attentions.Eof(); attentions.Next())
        categories << Text(attentions, kCategory);
    return categories;
}

} // namespace

// Members are initialized in the order of their declaration, so m_watchActions exists before
// AddWatchAction adds the two tracking actions to it. The navigator actions only trigger the
// overview actions, which keeps a single place that builds each overview command. The lambdas read
// the members through this when they are triggered, not while the module is being built.
TZVLabData::TZVLabData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newOrder(AddModuleAction(QStringLiteral("act07NewLabOrder"), tr("Order"), kOrderImageIndex, TActionCategory::New,
                                 [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew, false); })),
      m_newResult(AddModuleAction(QStringLiteral("act07NewLabResult"), tr("Result"), kResultImageIndex, TActionCategory::New,
                                  [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew, true); })),
      m_orderOverview(AddModuleAction(QStringLiteral("act07OverViewLabO"), tr("Orders"), kOrderImageIndex,
                                      TActionCategory::OverView,
                                      [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone, false); })),
      m_resultOverview(AddModuleAction(QStringLiteral("act07OverViewLabR"), tr("Results"), kResultImageIndex,
                                       TActionCategory::OverView,
                                       [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone, true); })),
      m_orderNavigator(AddModuleAction(QStringLiteral("act00OverViewLabO"), tr("Lab orders"), kOrderImageIndex,
                                       TActionCategory::OverView, [this] { m_orderOverview->trigger(); })),
      m_resultNavigator(AddModuleAction(QStringLiteral("act00OverViewLabR"), tr("Lab results"), kResultImageIndex,
                                        TActionCategory::OverView, [this] { m_resultOverview->trigger(); })),
      m_watchActions(this), m_orderWatch(AddWatchAction(QStringLiteral("act0BWatchOrder"), tr("Lab orders"), kOrderImageIndex,
                                                        TModuleCommand::mcCustom1)),
      m_resultWatch(
          AddWatchAction(QStringLiteral("act0BWatchResult"), tr("Lab results"), kResultImageIndex, TModuleCommand::mcCustom2))
{
    m_newOrder->setToolTip(tr("New lab order"));
    m_newResult->setToolTip(tr("New lab result"));
    m_orderOverview->setToolTip(tr("Lab orders overview"));
    m_resultOverview->setToolTip(tr("Lab results overview"));
    m_orderWatch->setToolTip(tr("Lab tracking orders"));
    m_resultWatch->setToolTip(tr("Lab tracking results"));
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newOrder, orgImageIndex, kModuleID);
    // The index from the overlay of the order action becomes the module's own image. If the call
    // leaves -1, the plain order image 30 is used; an index of 0 is valid and kept.
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kOrderImageIndex);
    int resultImageIndex = -1;
    // Only the effect on the action matters here; the index received is not used further.
    ImageModule2().ApplyModuleOverlay(*m_newResult, resultImageIndex, kModuleID);
    SetCaption(tr("Lab"));
    // Comes after the overlays because AddMenus copies the icon and text each action has at that
    // moment.
    AddMenus();
    AddFrames();
    LoadSettings();
}

TZVLabData::~TZVLabData() = default;

// Puts the action into m_watchActions instead of the module's own actions, so that
// GetActionManager can offer it in the user's container alone. Orders and results differ by the
// command given as kind, hence the false for the "Results" parameter.
QAction* TZVLabData::AddWatchAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind)
{
    QAction* action = m_watchActions.AddAction(name, caption);
    SetActionCategory(*action, TActionCategory::OverView);
    SetActionImageIndex(*action, imageIndex);
    action->setIcon(ImageModule2().cxModules_16().GetIcon(imageIndex));
    connect(action, &QAction::triggered, this, [this, kind] { RunCommand(kind, TViewState::vsNone, false); });
    return action;
}

void TZVLabData::AddMenus()
{
    // Each menu item is an action of its own that forwards its click to the module action. The
    // forwarding lets it carry its own object name, but a later change of the module action's
    // text, icon or enabled state does not reach it.
    const auto addSubmenu = [](QMenu& parent, const QString& name, const QList<std::pair<QAction*, const char*>>& items) {
        QMenu* menu = parent.addMenu(QObject::tr("Lab"));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        for (const auto& [action, itemName] : items) {
            QAction* item = menu->addAction(action->icon(), action->text());
            item->setObjectName(QString::fromLatin1(itemName));
            // The module action is the receiver, so the connection ends by itself if that action
            // is destroyed.
            connect(item, &QAction::triggered, action, &QAction::trigger);
        }
    };
    addSubmenu(MenuCreate(), QStringLiteral("muNewLab"), {{m_newOrder, "Order1"}, {m_newResult, "Result2"}});
    addSubmenu(MenuVisa(), QStringLiteral("muViewLab"), {{m_orderOverview, "Orders1"}, {m_resultOverview, "Result1"}});
    QMenu* tracking = m_watchMenu.addMenu(tr("ModuleMenuOverview"));
    tracking->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    AddCategoryMenuItem(*tracking, QStringLiteral("muLabOrderWatch"), m_orderWatch);
    AddCategoryMenuItem(*tracking, QStringLiteral("muLabResultWatch"), m_resultWatch);
    // The casebook entry names no menu of its own, the user's container gets the tracking menu
    // filled above, and the last entry asks for no menu. The menu is handed over by address and
    // lives as long as the module.
    SetMenuCategories({{.containers = {ContainerType::ctCasebook}},
                       {.number = kMenuCategoryTracking, .containers = {ContainerType::ctUser}, .menu = &m_watchMenu},
                       {.withoutMenu = true}});
}

// Registers one maker per command. The makers capture this and check the container each time they
// run, because the party is not fixed when the table is filled. A null result means that the
// command has no frame in the present container. Settings and previews are made without looking at
// the container.
void TZVLabData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    const auto casebookFrame = [this](TLabFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return InCasebook() ? Make(kind, owner, command) : nullptr;
        };
    };
    // The test is "not a casebook", not "the user's container", so a tracking frame is also made
    // when there is no party.
    const auto userFrame = [this](TLabFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return InCasebook() ? nullptr : Make(kind, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcView, casebookFrame(TLabFrame::View));
    frames.AddFrame(TModuleCommand::mcCustom1, userFrame(TLabFrame::OrderWatch));
    frames.AddFrame(TModuleCommand::mcCustom2, userFrame(TLabFrame::ResultWatch));
    frames.AddFrame(TModuleCommand::mcSettings, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return Make(TLabFrame::Settings, owner, command);
    });
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The cast gives both returns of the lambda the type QWidget*; with a bare nullptr the
        // return type could not be deduced.
        if (!InCasebook())
            return static_cast<QWidget*>(nullptr);
        return Make(HasParam(command, kResults) ? TLabFrame::ResultOverView : TLabFrame::OrderOverView, owner, command);
    });
    // New and edit share this maker; MakeEditor reads the command again to tell them apart.
    const auto editor = [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return InCasebook() ? MakeEditor(owner, command) : nullptr;
    };
    frames.AddFrame(TModuleCommand::mcNew, editor);
    frames.AddFrame(TModuleCommand::mcEdit, editor);
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The unique_ptr holds the frame while FillPreview talks to the server, so an exception
        // there deletes the half-made frame. After release it belongs to its Qt parent, if owner
        // is not null, or to the caller.
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        FillPreview(*preview, command.ParamCommand().DataRowID());
        return static_cast<QWidget*>(preview.release());
    });
}

QWidget* TZVLabData::Make(TLabFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return LabFrameMakers::Make(frame, *this, owner, command);
}

// Without "Results" the order editor. With it, the quick or the full result editor: a new
// result of the module's own action and an edit from a watch list follow SimpleResultMode,
// everything else the parameter "Simple".
QWidget* TZVLabData::MakeEditor(QWidget* owner, const TZVOpenModuleCommand& command)
{
    if (!HasParam(command, kResults))
        return Make(TLabFrame::OrderEdit, owner, command);
    // With "Results" alone, mcNew follows the setting; with "DataRowId" or "FromOverView" added,
    // it follows "Simple". For mcEdit it is the reverse: the setting applies only if "FromWatch"
    // is present. So an mcEdit with "Results" and "Simple" but no "FromWatch" opens the quick
    // editor even when m_simpleResultMode is false.
    const bool bySetting = command.GetCommand() == TModuleCommand::mcNew
                               ? !HasParam(command, kDataRowIdParam) && !HasParam(command, kFromOverView)
                               : HasParam(command, kFromWatch);
    const bool quick = bySetting ? m_simpleResultMode : HasParam(command, kSimple);
    // Without a quick editor installed, the full one serves.
    const bool quickInstalled = LabFrameMakers::Find(TLabFrame::QuickResultEdit) != nullptr;
    return Make(quick && quickInstalled ? TLabFrame::QuickResultEdit : TLabFrame::ResultEdit, owner, command);
}

// No party counts as not being in a casebook, so callers need no null check of their own.
bool TZVLabData::InCasebook() const
{
    return Party() && Party()->GetContainerType() == ContainerType::ctCasebook;
}

// Only mcMini is handled here, since its maker takes the bus instead of a command. In the cases
// where no panel can be made, frame keeps the value the caller gave it, so the caller should set
// it to null beforehand.
void TZVLabData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() != TModuleCommand::mcMini) {
        TZVdaModule::CreateFrame(owner, frame, command);
        return;
    }
    // A missing party becomes ctNone, which the next test turns away together with every container
    // other than the casebook and the user's.
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    if (kind != ContainerType::ctCasebook && kind != ContainerType::ctUser)
        return;
    const TModuleFrameTable::TMiniFactory& make = LabMiniMaker(kind == ContainerType::ctCasebook ? TLabMini::Casebook
                                                                                                 : TLabMini::Tracking);
    // The maker is an empty function until SetLabMiniMaker has been called for this kind, and
    // calling an empty std::function throws.
    if (make)
        frame = make(owner, Events().Bus());
}

// Builds the command the way an external caller would and passes it on as text, so whatever a
// frame maker needs to know must be in the command itself. For a new result this is mcNew, vsNew
// and "Results" set to "True"; for a new order the parameter is left out altogether, because
// HasParam tests for presence.
void TZVLabData::RunCommand(TModuleCommand kind, TViewState viewState, bool results)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    if (results)
        command.ParamCommand().ParamList().AddParam(kResults, kTrue);
    ExecuteCommand(this, command.ToString());
}

FacadeSession TZVLabData::Session() const
{
    return PartySession(Party());
}

// Without frame data or a settings tree the flags stay as they are. At creation that means the
// defaults from the class: order item hidden, result item shown, quick result editor on. On a
// later call it means the values read last.
void TZVLabData::LoadSettings()
{
    TZVFrameData* frameData = FrameData();
    TRegItem* tree = frameData ? frameData->Settings() : nullptr;
    if (!tree)
        return;
    const TZVLabSettings settings(LabSettingsRoot(*tree));
    m_simpleResultMode = settings.GetSimpleResultMode();
    m_showOrderNavItem = settings.GetNavOrder();
    m_showResultNavItem = settings.GetNavResult();
}

// Other values are ignored. The new flags affect editors and navigator items made from now on;
// those already there are not rebuilt.
void TZVLabData::DoModuleNotify(int value)
{
    if (value == kSettingsSaved)
        LoadSettings();
}

// Answers null for every other container, so callers have to check the result. Both managers stay
// owned by the module.
TZVActionManager* TZVLabData::GetActionManager(ContainerType kind)
{
    if (kind == ContainerType::ctCasebook)
        return &ModuleActions();
    return kind == ContainerType::ctUser ? &m_watchActions : nullptr;
}

// Each item is a key and a caption joined by a semicolon, such as "1;" followed by the translated
// "Recent events". The user's container has a single panel, so it gets a caption and no items. The
// visible flag is left as the caller set it.
void TZVLabData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool&, QStringList& items)
{
    if (framesetKind == ContainerType::ctCasebook)
        items << kRecentEventsMini + u';' + tr("Recent events") << kResultsMini + u';' + tr("Results");
    else if (framesetKind == ContainerType::ctUser)
        caption = tr("Lab tracking");
}

// Answers the item added last. In the user's container that is the results item; elsewhere it
// depends on the two settings: with both on it is the results item, with only orders on the orders
// item, and with both off null. Any context other than ctUser gets the casebook items.
TZVNavigatorItem* TZVLabData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const int moduleId = ModuleIDToInt(kModuleID);
    if (context == ContainerType::ctUser) {
        navigator->AddModuleItem(ngTracking, moduleId, tr("Lab orders"), m_orderWatch, -1, nullptr);
        return navigator->AddModuleItem(ngTracking, moduleId, tr("Lab results"), m_resultWatch, -1, nullptr);
    }
    TZVNavigatorItem* item = nullptr;
    if (m_showOrderNavItem)
        item = navigator->AddModuleItem(ngCasebook, moduleId, tr("Lab orders"), m_orderNavigator, 0, m_newOrder);
    if (m_showResultNavItem)
        item = navigator->AddModuleItem(ngCasebook, moduleId, tr("Lab results"), m_resultNavigator, 0, m_newResult);
    return item;
}

// Lists commands equal to those the module's actions run, so a choice from the list opens the same
// frames. Other containers add nothing to the list.
void TZVLabData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    const auto add = [&list](const QString& caption, TModuleCommand command, TViewState viewState, bool results) {
        const int index = list.Add(caption, command, viewState);
        // The parameter can be set only after Add, through the index it returned, because Add
        // itself takes just the caption, command and view state.
        if (results)
            list.GetItem(index).command->ParamCommand().ParamList().AddParam(kResults, kTrue);
    };
    const QString overview = tr("Overview");
    const QString added = tr("New");
    const QString separator = QStringLiteral(" - ");
    if (kind == ContainerType::ctCasebook) {
        add(overview + separator + tr("Lab order"), TModuleCommand::mcOverView, TViewState::vsNone, false);
        add(overview + separator + tr("Lab result"), TModuleCommand::mcOverView, TViewState::vsNone, true);
        add(added + separator + tr("Lab order"), TModuleCommand::mcNew, TViewState::vsNew, false);
        add(added + separator + tr("Lab result"), TModuleCommand::mcNew, TViewState::vsNew, true);
    } else if (kind == ContainerType::ctUser) {
        add(overview + separator + tr("Lab tracking order"), TModuleCommand::mcCustom1, TViewState::vsNone, false);
        add(overview + separator + tr("Lab tracking result"), TModuleCommand::mcCustom2, TViewState::vsNone, false);
    }
}

TLabSentState TZVLabData::GetSentState(int dataRowId, int version, QDateTime& sentAt) const
{
    // Cleared first, so a caller that reuses its variable does not see an earlier time when
    // nothing was sent.
    sentAt = QDateTime();
    const FacadeDataSet messages = FacadeProxy::Call(Session(), LabFacade::GetSentMessages, dataRowId);
    if (messages->IsEmpty())
        return TLabSentState::NotSent;
    for (messages->First(); !messages->Eof(); messages->Next()) {
        // Set before the version is compared, so the time is right on both ways out. With messages
        // for versions 1, 3 and 4, asking for 3 stops at the second row with its time; asking for
        // 2 runs to the end and leaves the time of the row for version 4.
        sentAt = messages->FieldByName(kMsgCreated).AsDateTime();
        if (messages->FieldByName(kVersion).AsInteger() == version)
            return TLabSentState::ThisVersionSent;
    }
    return TLabSentState::OtherVersionSent;
}

QString TZVLabData::FormatSampleTime(const QDateTime& value)
{
    return LabPreviewTexts::ShortDateTime(value);
}

// A row ID alone does not say whether it is an order or a result, so the server is asked first and
// the matching set is loaded. This costs two calls per preview. The session is taken once and used
// for both.
void TZVLabData::RenderDataRowPreview(IDataRow& target)
{
    const FacadeSession session = Session();
    const int dataRowId = target.GetDataRowID();
    if (FacadeProxy::Call(session, LabFacade::IsResult, dataRowId)) {
        LabFacade::ResultSet result = FacadeProxy::Call(session, LabFacade::GetResult, dataRowId);
        LabRowTexts::RenderResultRow(target, result);
    } else {
        LabFacade::OrderSet order = FacadeProxy::Call(session, LabFacade::GetOrder, dataRowId);
        LabRowTexts::RenderOrderRow(target, order);
    }
}

// Loads the preview and then gives up the head recordset of the set, which saves the caller
// another trip to the server for the same row.
FacadeDataSet TZVLabData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    const FacadeSession session = Session();
    if (FacadeProxy::Call(session, LabFacade::IsResult, dataRowId)) {
        LabFacade::ResultSet result = version == -1 ? FacadeProxy::Call(session, LabFacade::GetResult, dataRowId)
                                                    : FacadeProxy::Call(session, LabFacade::GetResultVersion, dataRowId, version);
        LabRowTexts::LoadResultPreview(preview, result);
        // Moved out only after the preview has read the set. The explicit move is needed because
        // std::get yields a reference into result, which a return would otherwise try to copy.
        return std::move(std::get<0>(result));
    }
    LabFacade::OrderSet order = version == -1 ? FacadeProxy::Call(session, LabFacade::GetOrder, dataRowId)
                                              : FacadeProxy::Call(session, LabFacade::GetOrderVersion, dataRowId, version);
    FacadeDataSet& head = std::get<0>(order);
    TLabSent sent;
    head->First();
    // The version comes from the loaded row and not from the argument, which may be -1. If the
    // newest order is version 3, the sent state is asked for 3. An empty head skips the question
    // and leaves sent as it was default constructed.
    if (!head->IsEmpty())
        sent.state = GetSentState(dataRowId, head->FieldByName(kVersion).AsInteger(), sent.at);
    LabRowTexts::LoadOrderPreview(preview, order, sent);
    return std::move(head);
}

// The name is checked before any server call, so an unknown report costs nothing. The set stays
// with the caller, but the cursors of its line datasets are moved. The attention signals are asked
// for the patient and journal type of the current party, which therefore has to be the party of
// the order.
bool TZVLabData::PrintOrder(const QString& reportName, LabFacade::OrderSet& set, bool directPrint)
{
    if (reportName != kLabOrderCardReport)
        return false;
    auto& [order, items, addInfo, receiver, medication, copyTo] = set;
    const FacadeDataSet contagiousBlood = FacadeProxy::Call(Session(), LabFacade::GetAttentionSignals, PartyPatientID(),
                                                            Party()->JournalTypeID(), QStringLiteral("B"));
    // Declared before the report, so the card is destroyed after it and outlives every use the
    // report makes of it.
    DataSet card;
    LabOrderCard::AddFields(card);
    const int addressId = LabOrderCard::Fill(card, *order, *receiver, *contagiousBlood);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.SetKeepLastReport(true);
    // Zero or less means that Fill found no address to pass on, and the report keeps its own
    // default.
    if (addressId > 0)
        report.SetAddressID(addressId);
    report.AddMainDataSet(card, QStringLiteral("Lab_order"));
    // The names are those by which the report's layout finds its line datasets, so they must
    // change together with it. Each set is rewound first, because an earlier reader may have left
    // it at its end.
    for (const auto& [data, name] : {std::pair{items.get(), "Lab_item"}, std::pair{medication.get(), "Lab_medication"},
                                     std::pair{copyTo.get(), "Lab_copy_to"}, std::pair{addInfo.get(), "Lab_additional_info"}}) {
        data->First();
        report.AddXDataset(*data, QString::fromLatin1(name));
    }
    return RunReport(report, directPrint);
}

bool TZVLabData::RunReport(TZVReportManager& report, bool directPrint)
{
    // The qualification is needed: inside the class the plain name finds this method and not the
    // free function that takes the runner.
    return qor::RunReport(m_reportRunner, report, directPrint);
}

// Works in three steps: read the order and its attention signals, fill the message and its XML
// document, then send it. Nothing is sent until the document is complete, so an exception while
// reading leaves no partial message behind.
bool TZVLabData::SendDataRow(int dataRowID)
{
    const FacadeSession session = Session();
    auto [order, items, addInfo, laboratory, medication, copyTo] = FacadeProxy::Call(session, LabFacade::GetOrder, dataRowID);
    // Only these two sets are read directly and need positioning; the list helpers rewind the
    // others themselves.
    order->First();
    laboratory->First();
    QorMessage::LabOrderMessage message;
    message.dataRowId = order->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    message.version = order->FieldByName(kVersion).AsInteger();
    message.tag = Text(*order, kTag);
    message.priority = Text(*order, kPriority);
    message.anamnesis = Text(*order, kAnamnesis);
    message.medication = MedicationOf(*medication);
    message.copyTo = CopyToOf(*copyTo);
    // Patient and journal type come from the order row, unlike in PrintOrder, so sending does not
    // depend on which patient the party shows.
    const FacadeDataSet attentions = FacadeProxy::Call(session, LabFacade::GetAttentionSignals,
                                                       order->FieldByName(kPatientID).AsInteger(),
                                                       order->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                                                       QStringLiteral("BP"));
    message.risks = QorMessage::LabRiskCategoriesOf(CategoriesOf(*attentions));
    message.referralComment = Text(*order, kReferralComment);
    message.requestedSampleTime = order->FieldByName(kRequestedSampleTime).AsDateTime();
    message.additionalInfo = AdditionalInfoOf(*addInfo);
    message.analyses = AnalysesOf(*items);
    QorMessage::TXMLQorMessage document = QorMessage::NewQorMessage();
    QorMessage::FillQorLabOrder(document.Body().QorLabOrder(), message);

    // An order without a laboratory is still passed on, with address 0 and a subject that ends
    // after "Lab order to" and a blank.
    const bool hasLaboratory = !laboratory->IsEmpty();
    const int ownedBy = order->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    TZVFrameData* frameData = FrameData();
    // OwnedBy holds a data ID, while the message takes a user ID, so it is translated through the
    // frame data. Without frame data the stored number is passed unchanged.
    const int ownerUserId = frameData ? frameData->GetUserByDataID(ownedBy).ID() : ownedBy;
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(LabFacade::OrderModule(), session.serverName);
    SendModuleMessage(*msgOut, session.ticket, message.dataRowId, message.version, document.XML(),
                      hasLaboratory ? laboratory->FieldByName(kAddressID).AsInteger() : 0,
                      order->FieldByName(QStringLiteral("UnitID")).AsInteger(), order->FieldByName(kPatientID).AsInteger(),
                      ownerUserId, 0, tr("Lab order to") + u' ' + (hasLaboratory ? Text(*laboratory, kName) : QString()));
    // There is no false result: a failure that throws leaves the method before this point.
    return true;
}

// The store is set on every call, also when the class was registered before; that only sets the
// same pointer again. The answer speaks for the class alone.
bool RegisterLabModule()
{
    SetLabResultStore(&LabModuleResultStore());
    return RegisterModule<TZVLabData>();
}

} // namespace qor
