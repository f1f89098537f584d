/*
 * Maintains the case templates of a casebook: a combo box picks the casebook, and three lists show
 * its templates, the focused template's occasions and the focused occasion's activities. m_items
 * holds the occasions and activities of the focused template, and the two lower lists are drawn
 * from it. Focus works downwards: focusing a template reloads m_items and refills the occasions,
 * focusing an occasion refills the activities. Adding, editing and moving change m_items and then
 * call SaveTemplate, which stores a complete new template and deletes the one it replaces.
 * Deleting an occasion or activity uses a facade call of its own.
 */
#include "Case_Settings.h"

#include "CaseTemplateDialogs.h"
#include "Case_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OccasionTemplateFacade.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace OccasionTemplateFacade;
using namespace OccasionTemplateFacade::Fields;

// In the template list this role holds the template ID; in the occasion and activity lists it
// holds the sort order, which is the key into m_items.
constexpr int kIdRole = Qt::UserRole;
// Set on template rows alone, so that a template can be stored again with its description without
// another read.
constexpr int kDescriptionRole = Qt::UserRole + 1;

QTreeWidget* NamedList(QWidget* owner, const QString& name)
{
    auto* list = Named(new QTreeWidget(owner), name);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setColumnCount(1);
    return list;
}

FacadeSession SessionOfFrameData()
{
    TZVFrameData& frameData = SessionFrameData();
    return frameData.Facade();
}

// The value under kIdRole of the current row, or -1 when no row is current. Callers therefore test
// for > 0 with template IDs and for >= 0 with sort orders, where 0 is a valid first position.
int FocusedValue(const QTreeWidget& list)
{
    const QTreeWidgetItem* item = list.currentItem();
    return item ? item->data(0, kIdRole).toInt() : -1;
}

// Makes the row with this value current; when no row has it, the current row stays as it is.
// Callers pass -1 to ask for no particular row.
void FocusValue(QTreeWidget& list, int value)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->data(0, kIdRole).toInt() == value)
            list.setCurrentItem(list.topLevelItem(i));
}

} // namespace

TZVCaseSettingsFrame::TZVCaseSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCaption(tr("Case"));
    m_label1 = Named(new QLabel(tr("Template name:"), this), QStringLiteral("Label1"));
    m_cmbCaseBook = Named(new QComboBox(this), QStringLiteral("cmbCaseBook"));
    m_tlTemplates = NamedList(this, QStringLiteral("tlTemplates"));
    m_tlOccasion = NamedList(this, QStringLiteral("tlOccasion"));
    m_tlActivity = NamedList(this, QStringLiteral("tlActivity"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(Named(new QLabel(tr("Casebook:"), this), QStringLiteral("Label4")), 0, 0);
    layout->addWidget(m_cmbCaseBook, 0, 1, 1, 3);
    // Each list takes three grid rows: its label, the list and its buttons. That is why the calls
    // below start at rows 1, 4 and 7, with row 0 left to the casebook. Button names are put
    // together from action and kind, "btnNew" and "Occasion" giving "btnNewOccasion", and Button()
    // finds them again by that name.
    const auto addList = [&](int row, QLabel* label, QTreeWidget* list, const QString& kind, const QStringList& captions) {
        layout->addWidget(label, row, 0, 1, 4);
        layout->addWidget(list, row + 1, 0, 1, 4);
        const QString names[] = {QStringLiteral("btnNew"), QStringLiteral("btnEdit"), QStringLiteral("btnDelete")};
        for (int i = 0; i < 3; ++i)
            layout->addWidget(AddButton(names[i] + kind, captions[i]), row + 2, i);
        // Templates have no order of their own to change, so just the occasion and activity lists
        // get the move buttons, in the fourth column.
        if (kind != u"Template") {
            auto* moves = new QHBoxLayout;
            moves->addWidget(AddButton(QStringLiteral("btn") + kind + QStringLiteral("Up"), QStringLiteral("▲")));
            moves->addWidget(AddButton(QStringLiteral("btn") + kind + QStringLiteral("Down"), QStringLiteral("▼")));
            layout->addLayout(moves, row + 2, 3);
        }
    };
    addList(1, m_label1, m_tlTemplates, QStringLiteral("Template"), {tr("&New..."), tr("E&dit..."), tr("Delete")});
    addList(4, Named(new QLabel(tr("Template occasion(s):"), this), QStringLiteral("Label2")), m_tlOccasion,
            QStringLiteral("Occasion"), {tr("N&ew..."), tr("Ed&it..."), tr("Delete")});
    addList(7, Named(new QLabel(tr("Template activity(ies):"), this), QStringLiteral("Label3")), m_tlActivity,
            QStringLiteral("Activity"), {tr("Ne&w..."), tr("Edi&t..."), tr("Delete")});
    // The names must match those built in addList exactly: Button() throws on an unknown name, so
    // a mismatch here makes the constructor fail.
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"btnNewTemplate", [this] { btnNewTemplateClick(); }},
        {"btnEditTemplate", [this] { btnEditTemplateClick(); }},
        {"btnDeleteTemplate", [this] { btnDeleteTemplateClick(); }},
        {"btnNewOccasion", [this] { btnNewOccasionClick(); }},
        {"btnEditOccasion", [this] { btnEditOccasionClick(); }},
        {"btnDeleteOccasion", [this] { btnDeleteOccasionClick(); }},
        {"btnOccasionUp", [this] { MoveOccasion(-1); }},
        {"btnOccasionDown", [this] { MoveOccasion(1); }},
        {"btnNewActivity", [this] { btnNewActivityClick(); }},
        {"btnEditActivity", [this] { btnEditActivityClick(); }},
        {"btnDeleteActivity", [this] { btnDeleteActivityClick(); }},
        {"btnActivityUp", [this] { MoveActivity(-1); }},
        {"btnActivityDown", [this] { MoveActivity(1); }},
    };
    for (const auto& [name, handler] : handlers)
        connect(&Button(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
    // activated is emitted for a choice by the user and not for setCurrentIndex(), so code that
    // sets the casebook itself has to call LoadTemplates() as well.
    connect(m_cmbCaseBook, &QComboBox::activated, this, &TZVCaseSettingsFrame::ChooseCaseBook);
    // The items must be loaded before the occasions are filled, as the list is drawn from m_items.
    // The first occasion, sort order 0, gets the focus when there is one.
    connect(m_tlTemplates, &QTreeWidget::currentItemChanged, this, [this] {
        LoadTemplateItems();
        FillOccasions(m_items.IsEmpty() ? -1 : 0);
        UpdateButtons();
    });
    connect(m_tlOccasion, &QTreeWidget::currentItemChanged, this, [this] {
        FillActivities(-1);
        UpdateButtons();
    });
    connect(m_tlActivity, &QTreeWidget::currentItemChanged, this, &TZVCaseSettingsFrame::UpdateButtons);
}

QPushButton* TZVCaseSettingsFrame::AddButton(const QString& name, const QString& caption)
{
    return Named(new QPushButton(caption, this), name);
}

// Looks the button up by object name and throws instead of returning null, so callers can use the
// reference without a check.
QPushButton& TZVCaseSettingsFrame::Button(const QString& name) const
{
    auto* button = findChild<QPushButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The case settings page has no button ") + name);
    return *button;
}

// Fills the page on activation as long as it is not loaded. Admin levels 1 and 2 get the
// casebooks; any other level sees the notice, and no casebooks are requested for it.
void TZVCaseSettingsFrame::ActivatePage()
{
    if (IsLoaded())
        return;
    const quint8 level = SessionFrameData().AdminLevel();
    if (level != 1 && level != 2) {
        ShowNotice();
    } else {
        FillCasebooks();
        UpdateButtons();
    }
    TZVSettingsFrame::ActivatePage();
}

// Turns the page into a plain message by hiding each direct child except m_label1, which is reused
// for the text. Direct children are enough, because a hidden widget hides what is inside it.
void TZVCaseSettingsFrame::ShowNotice()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setVisible(child == m_label1);
    m_label1->setText(tr("You are not authorized to create case templates ") + QStringLiteral("\r\n\r\n") +
                      tr("Please contact local administrator to access this settings"));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TZVCaseSettingsFrame::FillCasebooks()
{
    TZVFrameData& frameData = SessionFrameData();
    const FacadeDataSet casebooks = FacadeProxy::Call(SessionOfFrameData(), GetUserJournalTypes, frameData.UnitID(),
                                                      frameData.LoginUser().ID());
    m_cmbCaseBook->clear();
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
        m_cmbCaseBook->addItem(casebooks->FieldByName(kName).AsString(), casebooks->FieldByName(kJournalTypeID).AsInteger());
    // Adding to an empty combo box makes its first row current, so the index is set explicitly.
    // Without a casebook parameter, or when findData() does not find it, the index becomes -1 and
    // no templates are loaded.
    m_cmbCaseBook->setCurrentIndex(m_casebookParam > 0 ? m_cmbCaseBook->findData(m_casebookParam) : -1);
    if (m_cmbCaseBook->currentIndex() >= 0)
        LoadTemplates();
}

void TZVCaseSettingsFrame::ChooseCaseBook(int index)
{
    m_cmbCaseBook->setCurrentIndex(index);
    if (index >= 0)
        LoadTemplates();
    UpdateButtons();
}

// Rebuilds the template list for the chosen casebook and leaves no template focused. m_items and
// both lower lists are emptied too, so a caller that still needs the items must have written them
// out before.
void TZVCaseSettingsFrame::LoadTemplates()
{
    // Clearing the list would otherwise run the currentItemChanged handler in the middle of the
    // rebuild. Since the handler is silent here, callers update the buttons themselves afterwards.
    const QSignalBlocker blocker(m_tlTemplates);
    m_tlTemplates->clear();
    m_items.Clear();
    // m_items has just been cleared, so this empties the occasion list and, through
    // FillActivities, the activity list.
    FillOccasions(-1);
    const FacadeDataSet templates = FacadeProxy::Call(SessionOfFrameData(), GetTemplates, m_cmbCaseBook->currentData().toInt());
    for (templates->First(); !templates->Eof(); templates->Next()) {
        auto* item = new QTreeWidgetItem(m_tlTemplates, {templates->FieldByName(kName).AsString()});
        item->setData(0, kIdRole, templates->FieldByName(kOccasionTemplateID).AsInteger());
        item->setData(0, kDescriptionRole, templates->FieldByName(kDescription).AsString());
    }
}

// Replaces m_items with the stored content of the focused template. Without a focused template the
// ID is -1 and the items are cleared without a facade call.
void TZVCaseSettingsFrame::LoadTemplateItems()
{
    const int templateId = FocusedTemplateId();
    if (templateId <= 0) {
        m_items.Clear();
        return;
    }
    auto [occasions, activities] = FacadeProxy::Call(SessionOfFrameData(), GetTemplate, templateId);
    m_items = TCasePlan::FromTemplate(*occasions, *activities);
}

// Redraws the occasions from m_items and focuses the one with the given sort order, or none for
// -1.
void TZVCaseSettingsFrame::FillOccasions(int focused)
{
    {
        const QSignalBlocker blocker(m_tlOccasion);
        m_tlOccasion->clear();
        for (const TOccasion& occasion : m_items.Occasions()) {
            auto* item = new QTreeWidgetItem(m_tlOccasion, {occasion.Name});
            item->setData(0, kIdRole, occasion.SortOrder);
        }
        FocusValue(*m_tlOccasion, focused);
    }
    // The occasion list's signals were blocked above, so its handler did not refill the
    // activities; it is done here for the newly focused occasion.
    FillActivities(-1);
}

void TZVCaseSettingsFrame::FillActivities(int focused)
{
    const QSignalBlocker blocker(m_tlActivity);
    m_tlActivity->clear();
    // With no occasion focused the lookup gives null and the list just stays empty.
    if (const TOccasion* occasion = m_items.Occasion(FocusedOccasion()))
        for (const TActivity& activity : occasion->Activities) {
            auto* item = new QTreeWidgetItem(m_tlActivity, {activity.Name});
            item->setData(0, kIdRole, activity.SortOrder);
        }
    FocusValue(*m_tlActivity, focused);
}

int TZVCaseSettingsFrame::FocusedTemplateId() const
{
    return FocusedValue(*m_tlTemplates);
}

int TZVCaseSettingsFrame::FocusedOccasion() const
{
    return FocusedValue(*m_tlOccasion);
}

int TZVCaseSettingsFrame::FocusedActivity() const
{
    return FocusedValue(*m_tlActivity);
}

// Takes the position in the list, unlike FocusOccasion and FocusActivity, which take a sort order.
// The resulting currentItemChanged loads the template's items and fills the lists below before
// this returns.
void TZVCaseSettingsFrame::FocusTemplate(int row)
{
    m_tlTemplates->setCurrentItem(m_tlTemplates->topLevelItem(row));
}

void TZVCaseSettingsFrame::FocusOccasion(int sortOrder)
{
    FocusValue(*m_tlOccasion, sortOrder);
}

void TZVCaseSettingsFrame::FocusActivity(int sortOrder)
{
    FocusValue(*m_tlActivity, sortOrder);
}

// Derives each button's state from the current focus and m_items, so it has to run after both are
// up to date.
void TZVCaseSettingsFrame::UpdateButtons()
{
    const bool templateFocused = FocusedTemplateId() > 0;
    const int occasion = FocusedOccasion();
    const TOccasion* focusedOccasion = m_items.Occasion(occasion);
    const int activity = FocusedActivity();
    const int activities = focusedOccasion ? int(focusedOccasion->Activities.size()) : 0;
    // Sort orders are compared as positions counted from 0. With three occasions and number 2
    // focused, Up is enabled because 2 > 0 and Down is disabled because 2 < 2 fails; with number 0
    // focused it is the other way round.
    const std::pair<const char*, bool> states[] = {
        {"btnNewTemplate", m_cmbCaseBook->currentIndex() >= 0},
        {"btnEditTemplate", templateFocused},
        {"btnDeleteTemplate", templateFocused},
        {"btnNewOccasion", templateFocused},
        {"btnEditOccasion", focusedOccasion},
        {"btnDeleteOccasion", focusedOccasion},
        {"btnNewActivity", focusedOccasion},
        {"btnOccasionUp", focusedOccasion && occasion > 0},
        {"btnOccasionDown", focusedOccasion && occasion < m_items.OccasionCount() - 1},
        {"btnEditActivity", activity >= 0 && activities > 0},
        {"btnDeleteActivity", activity >= 0 && activities > 0},
        {"btnActivityUp", activity > 0},
        {"btnActivityDown", activity >= 0 && activity < activities - 1},
    };
    for (const auto& [name, enabled] : states)
        Button(QString::fromLatin1(name)).setEnabled(enabled);
}

// Stores m_items under the given name and description as a new template of the chosen casebook,
// then deletes oldTemplateId, where 0 means there is nothing to replace. An edited template thus
// gets a new row, and IDs read before the call must not be used after it. The occasion and
// activity to focus afterwards are sort orders, or -1.
void TZVCaseSettingsFrame::SaveTemplate(int oldTemplateId, const QString& name, const QString& description, int occasion,
                                        int activity)
{
    const FacadeSession session = SessionOfFrameData();
    auto [templateRow, occasions, activities] = FacadeProxy::Call(session, NewTemplate);
    templateRow->Append();
    templateRow->FieldByName(kJournalTypeID).SetValue(m_cmbCaseBook->currentData().toInt());
    templateRow->FieldByName(kName).SetAsString(name);
    templateRow->FieldByName(kDescription).SetAsString(description);
    templateRow->Post();
    // This must come before LoadTemplates(), which clears m_items.
    m_items.WriteToTemplate(*occasions, *activities);
    // The new template is stored before the old one goes, so that a failure loses neither.
    FacadeProxy::Call(session, OccasionTemplateFacade::SaveTemplate, *templateRow, *occasions, *activities);
    if (oldTemplateId > 0)
        FacadeProxy::Call(session, DeleteTemplate, oldTemplateId);
    // The list is read again to pick up the new template's ID, and the row is found by its name
    // because the old ID no longer applies.
    LoadTemplates();
    for (int row = 0; row < m_tlTemplates->topLevelItemCount(); ++row)
        if (m_tlTemplates->topLevelItem(row)->text(0) == name)
            FocusTemplate(row);
    // The order matters: focusing the template fills the occasions, and focusing the occasion
    // fills the activities, so each list has its rows before one is looked for. With -1 for the
    // occasion, the first one chosen by the template's handler keeps the focus.
    FocusOccasion(occasion);
    FocusActivity(activity);
    UpdateButtons();
}

void TZVCaseSettingsFrame::btnNewTemplateClick()
{
    TfrmTemplates dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        // SaveTemplate stores whatever m_items holds, so without this the new template would take
        // over the occasions of the one focused before. It is done after the dialog is accepted,
        // so Cancel leaves the shown items alone.
        m_items.Clear();
        SaveTemplate(0, dialog.Name, dialog.Description, -1, -1);
    }
}

void TZVCaseSettingsFrame::btnEditTemplateClick()
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    if (!focused)
        return;
    TfrmTemplates dialog(this);
    dialog.Name = focused->text(0);
    dialog.Description = focused->data(0, kDescriptionRole).toString();
    // The ID and both focus positions are read as arguments, before SaveTemplate rebuilds the
    // lists they come from.
    if (dialog.exec() == QDialog::Accepted)
        SaveTemplate(FocusedTemplateId(), dialog.Name, dialog.Description, FocusedOccasion(), FocusedActivity());
}

void TZVCaseSettingsFrame::btnDeleteTemplateClick()
{
    const int templateId = FocusedTemplateId();
    if (templateId <= 0)
        return;
    FacadeProxy::Call(SessionOfFrameData(), DeleteTemplate, templateId);
    LoadTemplates();
    UpdateButtons();
}

void TZVCaseSettingsFrame::btnNewOccasionClick()
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    if (!focused)
        return;
    TfrmOccasionTemplate dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int sortOrder = m_items.AddOccasion({.Name = dialog.Name, .Comment = dialog.Description});
    // text() and toString() return strings of their own, which stay valid when SaveTemplate clears
    // the list and so deletes the focused item. AddOccasion's result puts the focus on the new
    // occasion.
    SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), sortOrder, -1);
}

void TZVCaseSettingsFrame::btnEditOccasionClick()
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    const int sortOrder = FocusedOccasion();
    const TOccasion* occasion = m_items.Occasion(sortOrder);
    if (!focused || !occasion)
        return;
    TfrmOccasionTemplate dialog(this);
    dialog.Name = occasion->Name;
    dialog.Description = occasion->Comment;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Working on a copy keeps what the dialog does not show, such as the occasion's activities.
    TOccasion changed = *occasion;
    changed.Name = dialog.Name;
    changed.Comment = dialog.Description;
    m_items.ReplaceOccasion(sortOrder, changed);
    SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), sortOrder, -1);
}

// Removes the occasion from m_items and from the stored template. The template is not stored anew,
// so its ID and the template list stay valid and just the lower lists are redrawn.
void TZVCaseSettingsFrame::btnDeleteOccasionClick()
{
    const int sortOrder = FocusedOccasion();
    if (sortOrder < 0)
        return;
    m_items.DeleteOccasion(sortOrder);
    FacadeProxy::Call(SessionOfFrameData(), DeleteTemplateOccasion, FocusedTemplateId(), sortOrder);
    FillOccasions(-1);
    UpdateButtons();
}

// Swaps nothing in the list itself: m_items is changed and the template stored again, but only if
// the model reports that the move took place. Moving occasion 2 by -1 then focuses sort order 1,
// so the focus follows the occasion, and the same activity position is focused within it.
void TZVCaseSettingsFrame::MoveOccasion(int delta)
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    const int sortOrder = FocusedOccasion();
    if (focused && m_items.MoveOccasion(sortOrder, delta))
        SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), sortOrder + delta,
                     FocusedActivity());
}

void TZVCaseSettingsFrame::btnNewActivityClick()
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    const int occasion = FocusedOccasion();
    if (!focused || !m_items.Occasion(occasion))
        return;
    TfrmActivityTemplate dialog(this);
    // The dialog gets the casebook's ID, as the activity's module command is chosen for that
    // casebook.
    dialog.JournalTypeID = m_cmbCaseBook->currentData().toInt();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int sortOrder = m_items.AddActivity(occasion,
                                              {.Name = dialog.Name, .Module = dialog.CommandText, .Comment = dialog.Description});
    SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), occasion, sortOrder);
}

void TZVCaseSettingsFrame::btnEditActivityClick()
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    // The lookup needs both keys, since an activity's sort order counts within its occasion. It
    // gives null when either list has no focus, which ends the edit below.
    const TActivity* activity = m_items.Activity(occasion, sortOrder);
    if (!focused || !activity)
        return;
    TfrmActivityTemplate dialog(this);
    dialog.Name = activity->Name;
    dialog.Description = activity->Comment;
    dialog.JournalTypeID = m_cmbCaseBook->currentData().toInt();
    // The stored command is turned into the form the dialog takes; on accept the dialog's
    // CommandText goes back into Module.
    dialog.SetModuleCommand(DescribeModuleCommand(activity->Module));
    if (dialog.exec() != QDialog::Accepted)
        return;
    TActivity changed = *activity;
    changed.Name = dialog.Name;
    changed.Comment = dialog.Description;
    changed.Module = dialog.CommandText;
    m_items.ReplaceActivity(occasion, sortOrder, changed);
    SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), occasion, sortOrder);
}

// Works like deleting an occasion, but the occasion keeps its focus and only the activity list is
// redrawn.
void TZVCaseSettingsFrame::btnDeleteActivityClick()
{
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    if (!m_items.Activity(occasion, sortOrder))
        return;
    m_items.DeleteActivity(occasion, sortOrder);
    FacadeProxy::Call(SessionOfFrameData(), DeleteTemplateActivity, FocusedTemplateId(), occasion, sortOrder);
    FillActivities(-1);
    UpdateButtons();
}

// Moves within the focused occasion only. The occasion keeps its sort order, and the activity is
// focused at its new one: number 0 moved by 1 is focused as number 1.
void TZVCaseSettingsFrame::MoveActivity(int delta)
{
    const QTreeWidgetItem* focused = m_tlTemplates->currentItem();
    const int occasion = FocusedOccasion();
    const int sortOrder = FocusedActivity();
    if (focused && m_items.MoveActivity(occasion, sortOrder, delta))
        SaveTemplate(FocusedTemplateId(), focused->text(0), focused->data(0, kDescriptionRole).toString(), occasion,
                     sortOrder + delta);
}

} // namespace qor
