#include "EDkCatalogueDialogs.h"

#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EDkAdminFacade.h"
#include "EDkCatalogueNodes.h"
#include "EDkRegisters.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ZVCheckComboBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

constexpr int kSpecialityNrLength = 4;

QLineEdit* Edit(QWidget& owner, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(&owner);
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The "Ok", "Cancel" and "Help" buttons below the fields; "Ok" runs ok.
void AddButtons(TZVStoredPosForm& form, QVBoxLayout& layout, const std::function<void()>& ok)
{
    const TDialogButtons buttons = AddOkCancelHelp(form, QStringLiteral("btnOk"));
    buttons.ok->setText(TZVStoredPosForm::tr("Ok"));
    layout.addWidget(buttons.box);
    QObject::connect(buttons.ok, &QPushButton::clicked, &form, ok);
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

TZVCheckComboBox* CheckList(QWidget& owner, const char* name)
{
    auto* list = Named(new TZVCheckComboBox(&owner), name);
    list->setPlaceholderText(TZVStoredPosForm::tr("[None]"));
    return list;
}

void Select(QComboBox& list, const QVariant& key)
{
    list.setCurrentIndex(list.findData(key));
}

} // namespace

void WriteRows(DataSet& rows, qsizetype count, const std::function<void(qsizetype index)>& write)
{
    for (qsizetype index = 0; index < count; ++index) {
        if (index == 0)
            EditOrAppend(rows);
        else
            rows.Append();
        write(index);
        rows.Post();
    }
}

void DeleteFirstRow(DataSet& rows)
{
    rows.First();
    if (rows.Eof())
        throw Exception(TZVStoredPosForm::tr("The entry is no longer stored."));
    rows.Delete();
}

QString SpecialityKey(const QString& specialityType, const QString& specialityNr)
{
    return specialityType + QLatin1Char('-') + specialityNr;
}

std::pair<QString, QString> SpecialityOfKey(const QString& key)
{
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    return {key.left(dash), key.mid(dash + 1, kSpecialityNrLength)};
}

TfrmArticleGroup::TfrmArticleGroup(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmArticleGroup"))
{
    txtCode = Edit(*this, "txtCode", 1);
    txtDescription = Edit(*this, "txtDescription", 100);
    lblDescription = new QLabel(tr("Description:"), this);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Code:"), txtCode);
    fields->addRow(lblDescription, txtDescription);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtons(*this, *layout, [this] { accept(); });
}

void TfrmArticleGroup::Prepare(const QString& caption, int codeLength, const QString& descriptionLabel)
{
    setWindowTitle(caption);
    txtCode->setMaxLength(codeLength);
    lblDescription->setText(descriptionLabel);
    lblDescription->setVisible(!descriptionLabel.isEmpty());
    txtDescription->setVisible(!descriptionLabel.isEmpty());
}

QString TfrmArticleGroup::Code() const
{
    return txtCode->text();
}

QString TfrmArticleGroup::Description() const
{
    return txtDescription->text();
}

TfrmReferralType::TfrmReferralType(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmReferralType"))
{
    setWindowTitle(tr("Referral type"));
    txtReferralID = Edit(*this, "txtReferralID", 2);
    txtDescription = Edit(*this, "txtDescription", 100);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Referral type:"), txtReferralID);
    fields->addRow(tr("Description:"), txtDescription);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtons(*this, *layout, [this] { btnOkClick(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmReferralType::LoadReferralType(const QString& ticket, const QString& server, int referralTypeId)
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(server).Call(ticket, facade::GetReferralType, referralTypeId);
    rows->First();
    const bool stored = !rows->Eof();
    txtReferralID->setText(QString::number(stored ? rows->FieldByName(fields::kReferralType).AsInteger() : 0));
    txtDescription->setText(stored ? Text(*rows, fields::kDescription) : QString());
}

void TfrmReferralType::btnOkClick()
{
    bool whole = false;
    const int number = txtReferralID->text().toInt(&whole);
    if (!whole)
        return reject();
    m_referralType = number;
    m_description = txtDescription->text();
    accept();
}

TfrmList::TfrmList(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmList"))
{
    setWindowTitle(tr("Lists"));
    txtName = Edit(*this, "txtName", 50);
    cxCheckSpecialities = CheckList(*this, "cxCheckSpecialities");
    cxCheckReferralType = CheckList(*this, "cxCheckReferralType");
    auto* fields = new QFormLayout();
    fields->addRow(tr("List name:"), txtName);
    fields->addRow(tr("Specialities:"), cxCheckSpecialities);
    fields->addRow(tr("Referral types:"), cxCheckReferralType);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtons(*this, *layout, [this] { accept(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmList::FillLists()
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(m_server);
    const FacadeDataSet specialities = remote.Call(m_ticket, facade::GetSpecialities, -1);
    for (specialities->First(); !specialities->Eof(); specialities->Next()) {
        const QString key = SpecialityKey(Text(*specialities, fields::kSpecialityType),
                                          Text(*specialities, fields::kSpecialityNr));
        cxCheckSpecialities->AddItem(key + QStringLiteral("  ") + Text(*specialities, fields::kName),
                                     int(m_specialityKeys.size()));
        m_specialityKeys.append(key);
    }
    const FacadeDataSet types = remote.Call(m_ticket, facade::GetReferralTypes);
    for (types->First(); !types->Eof(); types->Next())
        cxCheckReferralType->AddItem(QString::number(types->FieldByName(fields::kReferralType).AsInteger()) + QLatin1Char('=') +
                                         Text(*types, fields::kDescription),
                                     types->FieldByName(fields::kReferralTypeID).AsInteger());
}

void TfrmList::LoadList(const QString& ticket, const QString& server, int listId)
{
    m_ticket = ticket;
    m_server = server;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(server);
    const FacadeDataSet list = remote.Call(ticket, facade::GetList, listId);
    list->First();
    txtName->setText(list->Eof() ? QString() : Text(*list, fields::kListName));
    FillLists();
    const FacadeDataSet specialities = remote.Call(ticket, facade::GetListSpecialities, listId);
    for (specialities->First(); !specialities->Eof(); specialities->Next()) {
        const QString key = SpecialityKey(Text(*specialities, fields::kSpecialityType),
                                          Text(*specialities, fields::kSpecialityNr));
        for (int i = 0; i < m_specialityKeys.size(); ++i)
            if (m_specialityKeys.at(i) == key)
                cxCheckSpecialities->SetChecked(i, true);
    }
    const FacadeDataSet types = remote.Call(ticket, facade::GetListReferralTypes, listId);
    for (types->First(); !types->Eof(); types->Next())
        for (int i = 0; i < cxCheckReferralType->count(); ++i)
            if (cxCheckReferralType->Tag(i) == types->FieldByName(fields::kReferralTypeID).AsInteger())
                cxCheckReferralType->SetChecked(i, true);
}

QString TfrmList::ListName() const
{
    return txtName->text();
}

QStringList TfrmList::CheckedSpecialities() const
{
    QStringList keys;
    for (int i = 0; i < cxCheckSpecialities->count(); ++i)
        if (cxCheckSpecialities->IsChecked(i))
            keys.append(m_specialityKeys.at(cxCheckSpecialities->Tag(i)));
    return keys;
}

QList<int> TfrmList::CheckedReferralTypes() const
{
    QList<int> ids;
    for (int i = 0; i < cxCheckReferralType->count(); ++i)
        if (cxCheckReferralType->IsChecked(i))
            ids.append(cxCheckReferralType->Tag(i));
    return ids;
}

TfrmAgreement::TfrmAgreement(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmAgreement"))
{
    setWindowTitle(tr("Agreement"));
    txtName = Edit(*this, "txtName", 100);
    txtShortName = Edit(*this, "txtShortName", 49);
    txtAgreementNr = Edit(*this, "txtAgreementNr", 6);
    txtPaymentNr = Edit(*this, "txtPaymentNr", 20);
    txtAccountNr = Edit(*this, "txtAccountNr", 20);
    txtCreditorNr = Edit(*this, "txtCreditorNr", 14);
    txtCreditorNr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]*")), this));
    txtRespite = Edit(*this, "txtRespite", 4);
    txtRespite->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    chkVat = Named(new QCheckBox(tr("VAT_Registered"), this), "chkVat");
    chkCollectiveBillMonthly = Named(new QCheckBox(tr("Collective bill monthly"), this), "chkCollectiveBillMonthly");
    txtOrganizationNumber = Edit(*this, "txtOrganizationNumber", 0);
    cboOrganizationType = Named(new QComboBox(this), "cboOrganizationType");
    cxCheckCareliable = CheckList(*this, "cxCheckCareliable");
    cboSpec = Named(new QComboBox(this), "cboSpec");
    cboInsuranceCompany = Named(new QComboBox(this), "cboInsuranceCompany");
    cboSenderUnit = Named(new QComboBox(this), "cboSenderUnit");
    cboInvoiceType = Named(new QComboBox(this), "cboInvoiceType");
    chkShowBenefit = Named(new QCheckBox(tr("Show benefit"), this), "chkShowBenefit");
    chkShowDate = Named(new QCheckBox(tr("Show date/time"), this), "chkShowDate");
    chkStat = Named(new QCheckBox(tr("Show bill statistics"), this), "chkStat");
    chkRef = Named(new QCheckBox(tr("Show referral"), this), "chkRef");

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), txtName);
    fields->addRow(tr("Short name:"), txtShortName);
    fields->addRow(tr("Agreement nr:"), txtAgreementNr);
    fields->addRow(tr("Payment nr:"), txtPaymentNr);
    fields->addRow(tr("Account nr:"), txtAccountNr);
    fields->addRow(tr("Creditor nr:"), txtCreditorNr);
    fields->addRow(tr("Respite:"), txtRespite);
    fields->addRow(chkVat);
    fields->addRow(chkCollectiveBillMonthly);
    fields->addRow(tr("Organization number:"), txtOrganizationNumber);
    fields->addRow(tr("Organization type:"), cboOrganizationType);
    fields->addRow(tr("Users:"), cxCheckCareliable);
    fields->addRow(tr("Speciality:"), cboSpec);
    fields->addRow(tr("Reciever (insurance company):"), cboInsuranceCompany);
    fields->addRow(tr("Sender (unit):"), cboSenderUnit);
    fields->addRow(tr("Invoice type:"), cboInvoiceType);
    auto* display = new QGroupBox(tr("Display option"), this);
    auto* options = new QVBoxLayout(display);
    for (QCheckBox* option : {chkShowBenefit, chkShowDate, chkStat, chkRef})
        options->addWidget(option);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(display);
    AddButtons(*this, *layout, [this] { btnOkClick(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmAgreement::FillLists()
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(m_server);
    const FacadeDataSet users = CoAdminUser::CreateRemote(m_server).Call(m_ticket, AdminUserFacade::GetUsers);
    cxCheckCareliable->clear();
    for (users->First(); !users->Eof(); users->Next())
        cxCheckCareliable->AddItem(Text(*users, AdminUserFacade::Fields::kName),
                                   users->FieldByName(AdminUserFacade::Fields::kUserID).AsInteger());
    const FacadeDataSet specialities = remote.Call(m_ticket, facade::GetSpecialities, -1);
    for (specialities->First(); !specialities->Eof(); specialities->Next())
        cboSpec->addItem(Text(*specialities, fields::kSpecialityNr) + QStringLiteral("  ") + Text(*specialities, fields::kName),
                         SpecialityKey(Text(*specialities, fields::kSpecialityType), Text(*specialities, fields::kSpecialityNr)));
    const FacadeDataSet invoiceTypes = remote.Call(m_ticket, facade::GetInvoiceTypes);
    for (invoiceTypes->First(); !invoiceTypes->Eof(); invoiceTypes->Next())
        cboInvoiceType->addItem(Text(*invoiceTypes, fields::kInvoiceType) + QLatin1Char('=') +
                                    Text(*invoiceTypes, fields::kDescription),
                                Text(*invoiceTypes, fields::kInvoiceType));
    const FacadeDataSet organizationTypes = remote.Call(m_ticket, facade::GetOrganizationTypes);
    for (organizationTypes->First(); !organizationTypes->Eof(); organizationTypes->Next())
        cboOrganizationType->addItem(Text(*organizationTypes, fields::kOrganizationType),
                                     Text(*organizationTypes, fields::kOrganizationType));
    const FacadeDataSet insurers = remote.Call(m_ticket, facade::GetAddressesByMessageType, facade::kCollectiveBillMessageType);
    for (insurers->First(); !insurers->Eof(); insurers->Next())
        cboInsuranceCompany->addItem(Text(*insurers, fields::kName), insurers->FieldByName(fields::kAddressID).AsInteger());
    const FacadeDataSet units = remote.Call(m_ticket, facade::GetUnits);
    for (units->First(); !units->Eof(); units->Next())
        cboSenderUnit->addItem(Text(*units, fields::kName), units->FieldByName(fields::kUnitID).AsInteger());
    for (QComboBox* list : {cboSpec, cboInvoiceType, cboOrganizationType, cboInsuranceCompany, cboSenderUnit})
        list->setCurrentIndex(-1);
}

void TfrmAgreement::LoadAgreement(const QString& ticket, const QString& server, int agreementId)
{
    m_ticket = ticket;
    m_server = server;
    FillLists();
    if (agreementId > 0)
        ShowAgreement(agreementId);
}

void TfrmAgreement::ShowAgreement(int agreementId)
{
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(m_server);
    const FacadeDataSet agreement = remote.Call(m_ticket, facade::GetAgreement, agreementId);
    agreement->First();
    if (agreement->Eof())
        return;
    const std::pair<QLineEdit*, const char*> texts[] = {{txtName, "Name"},
                                                        {txtShortName, "ShortName"},
                                                        {txtAgreementNr, "AgreementNr"},
                                                        {txtAccountNr, "AccountNr"},
                                                        {txtPaymentNr, "PaymentNr"},
                                                        {txtOrganizationNumber, "OrganizationNumber"},
                                                        {txtCreditorNr, "CreditorNumber"}};
    for (const auto& [edit, field] : texts) {
        // A stored text longer than the edit takes is shown whole, never cut.
        const QString text = Text(*agreement, QLatin1String(field));
        if (edit->maxLength() < text.size())
            edit->setMaxLength(int(text.size()));
        edit->setText(text);
    }
    txtRespite->setText(QString::number(agreement->FieldByName(QStringLiteral("Respite")).AsInteger()));
    const std::pair<QCheckBox*, const char*> flags[] = {{chkVat, "Vat"},
                                                        {chkCollectiveBillMonthly, "CollectiveBillMonthly"},
                                                        {chkShowBenefit, "ShowBenefit"},
                                                        {chkShowDate, "ShowDate"},
                                                        {chkStat, "ShowBillStatistics"},
                                                        {chkRef, "ShowReferral"}};
    for (const auto& [box, field] : flags)
        box->setChecked(agreement->FieldByName(QLatin1String(field)).AsBoolean());

    const FacadeDataSet users = remote.Call(m_ticket, facade::GetAgreementUsers, agreementId);
    for (users->First(); !users->Eof(); users->Next())
        for (int i = 0; i < cxCheckCareliable->count(); ++i)
            if (cxCheckCareliable->Tag(i) == users->FieldByName(fields::kUserID).AsInteger())
                cxCheckCareliable->SetChecked(i, true);
    const FacadeDataSet speciality = remote.Call(m_ticket, facade::GetAgreementSpeciality, agreementId);
    for (speciality->First(); !speciality->Eof(); speciality->Next())
        Select(*cboSpec, SpecialityKey(Text(*speciality, fields::kSpecialityType), Text(*speciality, fields::kSpecialityNr)));
    Select(*cboInvoiceType, Text(*agreement, fields::kInvoiceType));
    Select(*cboOrganizationType, Text(*agreement, fields::kOrganizationType));
    Select(*cboInsuranceCompany, agreement->FieldByName(fields::kAddressID).AsInteger());
    Select(*cboSenderUnit, agreement->FieldByName(fields::kUnitID).AsInteger());
}

QString TfrmAgreement::Failure() const
{
    const std::pair<const QLineEdit*, const char*> required[] = {{txtName, "Name: Must be set to a valid value"},
                                                                 {txtOrganizationNumber,
                                                                  "Organization number: Must be set to a valid value"},
                                                                 {txtAgreementNr, "Agreement nr: Must be set to a valid value"},
                                                                 {txtAccountNr, "Account nr: Must be set to a valid value"},
                                                                 {txtPaymentNr, "Payment nr: Must be set to a valid value"},
                                                                 {txtCreditorNr, "Creditor nr: Must be set to a valid value"}};
    for (const auto& [edit, message] : required)
        if (edit->text().trimmed().isEmpty())
            return tr(message);
    const std::pair<const QComboBox*, const char*> chosen[] = {{cboInvoiceType, "Invoice type: Must set invoice type"},
                                                               {cboOrganizationType,
                                                                "Organization type: Must set organization type"},
                                                               {cboSpec, "Speciality: Must set speciality"},
                                                               {cboSenderUnit, "Sender unit: Must set sender unit"}};
    for (const auto& [list, message] : chosen)
        if (list->currentIndex() < 0)
            return tr(message);
    return {};
}

void TfrmAgreement::btnOkClick()
{
    if (const QString failure = Failure(); !failure.isEmpty()) {
        ShowMessageDlg(failure, MsgDlgType::mtWarning, mbOK);
        return;
    }
    m_values = {txtName->text(),
                txtShortName->text(),
                txtAgreementNr->text(),
                txtAccountNr->text(),
                txtPaymentNr->text(),
                txtCreditorNr->text(),
                txtOrganizationNumber->text(),
                cboInvoiceType->currentData().toString(),
                cboOrganizationType->currentData().toString(),
                cboSpec->currentData().toString(),
                cboInsuranceCompany->currentIndex() < 0 ? 0 : cboInsuranceCompany->currentData().toInt(),
                cboSenderUnit->currentData().toInt(),
                txtRespite->text().isEmpty() ? 0 : txtRespite->text().toInt(),
                chkVat->isChecked(),
                chkCollectiveBillMonthly->isChecked(),
                chkShowBenefit->isChecked(),
                chkShowDate->isChecked(),
                chkStat->isChecked(),
                chkRef->isChecked(),
                {}};
    for (int i = 0; i < cxCheckCareliable->count(); ++i)
        if (cxCheckCareliable->IsChecked(i))
            m_values.users.append(cxCheckCareliable->Tag(i));
    accept();
}

} // namespace qor
