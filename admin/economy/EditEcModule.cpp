/*
 * Edits one economy application in a tabbed dialog and saves it through the remote facade. Data
 * comes from two places: the application's row holds the name and the two item types, and a
 * settings document kept as text in that row holds the rest. Each setting's control registers a
 * pair of load and store functions in m_bindings while its page is built, and LoadSettings and
 * StoreSettings merely run through that list. EditAndSaveEcModule sets the order: item types, row,
 * settings, dialog, then everything back into the row and one save. EditEcModule wraps it and
 * turns exceptions into a message and false.
 */
#include "EditEcModule.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcFeeItems.h"
#include "QorAdminUtils.h"
#include "ValueChoices.h"
#include "XmlDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

constexpr int kMaxAge = 150;

// A page holding one titled group whose rows the caller adds.
QWidget* GroupPage(QTabWidget& pages, const QString& title, const QString& group, QFormLayout*& rows)
{
    auto* page = new QWidget(&pages);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(group, page);
    // rows is an out parameter: the layout already sits on the group box when the caller gets it,
    // which the Add methods need for parentWidget().
    rows = new QFormLayout(box);
    layout->addWidget(box);
    // The stretch keeps the group at the top of a tall page. It is item 1 of the layout, after the
    // group at 0, and BuildPatientStatusPage counts on that order.
    layout->addStretch();
    pages.addTab(page, title);
    return page;
}

// Reads the current row of the data set, so it serves both as the text callback of FillValueChoice
// and inside the loop of SetItemTypes. An inactive type named Visit gives "[Visit]".
QString ItemTypeText(DataSet& row)
{
    const QString name = row.FieldByName(kName).AsString();
    return row.FieldByName(EcAdminFacade::Fields::kActive).AsBoolean() ? name : QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

TZVEditEcModule::TZVEditEcModule(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditEcModule"))
{
    setWindowTitle(tr("Edit economy application"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    auto* nameRow = new QFormLayout();
    nameRow->addRow(tr("Name/Description:"), EditName);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The Build methods add their pages to PageControl, so it must exist by now, and the order of
    // the calls is the order of the tabs.
    BuildGeneralPage();
    BuildPatientStatusPage();
    BuildHideShowPage();
    BuildConfigurationPage();
    TabAgreement = BuildAgreementPage();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(PageControl);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after all pages are built, because UpdateControlStates uses controls from several
    // of them. Filling a combo box can already change its index; with an earlier connection that
    // would call UpdateControlStates while some of the pointers are still null.
    for (QCheckBox* check : {CheckBoxShowQorUnit, CheckBoxShowRespCareProv})
        connect(check, &QCheckBox::toggled, this, &TZVEditEcModule::UpdateControlStates);
    for (QComboBox* choice : {ComboBoxAppType, ComboBoxArticleDiagnosis, ComboBoxSubSystem})
        connect(choice, &QComboBox::currentIndexChanged, this, &TZVEditEcModule::UpdateControlStates);
}

// Creates the check box and binds it to a getter and setter of the settings. The layout must
// already sit on a widget, which becomes the parent of the check box. The setter takes a const
// bool& because the member pointer type has to match the settings class exactly.
QCheckBox* TZVEditEcModule::AddCheck(QFormLayout& layout, const QString& caption, const QString& name,
                                     bool (Settings::*get)() const, void (Settings::*set)(const bool&))
{
    auto* check = new QCheckBox(caption, layout.parentWidget());
    check->setObjectName(name);
    layout.addRow(check);
    // The functions hold the plain pointer. That works because the control is a child in the
    // dialog's widget tree and m_bindings belongs to the same dialog.
    m_bindings.push_back({[check, get](const Settings& settings) { check->setChecked((settings.*get)()); },
                          [check, set](Settings& settings) { (settings.*set)(check->isChecked()); }});
    return check;
}

QLineEdit* TZVEditEcModule::AddText(QFormLayout& layout, const QString& label, const QString& name,
                                    QString (Settings::*get)() const, void (Settings::*set)(const QString&))
{
    auto* edit = new QLineEdit(layout.parentWidget());
    edit->setObjectName(name);
    layout.addRow(label, edit);
    // The text is stored as typed, spaces at either end included; the XML path on the agreement
    // page is trimmed and therefore has a binding of its own.
    m_bindings.push_back({[edit, get](const Settings& settings) { edit->setText((settings.*get)()); },
                          [edit, set](Settings& settings) { (settings.*set)(edit->text()); }});
    return edit;
}

void TZVEditEcModule::AddAge(QFormLayout& layout, const QString& label, const QString& name, int (Settings::*get)() const,
                             void (Settings::*set)(const int&))
{
    auto* spin = new QSpinBox(layout.parentWidget());
    spin->setObjectName(name);
    // The spin box forces a loaded value into this range: a stored 200 is shown as 150, and OK
    // then writes 150 back. Raise kMaxAge if higher limits must survive an edit.
    spin->setRange(0, kMaxAge);
    layout.addRow(label, spin);
    m_bindings.push_back({[spin, get](const Settings& settings) { spin->setValue((settings.*get)()); },
                          [spin, set](Settings& settings) { (settings.*set)(spin->value()); }});
}

QComboBox* TZVEditEcModule::AddChoice(QFormLayout& layout, const QString& label, const QString& name, const QList<Entry>& entries,
                                      int (Settings::*get)() const, void (Settings::*set)(const int&))
{
    QComboBox* choice = NewValueChoice(layout.parentWidget(), name);
    // The number travels as item data, apart from the translated text. Entries can therefore be
    // reordered or reworded without changing what is stored, as long as each keeps its value.
    for (const Entry& entry : entries)
        choice->addItem(entry.text, entry.value);
    layout.addRow(label, choice);
    // A stored value of no entry leaves the choice empty and the setting as it is.
    m_bindings.push_back({[choice, get](const Settings& settings) { SelectValue(*choice, (settings.*get)()); },
                          [choice, set](Settings& settings) {
                              // With no entry selected currentData() is an invalid variant and
                              // toInt() gives 0, so without this test an unknown stored value
                              // would be overwritten with 0.
                              if (choice->currentIndex() >= 0)
                                  (settings.*set)(choice->currentData().toInt());
                          }});
    return choice;
}

// Here the entry's text is itself the stored value, so entries must be passed untranslated; a
// translated one would neither match stored settings nor be written in the expected form.
QComboBox* TZVEditEcModule::AddTextChoice(QFormLayout& layout, const QString& label, const QString& name,
                                          const QStringList& entries, QString (Settings::*get)() const,
                                          void (Settings::*set)(const QString&))
{
    QComboBox* choice = NewValueChoice(layout.parentWidget(), name);
    choice->addItems(entries);
    layout.addRow(label, choice);
    // findText looks for an exact match including case and gives -1 when there is none, which
    // empties the choice. A stored "standard" does not match the entry "STANDARD": the choice
    // stays empty, the store function skips it and the document keeps "standard".
    m_bindings.push_back(
        {[choice, get](const Settings& settings) { choice->setCurrentIndex(choice->findText((settings.*get)())); },
         [choice, set](Settings& settings) {
             if (choice->currentIndex() >= 0)
                 (settings.*set)(choice->currentText());
         }});
    return choice;
}

QWidget* TZVEditEcModule::BuildGeneralPage()
{
    QFormLayout* rows = nullptr;
    QWidget* page = GroupPage(*PageControl, tr("General"), tr("Preferences"), rows);
    // One template for two labels: arg() puts the caption in place of %1, so the second row reads
    // Alias for "External filter": with the quotes included.
    const QString alias = tr("Alias for") + QStringLiteral(" \"%1\":");
    AddText(*rows, alias.arg(GenericCashRegisterUnitCaption()), QStringLiteral("EditEcUnitCaption"), &Settings::EcUnitCaption,
            &Settings::SetEcUnitCaption);
    AddText(*rows, alias.arg(tr("External filter")), QStringLiteral("EditExtFilterCaption"), &Settings::ExtFilterCaption,
            &Settings::SetExtFilterCaption);
    AddCheck(*rows, tr("Filter item List"), QStringLiteral("CheckBoxFilterItemList"), &Settings::FilterItemList,
             &Settings::SetFilterItemList);
    AddCheck(*rows, tr("Check for pending article"), QStringLiteral("CheckBoxPendingArticle"), &Settings::CheckForPendingArticle,
             &Settings::SetCheckForPendingArticle);
    AddCheck(*rows, tr("Open cash register unit list on reset"), QStringLiteral("CheckBoxOpenEcUnitCombo"),
             &Settings::OpenEcUnitCombo, &Settings::SetOpenEcUnitCombo);
    AddCheck(*rows, tr("Print Save-only article"), QStringLiteral("CheckBoxPrintSaveOnly"), &Settings::PrintSaveOnlyArticle,
             &Settings::SetPrintSaveOnlyArticle);
    // SetUserAsLiableIfInList is the getter despite its first word, and the setter is the one with
    // the doubled Set. Swapping them does not compile, since their signatures differ.
    QCheckBox* liable = AddCheck(*rows, tr("Use selected care provider in Qor as default"),
                                 QStringLiteral("CheckBoxSetUserAsLiable"), &Settings::SetUserAsLiableIfInList,
                                 &Settings::SetSetUserAsLiableIfInList);
    liable->setToolTip(tr("Selected care provider(care liable) in Qor will be preselected in") + QLatin1Char('\n') +
                       tr(" the cash register if this person exists i the list of care providers"));
    AddCheck(*rows, tr("Open patient on reset"), QStringLiteral("CheckBoxOpenPatient"), &Settings::OpenPatientDialogueOnReset,
             &Settings::SetOpenPatientDialogueOnReset);
    AddCheck(*rows, tr("Open start dialogue on reset"), QStringLiteral("CheckBoxOpenWhoAndWhere"),
             &Settings::OpenWhoAndWhereDialogueOnReset, &Settings::SetOpenWhoAndWhereDialogueOnReset);
    AddCheck(*rows, tr("Close patient after payment"), QStringLiteral("CheckBoxClosePatient"),
             &Settings::ClosePatientAfterPayment, &Settings::SetClosePatientAfterPayment);
    AddCheck(*rows, tr("Add multiple articles per payment (as default)"), QStringLiteral("CheckBoxMultipleArticles"),
             &Settings::SelectMultipleArticlesDefault, &Settings::SetSelectMultipleArticlesDefault);
    AddCheck(*rows, tr("Disable") + QStringLiteral(" \"") + tr("Save only") + QStringLiteral("\" ") + tr("articles"),
             QStringLiteral("CheckBoxDisableSaveOnly"), &Settings::DisableSaveOnlyArticle, &Settings::SetDisableSaveOnlyArticle);
    AddCheck(*rows, tr("Enable immediate company invoice"), QStringLiteral("CheckBoxCompanyInvoice"),
             &Settings::EnableCompanyInvoiceFromCashreg, &Settings::SetEnableCompanyInvoiceFromCashreg);
    return page;
}

QWidget* TZVEditEcModule::BuildPatientStatusPage()
{
    QFormLayout* rows = nullptr;
    QWidget* page = GroupPage(*PageControl, tr("Patient status"), tr("Age status"), rows);
    AddAge(*rows, tr("Child/Youth  up to and including age:"), QStringLiteral("SpinEditChildAge"), &Settings::ChildStatusUnderAge,
           &Settings::SetChildStatusUnderAge);
    AddText(*rows, tr("Name/description:"), QStringLiteral("EditChildStatus"), &Settings::ChildStatusFilterString,
            &Settings::SetChildStatusFilterString);
    AddAge(*rows, tr("Retired/Elderly from and including age:"), QStringLiteral("SpinEditElderlyAge"),
           &Settings::ElderlyStatusOverAge, &Settings::SetElderlyStatusOverAge);
    AddText(*rows, tr("Name/description:"), QStringLiteral("EditElderlyStatus"), &Settings::ElderlyStatusFilterString,
            &Settings::SetElderlyStatusFilterString);
    AddCheck(*rows, tr("Filter on age status"), QStringLiteral("CheckBoxFilterOnAge"), &Settings::FilterOnAgeStatus,
             &Settings::SetFilterOnAgeStatus);
    AddCheck(*rows, tr("Age limit by year of birth"), QStringLiteral("CheckBoxAgeByYear"), &Settings::AgeLimitByYearOfBirth,
             &Settings::SetAgeLimitByYearOfBirth);
    // This choice has no binding, because the status item type is a field of the row and not part
    // of the settings document. SetItemTypes fills it, LoadRow selects in it and StoreRow writes
    // it.
    auto* statusBox = new QGroupBox(page);
    auto* statusRows = new QFormLayout(statusBox);
    ComboBoxStatusItemType = NewValueChoice(statusBox, QStringLiteral("ComboBoxStatusItemType"));
    statusRows->addRow(tr("Status item type:"), ComboBoxStatusItemType);
    auto* explanation = new QLabel(tr("Decides from which item type to get the patient status for a payment . This status "
                                      "is displayed in the article lists."),
                                   statusBox);
    explanation->setWordWrap(true);
    statusRows->addRow(explanation);
    // Index 1 puts the box between the age group and the stretch. The cast relies on GroupPage
    // giving every page a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, statusBox);
    return page;
}

QWidget* TZVEditEcModule::BuildHideShowPage()
{
    QFormLayout* rows = nullptr;
    QWidget* page = GroupPage(*PageControl, tr("Hide/Show"), tr("Settings"), rows);
    // This check box and the next are kept as members because they decide which of the mandatory
    // and reset boxes on the configuration page are enabled.
    CheckBoxShowQorUnit = AddCheck(*rows, tr("Show Qor Unit"), QStringLiteral("CheckBoxShowQorUnit"), &Settings::ShowQorUnit,
                                   &Settings::SetShowQorUnit);
    CheckBoxShowRespCareProv = AddCheck(*rows, tr("Show resp care provider"), QStringLiteral("CheckBoxShowRespCareProv"),
                                        &Settings::ShowLiable, &Settings::SetShowLiable);
    AddCheck(*rows, tr("Show search code in article list"), QStringLiteral("CheckBoxShowSearchCode"),
             &Settings::ShowSearcCodeInArticleList, &Settings::SetShowSearcCodeInArticleList);
    AddCheck(*rows, tr("Show article code in article list"), QStringLiteral("CheckBoxShowArticleCode"),
             &Settings::ShowArticleCodeInArticleList, &Settings::SetShowArticleCodeInArticleList);
    AddCheck(*rows, tr("Show item list"), QStringLiteral("CheckBoxShowItemList"), &Settings::ShowItemList,
             &Settings::SetShowItemList);
    AddCheck(*rows, tr("Show fee in article list"), QStringLiteral("CheckBoxShowFee"), &Settings::ShowFeeInArticleList,
             &Settings::SetShowFeeInArticleList);
    return page;
}

QWidget* TZVEditEcModule::BuildConfigurationPage()
{
    auto* page = new QWidget(PageControl);
    // This page has no group box: its form layout lies directly on the page, so the controls
    // become children of the page itself.
    auto* rows = new QFormLayout(page);
    PageControl->addTab(page, tr("Configuration"));
    AddCheck(*rows, tr("Allow cancelation in closed session"), QStringLiteral("CheckBoxCancelInClosed"),
             &Settings::AllowCancelationInClosedSession, &Settings::SetAllowCancelationInClosedSession);
    AddCheck(*rows, tr("Auto save company part of combined article"), QStringLiteral("CheckBoxAutoSaveOthers"),
             &Settings::AutoSaveOthersPartOfStrArticle, &Settings::SetAutoSaveOthersPartOfStrArticle);
    AddCheck(*rows, tr("Save new article without confirm"), QStringLiteral("CheckBoxSaveWithoutConfirm"),
             &Settings::SaveArtWithOutQ, &Settings::SetSaveArtWithOutQ);
    AddCheck(*rows, tr("Add article during registration"), QStringLiteral("CheckBoxAddDuringRegistration"),
             &Settings::AddingArtDuringRegistration, &Settings::SetAddingArtDuringRegistration);
    CheckBoxCareLiableMandatory = AddCheck(*rows, tr("Resp. care provider is mandatory"),
                                           QStringLiteral("CheckBoxCareLiableMandatory"), &Settings::CareLiableIsMandatory,
                                           &Settings::SetCareLiableIsMandatory);
    CheckBoxQorUnitMandatory = AddCheck(*rows, tr("Qor unit is mandatory"), QStringLiteral("CheckBoxQorUnitMandatory"),
                                        &Settings::QorUnitIsMandatory, &Settings::SetQorUnitIsMandatory);
    CheckBoxResetAndPopQorUnit = AddCheck(*rows, tr("Reset and open Qor unit list"), QStringLiteral("CheckBoxResetAndPopQorUnit"),
                                          &Settings::ResetAndPopQorUnit, &Settings::SetResetAndPopQorUnit);
    auto* feeCalculate = new QCheckBox(tr("Calculate fee from formula"), page);
    feeCalculate->setObjectName(QStringLiteral("CheckBoxFeeCalculate"));
    rows->addRow(feeCalculate);
    // The setting is a number, so AddCheck with its bool accessors does not fit. Exactly 1 shows
    // as checked; any other value shows as unchecked and is written back as 0. EditAndSaveEcModule
    // makes the same comparison with 1 after the save.
    m_bindings.push_back({[feeCalculate](const Settings& settings) { feeCalculate->setChecked(settings.EcFeeCalculate() == 1); },
                          [feeCalculate](Settings& settings) { settings.SetEcFeeCalculate(feeCalculate->isChecked() ? 1 : 0); }});
    AddCheck(*rows, tr("Enable editable fee"), QStringLiteral("CheckBoxEditableFee"), &Settings::EnableEditableFee,
             &Settings::SetEnableEditableFee);
    AddCheck(*rows, tr("Net compensation as default"), QStringLiteral("CheckBoxNetCompensation"),
             &Settings::NetCompensationAsDefault, &Settings::SetNetCompensationAsDefault);
    AddChoice(*rows, tr("Required admin level for configure mode:"), QStringLiteral("ComboBoxAdminLevel"),
              {{tr("None"), 0}, {tr("Local admin"), 1}, {tr("System administrator"), 2}}, &Settings::AdminLevelForConfigureMode,
              &Settings::SetAdminLevelForConfigureMode);
    // Both entries are stored words and stay untranslated. LoadSettings compares the stored type
    // with the second one to decide whether the agreement page is shown.
    ComboBoxAppType = AddTextChoice(*rows, tr("Application type:"), QStringLiteral("ComboBoxAppType"),
                                    {QStringLiteral("STANDARD"), QString::fromLatin1(kSwePrivateApplication)},
                                    &Settings::ApplicationType, &Settings::SetApplicationType);
    ComboBoxSubSystem = AddTextChoice(*rows, tr("Claim - Sub system:"), QStringLiteral("ComboBoxSubSystem"),
                                      {QStringLiteral("NoSubSystem"), QStringLiteral("ARV"), QStringLiteral("Priva"),
                                       QStringLiteral("Visit")},
                                      &Settings::AppSubSystem, &Settings::SetAppSubSystem);
    // Hiding the row does not take the setting out of the bindings. The stored sub system is still
    // loaded into the hidden choice and written back on OK, so it passes through the dialog
    // unchanged.
    rows->setRowVisible(ComboBoxSubSystem, false);
    ComboBoxSubSystem->setEnabled(false);
    ComboBoxArticleDiagnosis =
        AddChoice(*rows, tr("Article diagnosis:"), QStringLiteral("ComboBoxArticleDiagnosis"),
                  {{tr("Article diagnosis not used"), 0}, {tr("Diagnosis per article"), 1}, {tr("Diagnosis per payment"), 2}},
                  &Settings::AddDiagnosisToArticle, &Settings::SetAddDiagnosisToArticle);
    // The empty label makes this row read as a continuation of the article diagnosis above, on
    // which its enabled state depends.
    ComboBoxDiagnosisRequired = AddChoice(*rows, QString(), QStringLiteral("ComboBoxDiagnosisRequired"),
                                          {{tr("Not required"), 0}, {tr("Reminder"), 1}, {tr("Mandatory"), 2}},
                                          &Settings::DiagnosisRequiredLevel, &Settings::SetDiagnosisRequiredLevel);
    AddChoice(*rows, tr("State/district codes required for payments:"), QStringLiteral("ComboBoxPatientCodes"),
              {{tr("No codes required"), 0}, {tr("State- and district codes required"), 1}}, &Settings::PatientCodesRequired,
              &Settings::SetPatientCodesRequired);
    return page;
}

QWidget* TZVEditEcModule::BuildAgreementPage()
{
    QFormLayout* rows = nullptr;
    QWidget* page = GroupPage(*PageControl, tr("Agreement"), tr("Settings"), rows);
    AddCheck(*rows, tr("Care provider mandatory"), QStringLiteral("CheckBoxContractLiable"),
             &Settings::EcContractLiableIsMandatory, &Settings::SetEcContractLiableIsMandatory);
    // Kept as a member because LoadSettings completes the caption with the application's own name
    // for its cash register unit.
    CheckBoxGroupClaimBasis = AddCheck(*rows, tr("Group claim basis print out by"), QStringLiteral("CheckBoxGroupClaimBasis"),
                                       &Settings::GroupClaimBasisPrintOutByEcUnitID,
                                       &Settings::SetGroupClaimBasisPrintOutByEcUnitID);
    AddCheck(*rows, tr("Export claim basis to default XML"), QStringLiteral("CheckBoxExportClaimBasis"),
             &Settings::ExportEcClaimBasisToDefaultXML, &Settings::SetExportEcClaimBasisToDefaultXML);
    auto* path = new QLineEdit(page);
    path->setObjectName(QStringLiteral("EditClaimBasisPath"));
    auto* pathRow = new QHBoxLayout();
    pathRow->addWidget(path);
    pathRow->addWidget(new QPushButton(QStringLiteral("..."), page));
    rows->addRow(tr("Destination file for default XML:"), pathRow);
    // Bound by hand, since the field shares its row with a button and AddText adds a field alone.
    // Trimming keeps stray spaces out of the stored file path.
    m_bindings.push_back({[path](const Settings& settings) { path->setText(settings.EcClaimBasisDefaultXMLPath()); },
                          [path](Settings& settings) { settings.SetEcClaimBasisDefaultXMLPath(path->text().trimmed()); }});
    // As with the care provider setting, SetEcContractByAddressID reads the value and the doubled
    // SetSet name writes it.
    AddChoice(*rows, tr("Set agreement by company:"), QStringLiteral("ComboBoxContractByCompany"),
              {{tr("Not active"), 0}, {tr("Active - filter cash register unit"), 1}}, &Settings::SetEcContractByAddressID,
              &Settings::SetSetEcContractByAddressID);
    // A field of the row like the status item type, so it too has no binding and is filled by
    // SetItemTypes.
    ComboBoxMainItemType = NewValueChoice(page, QStringLiteral("ComboBoxMainItemType"));
    rows->addRow(tr("Main item type(items with reimbursement info):"), ComboBoxMainItemType);
    return page;
}

// Must run before LoadRow, which can select just what the choices already contain.
void TZVEditEcModule::SetItemTypes(DataSet& itemTypes)
{
    FillValueChoice(*ComboBoxStatusItemType, itemTypes, kName, EcAdminFacade::Fields::kEcItemTypeID, ItemTypeText);
    ComboBoxMainItemType->clear();
    // The blank entry carries 0, a value LoadRow never selects because it looks for ids above 0.
    ComboBoxMainItemType->addItem(QString(), 0);
    // Goes through the rows again from the first, whatever position the status choice left the
    // data set in. A row of type 0 is offered here; one of type 1 appears in the status choice
    // alone.
    for (itemTypes.First(); !itemTypes.Eof(); itemTypes.Next()) {
        if (itemTypes.FieldByName(kType).AsInteger() == 0)
            ComboBoxMainItemType->addItem(ItemTypeText(itemTypes),
                                          itemTypes.FieldByName(EcAdminFacade::Fields::kEcItemTypeID).AsInteger());
    }
    ComboBoxMainItemType->setCurrentIndex(0);
    ComboBoxStatusItemType->setCurrentIndex(0);
}

// Called for a stored application only; a new one keeps the blank name and the empty entries left
// by SetItemTypes.
void TZVEditEcModule::LoadRow(DataSet& row)
{
    EditName->setText(row.FieldByName(kName).AsString());
    for (const auto& [field, choice] :
         {std::pair{kMainEcItemTypeID, ComboBoxMainItemType}, {kStatusEcItemTypeID, ComboBoxStatusItemType}}) {
        // An id of 0 or below means that no item type is set and leaves the empty entry selected.
        if (row.FieldByName(field).AsInteger() > 0)
            SelectValue(*choice, row.FieldByName(field).AsInteger());
    }
}

void TZVEditEcModule::LoadSettings(const IXMLEcModuleCommonSettings& settings)
{
    // The defaults go in before the bindings load, so the controls show the completed document.
    // The caller's document itself is changed, and the same one is saved after OK.
    DefaultEcModuleSettings(*settings);
    for (const Binding& binding : m_bindings)
        binding.load(*settings);
    // Uses the loaded caption in lower case: with "Cash Desk" the box reads "Group claim basis
    // print out by cash desk".
    CheckBoxGroupClaimBasis->setText(tr("Group claim basis print out by") + QLatin1Char(' ') +
                                     settings->EcUnitCaption().toLower());
    // The signals fire on changes alone: a box that was unchecked and is loaded as false emits
    // nothing. They can also fire halfway through the loading, so the states are worked out once
    // more when every control has its value.
    UpdateControlStates();
    // The tab is hidden, not removed, so its controls stay bound and StoreSettings writes the
    // agreement settings for every application type.
    PageControl->setTabVisible(PageControl->indexOf(TabAgreement),
                               settings->ApplicationType() == QLatin1String(kSwePrivateApplication));
}

// Writes into the document that was loaded, so content without a control here is kept. Disabled
// controls are stored as well: a checked "Qor unit is mandatory" is saved as true even when "Show
// Qor Unit" is off and greys it out.
void TZVEditEcModule::StoreSettings(TXMLEcModuleCommonSettings& settings) const
{
    for (const Binding& binding : m_bindings)
        binding.store(settings);
}

// The row must be in edit state. The settings text is not written here; EditAndSaveEcModule does
// that after StoreSettings.
void TZVEditEcModule::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(EditName->text());
    StoreChoice(row.FieldByName(kMainEcItemTypeID), *ComboBoxMainItemType, false);
    StoreChoice(row.FieldByName(kStatusEcItemTypeID), *ComboBoxStatusItemType, false);
}

void TZVEditEcModule::UpdateControlStates()
{
    if (ComboBoxAppType->currentText() == QLatin1String(kSwePrivateApplication))
        ComboBoxSubSystem->setEnabled(true);
    // Only the enabled state changes; the check marks stay, so switching the show box off and on
    // again brings back the earlier choice.
    CheckBoxQorUnitMandatory->setEnabled(CheckBoxShowQorUnit->isChecked());
    CheckBoxResetAndPopQorUnit->setEnabled(CheckBoxShowQorUnit->isChecked());
    CheckBoxCareLiableMandatory->setEnabled(CheckBoxShowRespCareProv->isChecked());
    // 1 (per article) and 2 (per payment) enable the level. 0 disables it, and so does an empty
    // choice, whose missing data converts to 0.
    ComboBoxDiagnosisRequired->setEnabled(ComboBoxArticleDiagnosis->currentData().toInt() >= 1);
}

namespace {

bool EditAndSaveEcModule(int& ecModuleId, const QString& ticket, const QString& serverName, bool isNew)
{
    TZVEditEcModule dialog(QApplication::activeWindow());
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
    // A new application has no id yet, so its item types are asked for with 0.
    dialog.SetItemTypes(*facade.Call(ticket, EcAdminFacade::GetEcItemTypes, isNew ? 0 : ecModuleId));
    const FacadeDataSet row = isNew ? facade.Call(ticket, EcAdminFacade::GetNewEcModule)
                                    : facade.Call(ticket, EcAdminFacade::GetEcModule, ecModuleId);
    if (isNew) {
        // Gives the dialog a blank row to fill, while a stored application must deliver a row
        // before anything is shown.
        row->Append();
    } else {
        row->First();
        if (row->IsEmpty())
            throw std::runtime_error(QObject::tr("Economy application not found!").toStdString());
        dialog.LoadRow(*row);
    }
    // Read for new and stored applications alike. This one document is shared by LoadSettings,
    // StoreSettings and the two fee checks at the end, so it has to live through the whole
    // function.
    const IXMLEcModuleCommonSettings settings = EcModuleSettingsOf(row->FieldByName(kSettings).AsString());
    dialog.LoadSettings(settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached after OK alone, so a cancelled dialog sends nothing to the server.
    row->Edit();
    dialog.StoreRow(*row);
    dialog.StoreSettings(*settings);
    // The document becomes text after StoreSettings has changed it; written earlier, the row would
    // carry the old settings.
    row->FieldByName(kSettings).SetAsString(settings->Document().ToString());
    // Ends the edit before FacadeDelta takes the changes from the row.
    row->Post();
    const int saved = CoEcAdmin::CreateRemote(serverName).Call(ticket, EcAdminFacade::SaveEcModule, FacadeDelta(*row));
    // The id that comes back matters for a new application; for a stored one ecModuleId stays as
    // the caller passed it.
    if (isNew)
        ecModuleId = saved;
    // The fee steps need a valid application id, which a new application gets from the save above,
    // so they cannot come earlier. The two tests are independent, and both steps run when both
    // settings are on. They read the document, which by now holds what the user chose.
    if (settings->EcFeeCalculate() == 1)
        SetUpCalculatedFee(ecModuleId, row->FieldByName(kEcItemTypeID).AsInteger(), serverName, ticket);
    if (settings->EnableEditableFee())
        SetUpAdjustedFee(ecModuleId, serverName, ticket);
    return true;
}

} // namespace

bool EditEcModule(int& ecModuleId, const QString& ticket, const QString& serverName, bool isNew)
{
    try {
        return EditAndSaveEcModule(ecModuleId, ticket, serverName, isNew);
    } catch (const std::exception& failure) {
        // By the time the message is shown, the stack has unwound and the dialog is already gone.
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
