/*
 * Builds the talon settings page and moves its values between the controls, the talon item in the
 * session's settings and a code system dataset fetched from the server. The constructor only
 * builds controls; ActivatePage fills them through LoadPage, and SavePage writes them back when
 * the page is marked modified. The referral presets live in m_referrals and are mirrored row by
 * row in m_listReferral, so both have to change together. Preset edits stay in memory until
 * SavePage runs. SaveCodeSystems edits the dataset that LoadCodeSystems fetched, so it has nothing
 * to write before a load.
 */
#include "Talon_Settings.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "RegItem.h"
#include "ReportFacade.h"
#include "TalonCodes.h"
#include "TalonLvFacade.h"
#include "TalonSettings.h"
#include "Talon_Data.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace TalonLvFacade::Fields;

// Both a typing limit and the exact length ValidateReferralFields asks for, as is the unit code
// length below. The series length is only a typing limit.
constexpr int kPersonCodeLength = 11;
constexpr int kUnitCodeLength = 9;
constexpr int kSerieLength = 2;
// Compared for equality in LoadCodeSystems, so any other level leaves the code system group
// disabled.
constexpr int kSystemAdminLevel = 2;

// Fills the combo in the table's own order. For the client tab that order matters, because
// LoadPage and SavePage exchange positions, not names or codes. The table is dereferenced here, so
// it must exist before the frame is built.
QComboBox* NamesCombo(QWidget* owner, const QString& name, const INameValuePtr& table)
{
    auto* combo = Named(new QComboBox(owner), name);
    QStringList names;
    table->AddNamesTo(names);
    combo->addItems(names);
    return combo;
}

// The term id the chosen item carries; null without a choice.
QVariant ChosenTerm(const QComboBox& combo)
{
    // Keeps "nothing chosen" (index -1) apart from a chosen term, so that it can be warned about
    // and stored as null.
    return combo.currentIndex() < 0 ? QVariant() : combo.currentData();
}

} // namespace

TZVTalonSettingsFrame::TZVTalonSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("Talon"));
    SetModuleId(TModuleID::miTalon);
    // Has to agree with the number of tabs added below and of captions in GetPageCaption, and all
    // three must keep the same order.
    SetSubPageCount(3);
    m_tabs = Named(new QStackedWidget(this), QStringLiteral("PageControl"));
    m_tabs->addWidget(BuildClientTab());
    m_tabs->addWidget(BuildReportTab());
    m_tabs->addWidget(BuildReferralTab());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

TZVTalonSettingsFrame::~TZVTalonSettingsFrame() = default;

QWidget* TZVTalonSettingsFrame::BuildClientTab()
{
    auto* tab = Named(new QWidget(m_tabs), QStringLiteral("TabClient"));
    m_comboCareType = NamesCombo(tab, QStringLiteral("ComboKPV_KODS"), TalonAssistanceTypes);
    m_comboEpisode = NamesCombo(tab, QStringLiteral("ComboEpisode"), TalonEpisodeTypes);
    m_comboSpeciality = NamesCombo(tab, QStringLiteral("ComboSpecialityCode"), TalonSpecialities);
    m_comboUnitType = NamesCombo(tab, QStringLiteral("ComboUnitType"), TalonUnitTypes);
    m_editUserSerie = Named(new QLineEdit(tab), QStringLiteral("EditUserSerie"));
    m_editUserSerie->setMaxLength(kSerieLength);
    m_checkAutoPopup = Named(new QCheckBox(tr("Show Talon dialog"), tab), QStringLiteral("CheckAutoPopup"));
    auto* contactGroup = Named(new QGroupBox(tr("Default contact type"), tab), QStringLiteral("RadioGroupContType"));
    auto* contactLayout = new QVBoxLayout(contactGroup);
    const QStringList contactTypes{tr("In health care institution"), tr("Home call"), tr("Home call / done by medical reason")};
    // The loop index is both the position in m_contactTypes and the number saved as contact type,
    // so reordering the texts would change the meaning of stored settings.
    for (int type = 0; type < contactTypes.size(); ++type) {
        auto* radio = Named(new QRadioButton(contactTypes[type], contactGroup), QStringLiteral("RadioContType%1").arg(type));
        contactLayout->addWidget(radio);
        m_contactTypes << radio;
        connect(radio, &QRadioButton::clicked, this, &TZVTalonSettingsFrame::SetDirty);
    }
    // Gives the group a choice before anything is loaded; it also remains when LoadPage meets a
    // contact type without a button.
    m_contactTypes.first()->setChecked(true);
    // Connected after NamesCombo has added the items, so filling these four combos does not call
    // SetDirty.
    for (QComboBox* combo : {m_comboCareType, m_comboEpisode, m_comboSpeciality, m_comboUnitType})
        connect(combo, &QComboBox::currentIndexChanged, this, &TZVTalonSettingsFrame::SetDirty);
    // textEdited reports typing only, so the setText call in LoadPage does not mark the page
    // modified. The clicked signals of the check box and radio buttons likewise ignore setChecked.
    connect(m_editUserSerie, &QLineEdit::textEdited, this, &TZVTalonSettingsFrame::SetDirty);
    connect(m_checkAutoPopup, &QCheckBox::clicked, this, &TZVTalonSettingsFrame::SetDirty);
    auto* form = new QFormLayout(tab);
    form->addRow(tr("KPV_KODS:"), m_comboCareType);
    form->addRow(tr("Episode code:"), m_comboEpisode);
    form->addRow(tr("Speciality code:"), m_comboSpeciality);
    form->addRow(tr("Serie:"), m_editUserSerie);
    form->addRow(tr("Unit type:"), m_comboUnitType);
    form->addRow(m_checkAutoPopup);
    form->addRow(contactGroup);
    return tab;
}

// The two code system combos stay empty here; LoadCodeSystems fills them, since their items depend
// on the session's unit and user.
QWidget* TZVTalonSettingsFrame::BuildReportTab()
{
    auto* tab = Named(new QWidget(m_tabs), QStringLiteral("TabReport"));
    auto* choice = Named(new QGroupBox(tr("Default report  choice:"), tab), QStringLiteral("GroupReportChoice"));
    m_radioToFile = Named(new QRadioButton(tr("Save to file"), choice), QStringLiteral("RadioToFile"));
    m_radioToOutbox = Named(new QRadioButton(tr("Add to outbox"), choice), QStringLiteral("RadioToOutbox"));
    m_radioToFile->setChecked(true);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(m_radioToFile);
    choiceLayout->addWidget(m_radioToOutbox);
    auto* agency = Named(new QGroupBox(tr("Health agency"), tab), QStringLiteral("GroupAgency"));
    m_editReportNamespace = Named(new QLineEdit(agency), QStringLiteral("EditReportNamespace"));
    m_editReportSchemaLocation = Named(new QLineEdit(agency), QStringLiteral("EditReportSchemaLocation"));
    auto* agencyForm = new QFormLayout(agency);
    agencyForm->addRow(tr("Namespace:"), m_editReportNamespace);
    agencyForm->addRow(tr("Schema location:"), m_editReportSchemaLocation);
    for (QLineEdit* field : {m_editReportNamespace, m_editReportSchemaLocation})
        connect(field, &QLineEdit::textEdited, this, &TZVTalonSettingsFrame::SetDirty);
    auto* admin = Named(new QGroupBox(tr("Administrator setttings"), tab), QStringLiteral("gbAdmin"));
    // Kept so that LoadCodeSystems can enable or disable both combos in one step. SaveCodeSystems
    // reads the same state to decide whether it may write.
    m_adminGroup = admin;
    m_comboUserCode = Named(new QComboBox(admin), QStringLiteral("ComboUserCode"));
    m_comboUnitCode = Named(new QComboBox(admin), QStringLiteral("ComboUnitCode"));
    auto* adminForm = new QFormLayout(admin);
    adminForm->addRow(tr("User code system:"), m_comboUserCode);
    adminForm->addRow(tr("Unit code system:"), m_comboUnitCode);
    for (QRadioButton* radio : {m_radioToFile, m_radioToOutbox})
        connect(radio, &QRadioButton::clicked, this, &TZVTalonSettingsFrame::SetDirty);
    for (QComboBox* combo : {m_comboUserCode, m_comboUnitCode})
        connect(combo, &QComboBox::currentIndexChanged, this, &TZVTalonSettingsFrame::SetDirty);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(choice);
    layout->addWidget(agency);
    layout->addWidget(admin);
    layout->addStretch();
    return tab;
}

QWidget* TZVTalonSettingsFrame::BuildReferralTab()
{
    auto* tab = Named(new QWidget(m_tabs), QStringLiteral("TabReferral"));
    m_listReferral = Named(new QListWidget(tab), QStringLiteral("ListReferral"));
    auto* edit = Named(new QPushButton(tr("Edit"), tab), QStringLiteral("ButtonEditReferral"));
    auto* remove = Named(new QPushButton(tr("Delete"), tab), QStringLiteral("ButtonDeleteReferral"));
    auto* add = Named(new QPushButton(tr("New"), tab), QStringLiteral("ButtonNewReferral"));
    auto* properties = Named(new QGroupBox(tr("Referral properties"), tab), QStringLiteral("GroupReferralProperties"));
    m_editAlias = Named(new QLineEdit(properties), QStringLiteral("EditAliasSender"));
    m_editCode = Named(new QLineEdit(properties), QStringLiteral("EditCodeSender"));
    m_editCode->setMaxLength(kPersonCodeLength);
    m_comboSenderSpeciality = Named(new QComboBox(properties), QStringLiteral("ComboSpecialityCodeSender"));
    QStringList codes;
    // Takes the table's values where the client tab shows its names, because a preset stores the
    // speciality as text and ShowReferral looks it up by that text.
    TalonSpecialities->AddValuesTo(codes);
    m_comboSenderSpeciality->addItems(codes);
    m_editUnitCode = Named(new QLineEdit(properties), QStringLiteral("EditUnitCodeSender"));
    m_editUnitCode->setMaxLength(kUnitCodeLength);
    m_buttonSaveReferral = Named(new QPushButton(tr("OK"), properties), QStringLiteral("ButtonSaveReferral"));
    m_buttonSaveReferral->setEnabled(false);
    // Must come after the four input controls are created, since it dereferences each of them.
    EnableReferralFields(false);
    auto* propertiesForm = new QFormLayout(properties);
    propertiesForm->addRow(tr("Alias:"), m_editAlias);
    propertiesForm->addRow(tr("User code:"), m_editCode);
    propertiesForm->addRow(tr("Speciality code:"), m_comboSenderSpeciality);
    propertiesForm->addRow(tr("Unit code:"), m_editUnitCode);
    propertiesForm->addRow(m_buttonSaveReferral);
    connect(m_listReferral, &QListWidget::currentRowChanged, this, &TZVTalonSettingsFrame::ShowReferral);
    // New and Edit only record the mode and open the fields; SaveReferral later acts on the mode.
    // The fields are not cleared, so a new preset starts from the text they hold.
    connect(add, &QPushButton::clicked, this, [this] {
        m_referralEdit = TReferralEdit::New;
        EnableReferralFields(true);
    });
    connect(edit, &QPushButton::clicked, this, [this] {
        m_referralEdit = TReferralEdit::Edit;
        EnableReferralFields(true);
    });
    connect(remove, &QPushButton::clicked, this, &TZVTalonSettingsFrame::DeleteReferral);
    connect(m_buttonSaveReferral, &QPushButton::clicked, this, &TZVTalonSettingsFrame::SaveReferral);
    // textChanged also fires on setText, so the OK button is judged again when ShowReferral fills
    // the fields and not only while the user types.
    for (QLineEdit* field : {m_editAlias, m_editCode, m_editUnitCode})
        connect(field, &QLineEdit::textChanged, this, &TZVTalonSettingsFrame::ValidateReferralFields);
    connect(m_comboSenderSpeciality, &QComboBox::currentIndexChanged, this, &TZVTalonSettingsFrame::ValidateReferralFields);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addWidget(add);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(m_listReferral);
    layout->addLayout(buttons);
    layout->addWidget(properties);
    return tab;
}

// An index outside the list gives an empty caption, because QList::value returns a default string
// there.
QString TZVTalonSettingsFrame::GetPageCaption(int index) const
{
    const QStringList captions{tr("Client"), tr("Report"), tr("Referral")};
    return captions.value(index);
}

// An index without a tab hides the whole stack instead of keeping the previous tab on screen: with
// three tabs, 2 shows the last one, while -1 or 3 hides the stack.
void TZVTalonSettingsFrame::SelectSubPage(int index)
{
    TZVSettingsFrame::SelectSubPage(index);
    m_tabs->setVisible(index >= 0 && index < m_tabs->count());
    // isVisibleTo tells whether the stack would show once this frame does, so the tab is also
    // selected while the dialog itself is still hidden. isVisible would be false then.
    if (m_tabs->isVisibleTo(this))
        m_tabs->setCurrentIndex(index);
}

// Null after SelectSubPage was given an index without a tab, so callers have to check the result.
QWidget* TZVTalonSettingsFrame::CurrentTab() const
{
    return m_tabs->isVisibleTo(this) ? m_tabs->currentWidget() : nullptr;
}

// Loads before the base class activates the page. Once IsLoaded reports true, coming back to the
// page does not overwrite input that is not saved yet.
void TZVTalonSettingsFrame::ActivatePage()
{
    if (!IsLoaded())
        LoadPage();
    TZVSettingsFrame::ActivatePage();
}

// Looks the item up anew on each call and returns a reference into the session's settings, so
// writing through it changes those settings directly. Without settings it throws, which ends a
// load or save at that point.
TRegItem& TZVTalonSettingsFrame::TalonItem() const
{
    TRegItem* settings = SessionFrameData().Settings();
    if (!settings)
        throw Exception(QStringLiteral("The session has no settings"));
    return TalonSettingsItem(*settings);
}

// Fills both combos with the codes of the logged-in user and the session's unit, then selects the
// stored systems. The combos must be filled first, because the selection searches their item data.
void TZVTalonSettingsFrame::LoadCodeSystems()
{
    TZVFrameData& frameData = SessionFrameData();
    const FacadeSession session = frameData.Facade();
    const auto fill = [&frameData](QComboBox& combo, const FacadeDataSet& rows) {
        combo.clear();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int termId = rows->FieldByName(QStringLiteral("TermId")).AsInteger();
            // A term the session does not know is listed by its number, so it can still be chosen;
            // the id travels as item data either way.
            const TzvTerm* term = frameData.GetTerm(termId);
            combo.addItem(term ? term->termName : QString::number(termId), termId);
        }
    };
    // The code systems in which the console gave the unit and the user a code, which the
    // worklist reads when it reports.
    fill(*m_comboUnitCode, FacadeProxy::Call(session, ReportFacade::GetUnitCodes, frameData.UnitID()));
    fill(*m_comboUserCode, FacadeProxy::Call(session, ReportFacade::GetPersonCodes, frameData.LoginUser().ID()));
    // Kept as a member because SaveCodeSystems edits this same dataset and sends it back.
    m_codeSystems = FacadeProxy::Call(session, TalonLvFacade::GetReportCodeSystems);
    m_codeSystems->First();
    const auto choose = [this](QComboBox& combo, const QString& field) {
        const Field& stored = m_codeSystems->FieldByName(field);
        // Filling an empty combo selects its first item, so -1 is set explicitly when nothing is
        // stored. Otherwise the first system would look like the stored choice. With items 5 and
        // 12 and a stored 12, findData gives index 1; a stored id that is not listed gives -1.
        combo.setCurrentIndex(stored.IsNull() ? -1 : combo.findData(stored.AsInteger()));
    };
    choose(*m_comboUnitCode, kReportUnitCodeSys);
    choose(*m_comboUserCode, kReportUserCodeSys);
    m_adminGroup->setEnabled(frameData.AdminLevel() == kSystemAdminLevel);
}

// The server calls come first, so if one throws, the controls below keep their earlier values.
void TZVTalonSettingsFrame::LoadPage()
{
    LoadCodeSystems();
    TRegItem& item = TalonItem();
    const TZVTalonSettings settings(&item);
    m_comboEpisode->setCurrentIndex(settings.CareReason());
    m_comboCareType->setCurrentIndex(settings.CareType());
    m_comboSpeciality->setCurrentIndex(settings.SpecCode());
    m_checkAutoPopup->setChecked(settings.AutoPopup());
    // value() returns null for a number without a button. A stored 2 checks the third button,
    // while a stored 5 leaves the current choice alone.
    if (QRadioButton* type = m_contactTypes.value(settings.ContactType()))
        type->setChecked(true);
    m_editUserSerie->setText(settings.UserSerie());
    m_comboUnitType->setCurrentIndex(settings.UnitType());
    (settings.SendByOrvex() ? m_radioToOutbox : m_radioToFile)->setChecked(true);
    m_editReportNamespace->setText(settings.ReportNamespace());
    m_editReportSchemaLocation->setText(settings.ReportSchemaLocation());
    // The list items are added in the order of m_referrals, which makes a list row usable as an
    // index into it.
    m_referrals = ReadTalonReferrals(&item);
    m_listReferral->clear();
    for (const TTalonReferral& referral : std::as_const(m_referrals))
        m_listReferral->addItem(referral.alias);
}

// Takes no arguments so that signals with a bool, a string or an index can all be connected to it;
// Qt drops the surplus arguments.
void TZVTalonSettingsFrame::SetDirty()
{
    SetModified(true);
}

void TZVTalonSettingsFrame::ShowReferral()
{
    // The row is -1 when nothing is selected; the fields then keep what they show.
    const int row = m_listReferral->currentRow();
    if (row < 0 || row >= m_referrals.size())
        return;
    const TTalonReferral& referral = m_referrals[row];
    m_editAlias->setText(referral.alias);
    m_editCode->setText(referral.code);
    m_editUnitCode->setText(referral.unitCode);
    // A speciality missing from the combo gives -1, which max turns into index 0.
    // ValidateReferralFields does not accept index 0, so the user has to choose a speciality
    // before the preset can be saved.
    m_comboSenderSpeciality->setCurrentIndex(std::max(0, m_comboSenderSpeciality->findText(referral.specCode)));
}

void TZVTalonSettingsFrame::EnableReferralFields(bool enable)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_editAlias, m_editCode, m_comboSenderSpeciality, m_editUnitCode})
        field->setEnabled(enable);
    // Focus moves only when the field is really on screen, and only on opening the fields, not on
    // closing them.
    if (enable && m_editAlias->isVisible())
        m_editAlias->setFocus();
}

void TZVTalonSettingsFrame::ValidateReferralFields()
{
    // The codes must have exactly the full length: a user code of 10 characters keeps OK disabled,
    // one of 11 passes. Only the length is checked, not the characters. Speciality index 0 counts
    // as no choice.
    m_buttonSaveReferral->setEnabled(!m_editAlias->text().isEmpty() && m_editCode->text().size() == kPersonCodeLength &&
                                     m_editUnitCode->text().size() == kUnitCodeLength &&
                                     m_comboSenderSpeciality->currentIndex() > 0);
}

void TZVTalonSettingsFrame::SaveReferral()
{
    const QString alias = m_editAlias->text().trimmed();
    // A new alias is compared without regard to case, so "WARD" is refused when "Ward" is listed.
    // The early return leaves the fields open with their text, and the user can correct the name
    // and press OK again.
    if (m_referralEdit == TReferralEdit::New &&
        std::any_of(m_referrals.cbegin(), m_referrals.cend(),
                    [&alias](const TTalonReferral& listed) { return listed.alias.compare(alias, Qt::CaseInsensitive) == 0; })) {
        Dialogs().ShowMessage({.caption = QString(),
                               .text = tr("Name %1 already exist").arg(m_editAlias->text()),
                               .type = MsgDlgType::mtWarning,
                               .buttons = mbOK});
        return;
    }
    const TTalonReferral referral{alias, m_editCode->text(), m_comboSenderSpeciality->currentText(), m_editUnitCode->text()};
    const int row = m_listReferral->currentRow();
    if (m_referralEdit == TReferralEdit::New) {
        // Appended at the end of both lists, so that row and index stay equal.
        m_referrals << referral;
        m_listReferral->addItem(referral.alias);
    } else if (m_referralEdit == TReferralEdit::Edit && row >= 0 && row < m_referrals.size()) {
        m_referrals[row] = referral;
        m_listReferral->item(row)->setText(referral.alias);
    }
    EnableReferralFields(false);
    m_buttonSaveReferral->setEnabled(false);
    // The preset is only in m_referrals so far; the flag makes SavePage write it to the settings.
    SetModified(true);
}

void TZVTalonSettingsFrame::DeleteReferral()
{
    const int row = m_listReferral->currentRow();
    if (row < 0 || row >= m_referrals.size())
        return;
    m_referrals.removeAt(row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_listReferral->takeItem(row);
    SetModified(true);
}

// Shows up to two messages, one per missing choice, and returns normally, so the save goes on
// after the user has read them.
void TZVTalonSettingsFrame::WarnOfMissingCodeSystems()
{
    const auto warn = [](const QString& text) {
        Dialogs().ShowMessage({.caption = QString(), .text = text, .type = MsgDlgType::mtWarning, .buttons = mbOK});
    };
    if (ChosenTerm(*m_comboUserCode).isNull())
        warn(tr("Usercode is missing. Contact your administrator."));
    if (ChosenTerm(*m_comboUnitCode).isNull())
        warn(tr("Unitcode is missing. Contact your administrator."));
}

// Without a load m_codeSystems is null and nothing is sent. A disabled group also ends the call
// quietly, so other users can save the rest of the page.
void TZVTalonSettingsFrame::SaveCodeSystems()
{
    // Only a system administrator may change them; the server checks it again.
    if (!m_adminGroup->isEnabled() || !m_codeSystems)
        return;
    m_codeSystems->First();
    m_codeSystems->Edit();
    // A combo without a choice writes null, which LoadCodeSystems shows as an empty combo next
    // time.
    m_codeSystems->FieldByName(kReportUserCodeSys).SetValue(ChosenTerm(*m_comboUserCode));
    m_codeSystems->FieldByName(kReportUnitCodeSys).SetValue(ChosenTerm(*m_comboUnitCode));
    m_codeSystems->Post();
    FacadeProxy::Call(SessionFrameData().Facade(), TalonLvFacade::SaveReportCodeSystems, *m_codeSystems);
}

// Writes the user's settings first and calls the server last. A missing settings item throws
// before anything is written.
void TZVTalonSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    TRegItem& item = TalonItem();
    TZVTalonSettings settings(&item);
    settings.SetCareReason(m_comboEpisode->currentIndex());
    settings.SetCareType(m_comboCareType->currentIndex());
    settings.SetSpecCode(m_comboSpeciality->currentIndex());
    settings.SetAutoPopup(m_checkAutoPopup->isChecked());
    // Stores the position of the checked button, so the third one is saved as 2, the number
    // LoadPage uses to find it again.
    for (int type = 0; type < m_contactTypes.size(); ++type)
        if (m_contactTypes[type]->isChecked())
            settings.SetContactType(type);
    settings.SetUserSerie(m_editUserSerie->text());
    settings.SetUnitType(m_comboUnitType->currentIndex());
    settings.SetSendByOrvex(m_radioToOutbox->isChecked());
    settings.SetReportNamespace(m_editReportNamespace->text().trimmed());
    settings.SetReportSchemaLocation(m_editReportSchemaLocation->text().trimmed());
    WarnOfMissingCodeSystems();
    // The presets are in the tree before the server is asked, so a refusal keeps them.
    WriteTalonReferrals(item, m_referrals);
    SaveCodeSystems();
    // Reached only when the server call did not throw. After a failure the page stays modified, so
    // another save runs in full, and listeners are not notified.
    SetModified(false);
    PostModuleNotify(TZVTalonData::kSettingsSavedNotify);
}

} // namespace qor
