#include "SelectUnitAndUser.h"

#include "DataSet.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpTopics.h"
#include "PatTypes.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

const QSize kClientSize(360, 264);
const QString kUnitID = QStringLiteral("UnitID");
const QString kUserID = QStringLiteral("UserID");
const QString kName = QStringLiteral("Name");

QPushButton* AddButton(QBoxLayout& layout, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    layout.addWidget(button);
    return button;
}

// The rows in the combo box, showing Name and carrying the id field; after the entries it has.
void AddRows(QComboBox& combo, DataSet& rows, const QString& idField)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        combo.addItem(rows.FieldByName(kName).AsString(), rows.FieldByName(idField).AsInteger());
}

} // namespace

TSelectUnitAndUser::TSelectUnitAndUser(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("SelectUnitAndUser")), m_comboBoxUnit(new QComboBox), m_comboBoxUser(new QComboBox),
      m_gbUser(new QGroupBox(QStringLiteral("U&ser"))), m_labelTitle(new QLabel)
{
    setWindowTitle(QStringLiteral("Familydoctor"));
    resize(kClientSize);
    SetHelpContext(LookupHelpTopic(QStringLiteral("TSelectUnitAndUser")));

    auto* bgUnit = new QGroupBox(QStringLiteral("&Unit"));
    bgUnit->setObjectName(QStringLiteral("bgUnit"));
    m_comboBoxUnit->setObjectName(QStringLiteral("ComboBoxUnit"));
    auto* unitLayout = new QFormLayout(bgUnit);
    unitLayout->addRow(m_comboBoxUnit);
    auto* address = new QVBoxLayout;
    const char* addressNames[] = {"lblAddress1", "lblAddress2", "lblZipCode", "lblCity"};
    for (int index = 0; index < 4; ++index) {
        m_addressLabels[index] = new QLabel;
        m_addressLabels[index]->setObjectName(QLatin1String(addressNames[index]));
        address->addWidget(m_addressLabels[index]);
    }
    auto* lblAddress = new QLabel(QStringLiteral("Address:"));
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    unitLayout->addRow(lblAddress, address);

    m_gbUser->setObjectName(QStringLiteral("gbUser"));
    m_comboBoxUser->setObjectName(QStringLiteral("ComboBoxUser"));
    m_labelTitle->setObjectName(QStringLiteral("LabelTitle"));
    auto* userLayout = new QFormLayout(m_gbUser);
    userLayout->addRow(m_comboBoxUser);
    auto* lblTitle = new QLabel(QStringLiteral("Title:"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    userLayout->addRow(lblTitle, m_labelTitle);

    auto* buttons = new QHBoxLayout;
    m_btnOK = AddButton(*buttons, QStringLiteral("btnOK"), QStringLiteral("OK"));
    m_btnOK->setDefault(true);
    QPushButton* cancel = AddButton(*buttons, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    QPushButton* erase = AddButton(*buttons, QStringLiteral("btnErase"), QStringLiteral("&Delete"));
    buttons->addStretch(1);
    QPushButton* help = AddButton(*buttons, QStringLiteral("btnHelp"), QStringLiteral("Help"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bgUnit);
    layout->addWidget(m_gbUser);
    layout->addLayout(buttons);

    connect(m_btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(erase, &QPushButton::clicked, this, [this] { done(kEraseResult); });
    connect(help, &QPushButton::clicked, this, &TSelectUnitAndUser::ShowHelp);
    connect(m_comboBoxUnit, &QComboBox::activated, this, &TSelectUnitAndUser::UnitSelected);
    connect(m_comboBoxUser, &QComboBox::currentIndexChanged, this, &TSelectUnitAndUser::UserSelected);
}

TSelectUnitAndUser::~TSelectUnitAndUser() = default;

void TSelectUnitAndUser::Prepare()
{
    EnableControlTree(m_gbUser, false);
    m_datasetUnitList = FacadeProxy::Call(m_session, EditPatientFacade::GetUnits);
    m_datasetUnitList->SetSort(kName);
    {
        const QSignalBlocker quiet(m_comboBoxUnit);
        m_comboBoxUnit->clear();
        AddRows(*m_comboBoxUnit, *m_datasetUnitList, kUnitID);
        m_comboBoxUnit->setCurrentIndex(m_unitId == -1 ? -1 : m_comboBoxUnit->findData(m_unitId));
    }
    if (m_comboBoxUnit->currentIndex() >= 0)
        UnitSelected();
    else
        ShowUnitAddress(false);
    m_comboBoxUnit->setFocus();
}

int TSelectUnitAndUser::exec()
{
    Prepare();
    return TZVStoredPosForm::exec();
}

void TSelectUnitAndUser::UnitSelected()
{
    if (m_comboBoxUnit->currentIndex() < 0)
        return;
    m_unitId = m_comboBoxUnit->currentData().toInt();
    const bool found = m_datasetUnitList->Locate(kUnitID, m_unitId);
    ShowUnitAddress(found);
    if (found)
        FillUsers();
    EnableControlTree(m_gbUser, m_comboBoxUser->count() > 0);
    UserSelected();
}

void TSelectUnitAndUser::FillUsers()
{
    m_datasetUserList = FacadeProxy::Call(m_session, EditPatientFacade::GetUnitUsers, m_unitId);
    m_datasetUserList->SetSort(kName);
    m_datasetUserList->SetFilter([](const Record& user) { return user[QStringLiteral("Active")].AsBoolean(); });
    m_datasetUserList->SetFiltered(true);
    const QSignalBlocker quiet(m_comboBoxUser);
    m_comboBoxUser->clear();
    m_comboBoxUser->addItem(QStringLiteral("(No user)"), kNoUserEntryID);
    AddRows(*m_comboBoxUser, *m_datasetUserList, kUserID);
    const int user = m_userId == -1 ? -1 : m_comboBoxUser->findData(m_userId);
    m_comboBoxUser->setCurrentIndex(std::max(user, 0));
}

void TSelectUnitAndUser::UserSelected()
{
    m_labelTitle->clear();
    const QVariant entry = m_comboBoxUser->currentData();
    if (!entry.isValid())
        return;
    if (entry.toInt() == kNoUserEntryID) {
        m_userId = -1;
        return;
    }
    m_userId = entry.toInt();
    const std::unique_ptr<DataSet> user = FacadeProxy::Call(m_session, EditPatientFacade::GetUser, m_userId);
    if (!user->IsEmpty())
        m_labelTitle->setText(user->FieldByName(QStringLiteral("Title")).AsString());
}

void TSelectUnitAndUser::ShowUnitAddress(bool bound)
{
    TZVFrameData* frameData = FrameData();
    const TZVUnit unit = bound && frameData ? frameData->GetUnit(m_unitId) : TZVUnit{};
    const QString lines[] = {unit.address1, unit.address2, unit.zipCode, unit.city};
    for (int index = 0; index < 4; ++index)
        m_addressLabels[index]->setText(lines[index]);
}

} // namespace qor
