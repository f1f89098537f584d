#include "SelectZip.h"

#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 35;
constexpr int kRecordNumberRole = Qt::UserRole;

QString FieldText(const DataSet& places, const char* field)
{
    return places.FieldByName(QString::fromLatin1(field)).AsString();
}

QString PlaceLine(const DataSet& places)
{
    return QStringList{FieldText(places, "ZipCode"), FieldText(places, "City"), FieldText(places, "District"),
                       FieldText(places, "State")}
        .join(u' ');
}

std::unique_ptr<DataSet> PlacesOfZipCode(const QString& zipCode)
{
    TZVFrameData& frameData = SessionFrameData();
    std::unique_ptr<DataSet> places = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetZipCodes, zipCode);
    places->First();
    return places;
}

} // namespace

// --- TfrmSelectZip ---

TfrmSelectZip::TfrmSelectZip(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmSelectZip"))
{
    setWindowTitle(tr("Select Zip"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);

    m_lstZips = new QListWidget(this);
    m_lstZips->setObjectName(QStringLiteral("lstZips"));
    m_lstZips->setSelectionMode(QAbstractItemView::SingleSelection);
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto* btnHelp = new QPushButton(tr("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    auto* btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_lstZips);
    layout->addLayout(buttons);

    connect(m_lstZips, &QListWidget::itemSelectionChanged, this, [this] { lstZipsClick(); });
    connect(m_lstZips, &QListWidget::itemDoubleClicked, m_btnOK, &QPushButton::click);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    lstZipsClick();
}

void TfrmSelectZip::FillList(DataSet& places)
{
    m_places = &places;
    m_lstZips->clear();
    for (places.First(); !places.Eof(); places.Next()) {
        auto* line = new QListWidgetItem(PlaceLine(places), m_lstZips);
        line->setData(kRecordNumberRole, places.RecNo());
    }
    m_lstZips->setCurrentRow(0);
    lstZipsClick();
}

void TfrmSelectZip::lstZipsClick()
{
    const QList<QListWidgetItem*> selected = m_lstZips->selectedItems();
    m_btnOK->setEnabled(!selected.isEmpty());
    if (selected.isEmpty() || !m_places)
        return;
    m_places->First();
    m_places->MoveBy(selected.first()->data(kRecordNumberRole).toInt() - 1);
}

// --- TZVSelectZip ---

bool TZVSelectZip::Execute()
{
    const std::unique_ptr<DataSet> places = PlacesOfZipCode(m_zipCode);
    if (!ChoosePlace(*places)) {
        ClearPlace();
        return false;
    }
    TakePlace(*places);
    return true;
}

bool TZVSelectZip::ChoosePlace(DataSet& places)
{
    if (places.IsEmpty())
        return false;
    if (places.RecordCount() == 1)
        return true;
    TfrmSelectZip dialog(m_dialogOwner);
    dialog.FillList(places);
    return dialog.exec() == QDialog::Accepted;
}

void TZVSelectZip::TakePlace(const DataSet& places)
{
    m_city = FieldText(places, "City");
    m_district = FieldText(places, "District");
    m_state = FieldText(places, "State");
    m_cityCode = FieldText(places, "CityCode");
    m_districtCode = FieldText(places, "DistrictCode");
    m_stateCode = FieldText(places, "StateCode");
}

void TZVSelectZip::ClearPlace()
{
    m_city.clear();
    m_district.clear();
    m_state.clear();
    m_cityCode.clear();
    m_districtCode.clear();
    m_stateCode.clear();
}

} // namespace qor
