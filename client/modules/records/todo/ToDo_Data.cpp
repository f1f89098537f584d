/*
 * Runs the to-do module on the client: it registers the actions, menu items and frames, passes
 * data requests to the facade and builds previews and printouts. Facade calls go through
 * FacadeProxy with the party's session, and the user's id is added where the operation takes one.
 * Record sets are fetched per call and handed to the caller, so the module's own members are just
 * its actions and the report runner. Deleting takes two steps, since the row is loaded and removed
 * locally before the changed set is sent.
 */
#include "ToDo_Data.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "FrameDataWaitScope.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "ImageModules.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "PreviewLines.h"
#include "ToDoSettings.h"
#include "ToDo_Edit.h"
#include "ToDo_Mini.h"
#include "ToDo_OverView.h"
#include "ToDo_Settings.h"
#include "ZVFrameData.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVTreeNavigator.h"

namespace qor {

namespace {

using namespace ToDoFacade::Fields;

constexpr int kNameSize = 50;
constexpr int kPaperClipImage = 1;
const QString kPrintSetName = QStringLiteral("Todo");
const QString kDayLeft = QStringLiteral("DayLeft");

// "1" high, "2" normal, "3" low as the printouts number them; empty for another letter.
QString PrintedPriority(const QString& priority)
{
    // The position in the string gives the number: "H" is at 0 and prints 1, "L" is at 2 and
    // prints 3. The size test is needed because indexOf finds an empty string at 0 and "HM" there
    // as well, and both would print as 1.
    const int index = QStringLiteral("HML").indexOf(priority);
    return priority.size() == 1 && index >= 0 ? QString::number(index + 1) : QString();
}

} // namespace

int DaysLeft(const QDateTime& dueDate)
{
    // Compares dates without the time of day: at 23:00 on 1 March an item due on 3 March at 00:00
    // has 2 days left.
    return int(Now().date().daysTo(dueDate.date()));
}

TZVToDoData::TZVToDoData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus), m_new(AddModuleAction(QStringLiteral("act0FNewToDo"), tr("To do"), kActionImageIndex,
                                                              TActionCategory::New, [this] { OpenNew(); })),
      m_view(AddModuleAction(QStringLiteral("act0FViewToDo"), tr("To do"), kActionImageIndex, TActionCategory::OverView,
                             [this] { OpenOverview(); })),
      m_sendTo(AddModuleAction(QStringLiteral("act4CSendTo_ToDo"), tr("New to do"), kActionImageIndex,
                               [this] { OpenNew(QString(kPasteLink)); }))
{
    m_new->setToolTip(tr("New to do"));
    m_view->setToolTip(tr("To do overview"));
    // Stays -1 unless the overlay call sets it; the plain action image then serves as the module's
    // image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewToDo"), m_new);
    AddCategoryMenuItem(QStringLiteral("muViewToDo"), m_view)->setProperty(kMenuItemIndexProperty, kViewItemMenuIndex);
    SetMenuCategory({.number = kMenuCategoryOther, .containers = {ContainerType::ctCasebook, ContainerType::ctPatientAdm}});
    SetCaption(tr("To do"));
    Frames().AddFrame<TZVToDoSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmToDoEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmToDoEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmToDoOverView>(TModuleCommand::mcOverView);
    // One panel class is registered twice, and the variant string tells the two apart.
    Frames().AddMiniPanel<TfrmToDoMini>(QString(TfrmToDoMini::kPriorityVariant), tr("Priority"), TfrmToDoMini::kDefaultSize);
    Frames().AddMiniPanel<TfrmToDoMini>(QString(TfrmToDoMini::kDaysLeftVariant), tr("Days left"), TfrmToDoMini::kDefaultSize);
}

FacadeSession TZVToDoData::Session() const
{
    return PartySession(Party());
}

TZVToDoSettings TZVToDoData::Settings() const
{
    return TZVToDoSettings(ToDoSettingsRoot(*SessionFrameData().Settings()));
}

int TZVToDoData::LoginUserID()
{
    return SessionFrameData().LoginUser().ID();
}

bool TZVToDoData::HasToDos() const
{
    // For a casebook or patient the facade only counts that patient's items; elsewhere the user's
    // whole list is fetched and tested for rows.
    if (PartyContainer() == ContainerType::ctCasebook || PartyContainer() == ContainerType::ctPatientAdm)
        return FacadeProxy::Call(Session(), ToDoFacade::CountToDos, LoginUserID(), PartyPatientID()) > 0;
    return !GetToDos()->IsEmpty();
}

FacadeDataSet TZVToDoData::GetToDos() const
{
    return FacadeProxy::Call(Session(), ToDoFacade::GetToDos, LoginUserID());
}

FacadeDataSet TZVToDoData::GetOpenToDos(int patientId)
{
    return FacadeProxy::Call(Session(), ToDoFacade::GetOpenToDos, LoginUserID(), patientId);
}

ToDoFacade::ItemRecordsets TZVToDoData::NewToDo()
{
    return FacadeProxy::Call(Session(), ToDoFacade::NewToDo);
}

ToDoFacade::ItemRecordsets TZVToDoData::GetToDo(int toDoId)
{
    return FacadeProxy::Call(Session(), ToDoFacade::GetToDo, toDoId);
}

int TZVToDoData::SaveToDo(DataSet& item, DataSet& links)
{
    return FacadeProxy::Call(Session(), ToDoFacade::SaveToDo, item, links);
}

void TZVToDoData::DeleteToDo(int toDoId)
{
    auto [item, links] = GetToDo(toDoId);
    // The facade gets the set with its row already deleted, and is not called when
    // DeleteFirstRecord reports false.
    if (DeleteFirstRecord(*item))
        FacadeProxy::Call(Session(), ToDoFacade::DeleteToDo, *item);
}

FacadeDataSet TZVToDoData::GetCategories()
{
    return FacadeProxy::Call(Session(), ToDoFacade::GetCategories);
}

FacadeDataSet TZVToDoData::NewCategory()
{
    FacadeDataSet category = FacadeProxy::Call(Session(), ToDoFacade::NewCategory);
    // The owner is filled in here because the facade's NewCategory is not passed a user. Posting
    // ends the edit, so the caller gets a finished row.
    category->Append();
    category->FieldByName(kOwner).SetValue(LoginUserID());
    category->Post();
    return category;
}

FacadeDataSet TZVToDoData::GetCategory(int categoryId)
{
    return FacadeProxy::Call(Session(), ToDoFacade::GetCategory, categoryId);
}

void TZVToDoData::SaveCategories(DataSet& categories)
{
    FacadeProxy::Call(Session(), ToDoFacade::SaveCategories, categories);
}

void TZVToDoData::DeleteCategory(int categoryId)
{
    FacadeDataSet category = GetCategory(categoryId);
    // Unlike an item, a category is deleted through the save call, which receives the set with its
    // row removed.
    if (DeleteFirstRecord(*category))
        SaveCategories(*category);
}

QList<TToDoCategoryEntry> TZVToDoData::CategoryEntries(bool withEmpty)
{
    QList<TToDoCategoryEntry> entries;
    if (withEmpty)
        entries.append(TToDoCategoryEntry{});
    const FacadeDataSet categories = GetCategories();
    for (categories->First(); !categories->Eof(); categories->Next())
        entries.append({categories->FieldByName(kCategoryName).AsString(), categories->FieldByName(kCategoryID).AsInteger()});
    return entries;
}

void TZVToDoData::RenderPreview(TfrmPreViewRich& preview, int toDoId)
{
    const TFrameDataWaitScope wait;
    auto [item, links] = GetToDo(toDoId);
    item->First();
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(OrgImageIndex());
    // An id without a record still gets a head with the module image, but no texts or rows. There
    // is no early return here, so BeginLoad is matched by EndLoad.
    if (!item->IsEmpty()) {
        head.GetColumn(0)->SetText(tr("To do"));
        head.GetColumn(1)->SetText(DateTimeToStr(item->FieldByName(kCreatedDate).AsDateTime()));
        head.GetColumn(2)->SetText(SessionFrameData().GetUserByUserID(item->FieldByName(kOwner).AsInteger()).Initial());
        preview.AddTextRow(tr("Subject:"), item->FieldByName(kSubject).AsString());
        preview.AddTextRow(tr("Description:"), item->FieldByName(kDescription).AsString());
        const int patientId = item->FieldByName(kPatientID).AsInteger();
        if (patientId > 0 && PartyContainer() == ContainerType::ctUser)
            AddPatientToPreview(preview, patientId, true);
        if (!item->FieldByName(kDoneDate).IsNull())
            preview.AddTextRow(tr("Completed:"), DateTimeToStr(item->FieldByName(kDoneDate).AsDateTime()));
        // Without a party the attachments get an empty module list.
        AddAttachmentsToPreview(&preview,
                                ImageModule2().Common_Images16().Icons().value(kPaperClipImage).pixmap(16, 16).toImage(), *links,
                                *item, true, Party() ? Party()->GetModules() : QList<TZVdaModule*>());
    }
    head.update();
    preview.EndLoad();
}

// Builds a separate set with one row per item, replacing ids by names and codes. It walks the
// items from first to last and leaves their cursor at the end, so a caller that goes on using the
// set must position it again, as TfrmToDoEdit::Save does with First.
std::unique_ptr<DataSet> TZVToDoData::PrintSet(const QString& reportName, DataSet& items)
{
    using namespace FieldDefBuilders;
    const bool card = reportName == kCardReport;
    auto print = std::make_unique<DataSet>();
    const QStringList copied = {kSubject, kDescription, kCreatedDate, kStartDate, kDueDate, kDoneDate};
    // Priority is defined like the source field but kept out of the copied list, because its value
    // is translated from a letter to a number below.
    CopyFieldDefs(*print, items, copied + QStringList{kPriority});
    print->AddFieldDef(Text(kPatientName, kNameSize));
    // Text, although the items hold a number: the column carries the patient's display code, not
    // the id.
    print->AddFieldDef(Text(kPatientID, kNameSize));
    if (card)
        print->AddFieldDef(Text(kOwner, kNameSize));
    print->AddFieldDef(Text(kCategoryName, kNameSize));
    print->AddFieldDef(Integer(kDayLeft));
    // Read once before the loop, so that rows do not each cost a facade call. An id not found in
    // it gives an empty name.
    QHash<int, QString> categoryNames;
    for (const TToDoCategoryEntry& entry : CategoryEntries(false))
        categoryNames.insert(entry.id, entry.name);
    TZVFrameData& frameData = SessionFrameData();
    for (items.First(); !items.Eof(); items.Next()) {
        print->Append();
        CopyFieldValues(*print, items, copied);
        // Items without a patient keep both patient columns unset.
        if (const int patientId = items.FieldByName(kPatientID).AsInteger(); patientId > 0) {
            const TZVPerson patient = frameData.GetPatientPerson(patientId);
            print->FieldByName(kPatientName).SetAsString(patient.Name());
            print->FieldByName(kPatientID).SetAsString(patient.GetDisplayCodeNumber());
        }
        if (card)
            print->FieldByName(kOwner).SetAsString(frameData.GetUserByUserID(items.FieldByName(kOwner).AsInteger()).Name());
        print->FieldByName(kCategoryName).SetAsString(categoryNames.value(items.FieldByName(kCategoryID).AsInteger()));
        // Without a due date the column stays unset, since 0 would mean due today.
        if (!items.FieldByName(kDueDate).IsNull())
            print->FieldByName(kDayLeft).SetValue(DaysLeft(items.FieldByName(kDueDate).AsDateTime()));
        print->FieldByName(kPriority).SetAsString(PrintedPriority(items.FieldByName(kPriority).AsString()));
        print->Post();
    }
    return print;
}

bool TZVToDoData::PrintToDos(const QString& reportName, DataSet& items, bool directPrint)
{
    const bool card = reportName == kCardReport;
    // Checked before PrintSet, so an unknown report name costs no lookups and counts as success.
    if (!card && reportName != kListReport)
        return true;
    const std::unique_ptr<DataSet> print = PrintSet(reportName, items);
    return PrintCardOrList(m_reportRunner, Party(), reportName, card, *print, kPrintSetName, directPrint);
}

void TZVToDoData::OpenOverview()
{
    RunModuleCommand(TModuleCommand::mcOverView);
}

void TZVToDoData::OpenNew(const QString& params)
{
    // The editor is reached through the edit command; the view state vsNew, not the command, makes
    // it prepare a new item.
    RunModuleCommand(TModuleCommand::mcEdit, TViewState::vsNew, -1, params);
}

TZVNavigatorItem* TZVToDoData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const TNavigatorGroupID group = context == ContainerType::ctUser ? ngAdministration : ngOther;
    return navigator->AddModuleItem(group, ModuleIDToInt(kModuleID), QString(), m_view, -1, m_new);
}

void TZVToDoData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModuleOf::AttachModuleList(list);
    // The indicator button is tied to the overview action, and a null list gets none.
    if (list)
        ModuleButton().Attach(*list, *m_view);
}

TZVToDoData& ToDoModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVToDoData>(frame);
}

bool RegisterToDoModule()
{
    return RegisterModule<TZVToDoData>();
}

} // namespace qor
