/*
 * Lets the user pick the company and the relative that pay for a patient by default, and writes
 * each choice straight to the patient's default payer row through the facade. The session holds
 * the current company and relative: a pick changes the session first, and only a new positive id
 * is then stored and shown in the labels. The surrounding view is told through optional callbacks.
 * Nothing here watches the session, so the Show methods and EnablePresetButtons have to be called
 * again when its patient changes.
 */
#include "EcOtherPayingParty.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "ThisEcSession.h"
#include "ZVAddressFormList.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

} // namespace

TFormSelectRelative::TFormSelectRelative(const QStringList& names, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectRelative")), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Relative"));
    m_list->setObjectName(QStringLiteral("ListBoxRelatives"));
    m_list->addItems(names);
    // Preselecting the first name lets OK be pressed at once. An empty list has no current row,
    // and ChosenRow then gives -1.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select relative:"), this));
    layout->addWidget(m_list, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TFormSelectRelative::ChosenRow() const
{
    // Rows follow the order of the names passed in, which SelectPresetRelative relies on to find
    // the record again.
    return m_list->currentRow();
}

// The session is kept by reference and must outlive this group box.
TEcOtherPayingParty::TEcOtherPayingParty(TThisEcSession& session, QWidget* parent)
    : QGroupBox(tr("Other paying party"), parent), m_session(session),
      m_companyName(Named(new QLabel(this), QStringLiteral("LabelPresetCompany"))),
      m_companyAddress1(Named(new QLabel(this), QStringLiteral("LabelPresetCompanyAddress1"))),
      m_companyAddress2(Named(new QLabel(this), QStringLiteral("LabelPresetCompanyAddress2")))
{
    setObjectName(QStringLiteral("GroupBoxOtherPayingParty"));
    m_companyName->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline"));
    m_companyName->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so mouse events on the name are caught in eventFilter.
    m_companyName->installEventFilter(this);
    // The order matters: ShowPresetRelative fills these labels by index.
    for (const char* name :
         {"LabelRelativeName", "LabelRelativeAddress", "LabelRelativeZipCode", "LabelRelativeCity", "LabelRelativePhone"})
        m_relativeLabels << Named(new QLabel(this), QString::fromLatin1(name));
    const auto button = [this](const QString& text, const char* name) {
        return Named(new QPushButton(text, this), QString::fromLatin1(name));
    };
    QPushButton* selectCompany = button(tr("Select company"), "ButtonSelectPresetCompany");
    QPushButton* clearCompany = button(tr("Clear"), "ButtonClearPresetCompany");
    QPushButton* selectRelative = button(tr("Select relative"), "ButtonSelectPresetRelative");
    QPushButton* clearRelative = button(tr("Clear"), "ButtonClearPresetRelative");
    m_buttons = {selectCompany, clearCompany, selectRelative, clearRelative};

    // The company above the relative, each with its buttons below it, so that the group is no
    // wider than two buttons side by side.
    auto* layout = new QGridLayout(this);
    int row = 0;
    // The row counter is captured by reference and runs on across both calls. The company takes
    // rows 0 to 4 (caption, three labels, buttons), the relative rows 5 to 11, which leaves row 12
    // for the stretch below.
    const auto addPayer = [this, layout, &row](const QString& caption, const QList<QLabel*>& labels, QPushButton* choose,
                                               QPushButton* clear) {
        layout->addWidget(new QLabel(caption, this), row++, 0, 1, 3);
        for (QLabel* label : labels)
            layout->addWidget(label, row++, 0, 1, 3);
        layout->addWidget(choose, row, 0);
        layout->addWidget(clear, row++, 1);
    };
    addPayer(tr("Company/Organisation:"), {m_companyName, m_companyAddress1, m_companyAddress2}, selectCompany, clearCompany);
    addPayer(tr("Relative:"), m_relativeLabels, selectRelative, clearRelative);
    // The empty third column and the row after the last one take up the spare space, so the
    // buttons and labels stay together at the top left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(row, 1);

    // A default that can be replaced from outside, since the member is public. It must stay
    // callable, as calling an empty std::function throws.
    ChooseAddress = [this]() -> std::optional<int> {
        TZVAddressFormList addresses(window());
        if (addresses.exec() != QDialog::Accepted)
            return std::nullopt;
        return addresses.SelectedAddressID();
    };
    connect(selectCompany, &QPushButton::clicked, this, &TEcOtherPayingParty::ChoosePresetCompany);
    connect(clearCompany, &QPushButton::clicked, this, [this] { ClearDefaultPayer(pyCompany); });
    connect(selectRelative, &QPushButton::clicked, this, &TEcOtherPayingParty::ChoosePresetRelative);
    connect(clearRelative, &QPushButton::clicked, this, [this] { ClearDefaultPayer(pyRelative); });
    EnablePresetButtons();
}

bool TEcOtherPayingParty::ChooseFromAddressList(bool preset)
{
    const std::optional<int> addressId = ChooseAddress();
    if (!addressId)
        return false;
    m_session.SetCompany(*addressId, preset);
    return true;
}

void TEcOtherPayingParty::ChoosePresetCompany()
{
    // The id is compared before and after, so Cancel and choosing the same company again both end
    // here without a store: with 12 before and 12 after, nothing is written.
    const int before = m_session.Company.AddressID;
    ChooseFromAddressList(true);
    const int chosen = m_session.Company.AddressID;
    if (chosen <= 0 || chosen == before)
        return;
    // The 0 leaves the stored relative untouched.
    StoreDefaultPayer(chosen, 0);
    if (OnCompanyChanged)
        OnCompanyChanged();
    ShowPresetCompany();
}

void TEcOtherPayingParty::ChoosePresetRelative()
{
    const int before = m_session.Relative.RelativeID;
    // The returned name is of no use here, because it also comes back when nothing new was chosen;
    // the relative's id tells the difference.
    SelectPresetRelative();
    const int chosen = m_session.Relative.RelativeID;
    if (chosen <= 0 || chosen == before)
        return;
    StoreDefaultPayer(0, chosen);
    ShowPresetRelative();
}

QString TEcOtherPayingParty::SelectPresetRelative()
{
    const FacadeDataSet relatives = FacadeProxy::Call(m_session.Facade(), GetPatientRelatives, m_session.Patient.PatientID);
    // Without relatives the session keeps the one it has, and its name is returned as on Cancel.
    if (relatives->IsEmpty()) {
        Dialogs().ShowMessage(
            {tr("Select relative"), tr("No relative found for current patient."), MsgDlgType::mtInformation, mbOK});
        return m_session.Relative.Name;
    }
    relatives->First();
    // A single relative is taken without asking.
    if (relatives->RecordCount() > 1) {
        QStringList names;
        for (; !relatives->Eof(); relatives->Next())
            names << relatives->FieldByName(kName).AsString();
        TFormSelectRelative dialog(names, window());
        if (dialog.exec() != QDialog::Accepted || dialog.ChosenRow() < 0)
            return m_session.Relative.Name;
        // Reading the names has left the data set at its end, so it goes back to the first record
        // and moves on by the chosen row; row 2 lands on the third record.
        relatives->First();
        relatives->MoveBy(dialog.ChosenRow());
    }
    m_session.SetRelative(relatives->FieldByName(kRelativeID).AsInteger());
    return m_session.Relative.Name;
}

void TEcOtherPayingParty::StoreDefaultPayer(int addressId, int relativeId)
{
    const FacadeSession facade = m_session.Facade();
    FacadeDataSet payer = FacadeProxy::Call(facade, GetPatientDefaultPayer, m_session.Patient.PatientID);
    // A patient without a stored payer gets a new row, which needs the patient id set; an existing
    // row is edited, so the payer not being changed keeps its value.
    if (payer->IsEmpty()) {
        payer = FacadeProxy::Call(facade, NewPatientDefaultPayer);
        payer->First();
        payer->Edit();
        payer->FieldByName(kPatientID).SetAsInteger(m_session.Patient.PatientID);
    } else {
        payer->First();
        payer->Edit();
    }
    if (addressId > 0)
        payer->FieldByName(kAddressID).SetAsInteger(addressId);
    if (relativeId > 0)
        payer->FieldByName(kRelativeID).SetAsInteger(relativeId);
    payer->Post();
    if (!payer->IsEmpty())
        FacadeProxy::Call(facade, SavePatientDefaultPayer, *payer);
}

void TEcOtherPayingParty::ClearDefaultPayer(TPayer payer)
{
    const FacadeSession facade = m_session.Facade();
    const FacadeDataSet stored = FacadeProxy::Call(facade, GetPatientDefaultPayer, m_session.Patient.PatientID);
    // Without a stored row there is nothing to clear, and the session and labels stay as they are.
    if (stored->IsEmpty())
        return;
    stored->First();
    stored->Edit();
    if (payer == pyCompany) {
        stored->FieldByName(kAddressID).Clear();
        stored->Post();
        // Only a preset company is taken out of the session as well. A company chosen for the
        // session without being the preset stays there.
        if (m_session.Company.IsPreset && m_session.Company.AddressID > 0 && OnClearSessionCompany)
            OnClearSessionCompany();
        for (QLabel* label : {m_companyName, m_companyAddress1, m_companyAddress2})
            label->clear();
    } else {
        stored->FieldByName(kRelativeID).Clear();
        stored->Post();
        // The session is cleared first because ShowPresetRelative reads its texts from it.
        m_session.ClearRelative();
        ShowPresetRelative();
    }
    // Both branches have posted their change by now, so one save serves either payer.
    FacadeProxy::Call(facade, SavePatientDefaultPayer, *stored);
}

void TEcOtherPayingParty::ShowPresetCompany()
{
    // A session company that is not the patient's preset leaves these labels blank.
    const bool preset = m_session.Company.IsPreset && m_session.Company.AddressID > 0;
    const TCompanyRecord& company = m_session.Company;
    const QStringList texts = preset ? QStringList{company.Name, company.Address1, company.Address2}
                                     : QStringList{QString(), QString(), QString()};
    const QList<QLabel*> labels = {m_companyName, m_companyAddress1, m_companyAddress2};
    for (int i = 0; i < labels.size(); ++i) {
        labels.at(i)->setText(texts.at(i));
        // The labels are made visible only when there is something to show; blank ones keep the
        // visibility they had.
        if (preset)
            labels.at(i)->show();
    }
}

void TEcOtherPayingParty::ShowPresetRelative()
{
    const TRelativeRecord& relative = m_session.Relative;
    // Same order as the labels created in the constructor.
    const QStringList texts = {relative.Name, relative.Address1, relative.ZipCode, relative.City, relative.PhoneNumber};
    for (int i = 0; i < m_relativeLabels.size(); ++i) {
        m_relativeLabels.at(i)->setText(texts.at(i));
        m_relativeLabels.at(i)->show();
    }
}

bool TEcOtherPayingParty::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_companyName && event->type() == QEvent::MouseButtonRelease && OnPresetCompanyClicked)
        OnPresetCompanyClicked();
    // The event is passed on even after the callback has run, so the label still handles it as
    // usual.
    return QGroupBox::eventFilter(watched, event);
}

void TEcOtherPayingParty::EnablePresetButtons()
{
    // Choosing and clearing both work on the patient's stored row, so without a patient id they
    // would have no row to work on.
    for (QPushButton* button : m_buttons)
        button->setEnabled(m_session.Patient.PatientID > 0);
}

} // namespace qor
