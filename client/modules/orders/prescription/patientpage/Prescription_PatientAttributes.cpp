/*
 * Shows a patient's prescription settings and writes them back as one row. The first activation
 * loads the row into the controls; from then on each change passes through MarkChanged, which
 * raises the modified flag that SavePage requires. SavePage reads the row again, fills in every
 * field and then tells two modules. The chosen pharmacy lives in m_pharmacyId and its labels are
 * only derived from it, while m_loading keeps the filling of the controls from counting as an
 * edit.
 */
#include "Prescription_PatientAttributes.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "LanguageCodes.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"
#include "Prescription_Data.h"
#include "ZVAddressFormList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

constexpr int kHelpContext = 1018;
constexpr int kLabelLanguageImage = 9;
constexpr int kVisibleLanguages = 16;

// Shared by paint and sizeHint, so that the width asked for always covers the place of the mark.
constexpr int kLabelMarkLeft = 100;

// A language item: its text 2 pixels from the left and 1 from the top, and the mark of a label
// language 100 pixels from the item's left edge.
class TLanguageItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole item itself: background, text, then the mark on top. The painter's font and
    // pen are restored before the focus frame is drawn.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->fillRect(option.rect, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        const QIcon mark = index.data(Qt::DecorationRole).value<QIcon>();
        if (!mark.isNull())
            mark.paint(painter, QRect(option.rect.left() + kLabelMarkLeft, option.rect.top(), 16, 16));
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Assigning through the base class copies the item's rectangle, state and palette into
            // the focus option. The frame is drawn by the style of option.widget, which must be
            // set whenever the item has focus.
            focus.QStyleOption::operator=(option);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed at the 16 pixels of the mark, and the width grows by its offset: a
        // text item 80 pixels wide asks for 180 by 16.
        return {QStyledItemDelegate::sizeHint(option, index).width() + kLabelMarkLeft, 16};
    }
};

// The length limit holds for text set by code as well as for typing, since QLineEdit cuts both.
QLineEdit* TextEdit(QWidget* parent, const QString& name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMaxLength(TfrmPrescriptionPatientAttributes::kTextLength);
    return edit;
}

} // namespace

// Builds the controls, lays them out and only then connects them, so nothing done during
// construction marks the page as changed.
TfrmPrescriptionPatientAttributes::TfrmPrescriptionPatientAttributes(QWidget* owner, TZVBusDispatcher& bus)
    : TZVPatientPropertyFrame(owner, bus), m_apoDos(Named(new QCheckBox(tr("ApoDos"), this), QStringLiteral("chkApoDos"))),
      m_deliveryLocation(TextEdit(this, QStringLiteral("edDeliveryLocation"))),
      m_information(TextEdit(this, QStringLiteral("edInformation"))),
      m_language(Named(new QComboBox(this), QStringLiteral("cbLanguage"))),
      m_pharmacyName(Named(new QLabel(this), QStringLiteral("lblPharmacyName"))),
      m_pharmacyAddress(Named(new QLabel(this), QStringLiteral("lblPharmacyAddress"))),
      m_pharmacyCity(Named(new QLabel(this), QStringLiteral("lblPharmacyCity")))
{
    SetPageCount(1);
    SetHelpContext(this, kHelpContext);
    // The list drops down below the box, so that it shows its number of items.
    m_language->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    m_language->setMaxVisibleItems(kVisibleLanguages);
    m_language->setItemDelegate(new TLanguageItemDelegate(m_language));
    auto* form = new QFormLayout;
    form->addRow(m_apoDos);
    form->addRow(tr("Delivery location:"), m_deliveryLocation);
    form->addRow(tr("Information:"), m_information);
    form->addRow(tr("Language of label:"), m_language);
    auto* pharmacy = Named(new QGroupBox(tr("Local pharmacy"), this), QStringLiteral("grpPharmacy"));
    auto* pharmacyLayout = new QVBoxLayout(pharmacy);
    for (QLabel* label : PharmacyLabels())
        pharmacyLayout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    auto* btnAddress = Named(new QPushButton(tr("Address..."), pharmacy), QStringLiteral("btnAddress"));
    auto* btnClear = Named(new QPushButton(tr("Clear"), pharmacy), QStringLiteral("btnClear"));
    buttons->addWidget(btnAddress);
    buttons->addWidget(btnClear);
    buttons->addStretch();
    pharmacyLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pharmacy);
    layout->addStretch();

    // textEdited fires for typing alone, but toggled and currentIndexChanged also fire when code
    // sets the value. Load therefore has to raise m_loading around its own assignments.
    connect(m_apoDos, &QCheckBox::toggled, this, &TfrmPrescriptionPatientAttributes::MarkChanged);
    connect(m_deliveryLocation, &QLineEdit::textEdited, this, &TfrmPrescriptionPatientAttributes::MarkChanged);
    connect(m_information, &QLineEdit::textEdited, this, &TfrmPrescriptionPatientAttributes::MarkChanged);
    connect(m_language, &QComboBox::currentIndexChanged, this, &TfrmPrescriptionPatientAttributes::MarkChanged);
    connect(btnAddress, &QPushButton::clicked, this, [this] { ReportingFailures([this] { PickPharmacy(); }); });
    // Address 0 stands for no pharmacy.
    connect(btnClear, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ChoosePharmacy(0); }); });
}

TfrmPrescriptionPatientAttributes::~TfrmPrescriptionPatientAttributes() = default;

FacadeSession TfrmPrescriptionPatientAttributes::Session() const
{
    return PrescriptionSession(Party());
}

QString TfrmPrescriptionPatientAttributes::GetPageCaption(int pageIndex) const
{
    return pageIndex == 0 ? tr("Prescription (SV)") : QString();
}

// Reads from the server only while the page is not yet loaded, so coming back to it does not
// overwrite unsaved edits here.
void TfrmPrescriptionPatientAttributes::ActivatePage()
{
    if (!Loaded())
        Load();
    TZVPatientPropertyFrame::ActivatePage();
}

// Drops unsaved edits: the controls take the stored values again and the modified flag is lowered
// last.
void TfrmPrescriptionPatientAttributes::RefreshPage()
{
    TZVPatientPropertyFrame::RefreshPage();
    Load();
    SetModified(false);
}

// The empty item at index 0 means no language, and the names start at index 1. Load and
// LanguageCode both rely on this.
void TfrmPrescriptionPatientAttributes::FillLanguages()
{
    m_language->clear();
    m_language->addItem(QString());
    QStringList names;
    CoLanguageCodes::Create()->AddNamesTo(names);
    const QIcon mark = ImageModule2().Common_Images16().Icons().value(kLabelLanguageImage);
    for (const QString& name : names)
        m_language->addItem(IsLabelLanguage(name) ? mark : QIcon(), name);
    m_language->setCurrentIndex(0);
}

void TfrmPrescriptionPatientAttributes::Load()
{
    // The rollback lowers the flag on every way out, also when a call throws; left raised, it
    // would make MarkChanged ignore all later edits.
    const QScopedValueRollback idle(m_loading, true);
    FillLanguages();
    const std::unique_ptr<DataSet> settings = FacadeProxy::Call(Session(), PrescSVFacade::GetPatientSettings, PatientID());
    // Anything but exactly one row shows as empty settings.
    const bool one = settings->RecordCount() == 1;
    if (one)
        settings->First();
    m_apoDos->setChecked(one && settings->FieldByName(kApoDos).AsBoolean());
    m_deliveryLocation->setText(one ? settings->FieldByName(kDeliveryLocation).AsString() : QString());
    m_information->setText(one ? settings->FieldByName(kInformation).AsString() : QString());
    m_pharmacyId = one ? settings->FieldByName(kPharmacyID).AsInteger() : 0;
    const QString code = one ? settings->FieldByName(kLanguage).AsString() : QString();
    // The code is turned into a name and the name into an index; a name not in the list gives -1,
    // which qMax lifts to the empty item. Trimming only tests for a blank code: the lookup gets
    // the code as stored, so " SV " does not find what "SV" finds.
    if (!code.trimmed().isEmpty())
        m_language->setCurrentIndex(qMax(0, m_language->findText(CoLanguageCodes::Create()->FindName(code))));
    ShowPharmacy();
}

void TfrmPrescriptionPatientAttributes::ShowPharmacy()
{
    // Cleared first, so that the early return for no pharmacy leaves no old address standing.
    for (QLabel* label : PharmacyLabels())
        label->clear();
    if (m_pharmacyId <= 0)
        return;
    // This dialog is never shown; it only serves to look up the address fields.
    TZVAddressFormList lookup(this);
    const auto field = [&](const char* name) { return lookup.GetAddressField(m_pharmacyId, QString::fromLatin1(name)); };
    m_pharmacyName->setText(field("Name"));
    m_pharmacyAddress->setText(field("Address1") + u' ' + field("Address2"));
    m_pharmacyCity->setText(field("ZipCode") + u' ' + field("City"));
}

void TfrmPrescriptionPatientAttributes::PickPharmacy()
{
    TZVAddressFormList dialog(this);
    // Cancelling keeps the present pharmacy and does not mark the page.
    if (dialog.exec() == QDialog::Accepted)
        ChoosePharmacy(dialog.SelectedAddressID());
}

void TfrmPrescriptionPatientAttributes::ChoosePharmacy(int addressId)
{
    // Negative ids become 0, so there is a single value for no pharmacy.
    m_pharmacyId = qMax(0, addressId);
    ShowPharmacy();
    MarkChanged();
}

void TfrmPrescriptionPatientAttributes::MarkChanged()
{
    if (m_loading)
        return;
    // The flag is raised before the notification, so a listener that asks Modified gets true.
    SetModified(true);
    NotifyModified();
}

QString TfrmPrescriptionPatientAttributes::LanguageCode() const
{
    // Index 0 is the empty item and -1 no item; both give an empty code. A stored code that Load
    // could not match is shown as index 0 too, so the next save replaces it with an empty one.
    return m_language->currentIndex() <= 0 ? QString() : CoLanguageCodes::Create()->GetValue(m_language->currentText());
}

void TfrmPrescriptionPatientAttributes::SavePage()
{
    if (!Modified())
        return;
    const FacadeSession session = Session();
    // The row is read again instead of kept from Load, so the choice between Edit and Append
    // follows what the server holds now.
    std::unique_ptr<DataSet> settings = FacadeProxy::Call(session, PrescSVFacade::GetPatientSettings, PatientID());
    if (settings->RecordCount() == 1) {
        settings->First();
        settings->Edit();
    } else {
        settings->Append();
    }
    settings->FieldByName(kPatientID).SetAsInteger(PatientID());
    settings->FieldByName(kApoDos).SetAsBoolean(m_apoDos->isChecked());
    settings->FieldByName(kDeliveryLocation).SetAsString(m_deliveryLocation->text());
    settings->FieldByName(kInformation).SetAsString(m_information->text());
    // No pharmacy is stored as null, not as 0.
    if (m_pharmacyId > 0)
        settings->FieldByName(kPharmacyID).SetAsInteger(m_pharmacyId);
    else
        settings->FieldByName(kPharmacyID).Clear();
    settings->FieldByName(kLanguage).SetAsString(LanguageCode());
    settings->Post();
    // The row goes whole, also when the edits gave it back its stored values; the server keeps
    // no row for settings left empty.
    settings->MarkModified();
    FacadeProxy::Call(session, PrescSVFacade::SavePatientSettings, *settings);
    // Reached only when the server call returned; if it throws, the page stays modified and no
    // module is told of a save.
    SetModified(false);
    PostModuleMessage(TZVPrescriptionData::kPatientSettingsSaved);
    PostModuleMessageAs(TModuleID::miAidProvisions, TZVPrescriptionData::kPatientSettingsSaved);
}

} // namespace qor
