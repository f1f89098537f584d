/*
 * Edits a cash register's name, profile, code values and number series, and saves them through the
 * economy facade. EditCashRegister fetches or appends the row, lets the dialog load it, and after
 * OK stores the controls back and sends the change. Inside the dialog m_lastNumbers holds one last
 * number per series, while the three document kinds just choose a series; the number edits are
 * views on that array. Several kinds on one series therefore have to be kept in step while the
 * user types.
 */
#include "EditCashRegister.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeValues.h"
#include "ValueChoices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// The last numbers lie in numbered columns: series 2 is found under kLastNumber with "2" appended.
QString SeriesField(int series)
{
    return kLastNumber + QString::number(series);
}

} // namespace

TFormEditCashReg::TFormEditCashReg(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditCashReg"))
{
    setWindowTitle(tr("Edit cash register"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    ComboBoxprofile = NewValueChoice(this, QStringLiteral("ComboBoxprofile"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Profile:"), ComboBoxprofile);

    auto* seriesBox = new QGroupBox(tr("Number series"), this);
    auto* grid = new QGridLayout(seriesBox);
    // These four arrays run in parallel, one entry per document kind: receipts, invoices, invoice
    // bases. The last two hold the addresses of the members, so the loop can both build the
    // controls and assign them.
    const QString labels[] = {tr("Cash:"), tr("Invoice:"), tr("Invoice basis:")};
    const QString names[] = {QStringLiteral("ComboBoxCash"), QStringLiteral("ComboBoxInvoice"),
                             QStringLiteral("ComboBoxInvoiceBasis")};
    QComboBox** choices[] = {&ComboBoxCash, &ComboBoxInvoice, &ComboBoxInvoiceBasis};
    QLineEdit** numbers[] = {&cxDBMaskEditSerie1, &cxDBMaskEditSerie2, &cxDBMaskEditSerie3};
    for (int kind = 0; kind < 3; ++kind) {
        QComboBox* choice = NewValueChoice(seriesBox, names[kind]);
        for (int series = EcAdminFacade::kFirstNumberSeries; series <= EcAdminFacade::kLastNumberSeries; ++series)
            choice->addItem(tr("Number series %1").arg(series), series);
        auto* number = new QLineEdit(seriesBox);
        number->setObjectName(QStringLiteral("cxDBMaskEditSerie%1").arg(kind + 1));
        // The validator lets digits through and nothing else, so a sign or a letter cannot be
        // typed.
        number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d+")), number));
        number->installEventFilter(this);
        grid->addWidget(new QLabel(labels[kind], seriesBox), kind, 0);
        grid->addWidget(choice, kind, 1);
        grid->addWidget(number, kind, 2);
        *choices[kind] = choice;
        *numbers[kind] = number;
    }
    // The connections are made after the loop because Series() copies the member pointers, which
    // must be set by then, and because filling a choice changes its current index before its
    // number edit exists.
    for (const SeriesControls& controls : Series()) {
        connect(controls.choice, &QComboBox::currentIndexChanged, this, [this, controls] { ShowSeriesNumber(controls); });
        // textEdited is emitted for the user's typing but not for setText, so numbers written by
        // the code do not come back into NumberEdited.
        connect(controls.number, &QLineEdit::textEdited, this,
                [this, controls](const QString& text) { NumberEdited(controls, text); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(seriesBox);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    ButtonOK = buttons.ok;
    layout->addWidget(buttons.box);
    // accept is virtual, so the click reaches the override below with its check of the mandatory
    // code values.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Ties each choice to its number edit and to the row field that stores the chosen series. The list
// is built anew on each call and is cheap to copy; field merely refers to a constant.
std::array<TFormEditCashReg::SeriesControls, 3> TFormEditCashReg::Series() const
{
    return {{{ComboBoxCash, cxDBMaskEditSerie1, kReceiptSerie},
             {ComboBoxInvoice, cxDBMaskEditSerie2, kInvoiceSerie},
             {ComboBoxInvoiceBasis, cxDBMaskEditSerie3, kInvoiceBasisSerie}}};
}

void TFormEditCashReg::ShowSeriesNumber(const SeriesControls& controls)
{
    // Without a current entry the data converts to 0, which the range check turns away. Series
    // count from 1 and the array from 0, hence the - 1; the array has three places, so a series
    // above 3 would make at() throw.
    const int series = controls.choice->currentData().toInt();
    if (series >= EcAdminFacade::kFirstNumberSeries && series <= EcAdminFacade::kLastNumberSeries)
        controls.number->setText(QString::number(m_lastNumbers.at(series - 1)));
}

void TFormEditCashReg::NumberEdited(const SeriesControls& controls, const QString& text)
{
    const int series = controls.choice->currentData().toInt();
    if (series < EcAdminFacade::kFirstNumberSeries || series > EcAdminFacade::kLastNumberSeries)
        return;
    // With receipts and invoices both on series 2, typing 150 for receipts sets m_lastNumbers[1]
    // to 150 and the loop writes 150 into the invoice edit, while an invoice basis on series 3
    // keeps its number. A cleared edit counts as 0.
    m_lastNumbers.at(series - 1) = text.toInt();
    for (const SeriesControls& other : Series()) {
        if (other.number != controls.number && other.choice->currentData().toInt() == series)
            other.number->setText(text);
    }
}

bool TFormEditCashReg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a number edit does not close the dialog.
    if (event->type() == QEvent::FocusIn)
        ButtonOK->setDefault(false);
    else if (event->type() == QEvent::FocusOut)
        ButtonOK->setDefault(true);
    // The event goes on to the base class, so the focus change itself is not swallowed here.
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TFormEditCashReg::SetProfiles(DataSet& profiles)
{
    FillValueChoice(*ComboBoxprofile, profiles, kName, kEcModuleProfileID);
}

void TFormEditCashReg::LoadRow(DataSet& row)
{
    EditName->setText(row.FieldByName(kName).AsString());
    // The numbers are read before the choices are set, because selecting a series triggers
    // ShowSeriesNumber, which reads this array.
    for (int series = EcAdminFacade::kFirstNumberSeries; series <= EcAdminFacade::kLastNumberSeries; ++series)
        m_lastNumbers.at(series - 1) = row.FieldByName(SeriesField(series)).AsInteger();
    for (const SeriesControls& controls : Series()) {
        const int series = row.FieldByName(controls.field).AsInteger();
        SelectValue(*controls.choice, series > 0 ? series : EcAdminFacade::kFirstNumberSeries);
        // currentIndexChanged stays silent when the wanted series is already the current entry, so
        // the number is shown explicitly.
        ShowSeriesNumber(controls);
    }
    SelectValue(*ComboBoxprofile, row.FieldByName(kEcModuleProfileID).AsInteger());
}

void TFormEditCashReg::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(EditName->text());
    for (const SeriesControls& controls : Series()) {
        // A choice without a current entry leaves the series in the row untouched.
        if (controls.choice->currentIndex() >= 0)
            row.FieldByName(controls.field).SetAsInteger(controls.choice->currentData().toInt());
    }
    // The last numbers are written for the whole range, including a series that no document kind
    // uses at present.
    for (int series = EcAdminFacade::kFirstNumberSeries; series <= EcAdminFacade::kLastNumberSeries; ++series)
        row.FieldByName(SeriesField(series)).SetAsInteger(m_lastNumbers.at(series - 1));
    StoreChoice(row.FieldByName(kEcModuleProfileID), *ComboBoxprofile, false);
}

void TFormEditCashReg::accept()
{
    // CodeValues is null until a panel is added, and the check is then skipped. A refused check
    // returns without closing the dialog.
    if (CodeValues && !CodeValues->CheckMandatory())
        return;
    TZVStoredPosForm::accept();
}

bool EditCashRegister(int ecCashRegId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId)
{
    TFormEditCashReg dialog(QApplication::activeWindow());
    TEcCodeValueData codeValues;
    // A new register has no id yet, so its code values are loaded for id 0.
    LoadEcCodeValues(codeValues, EcCodeObjectKind::eokCashRegister, serverName, ticket, isNew ? 0 : ecCashRegId, ecModuleId);
    dialog.CodeValues = AddCodeValuePanel(dialog, codeValues.shown, TFormEditCashReg::tr("Code/Contents:"));
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
    // The profiles must be in the choice before LoadRow, which selects the row's profile among
    // them.
    dialog.SetProfiles(*facade.Call(ticket, EcAdminFacade::GetEcModuleProfiles, ecModuleId));
    const FacadeDataSet row = isNew ? facade.Call(ticket, EcAdminFacade::GetNewCashRegister)
                                    : facade.Call(ticket, EcAdminFacade::GetCashRegister, ecCashRegId);
    if (isNew) {
        row->Append();
        row->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
    } else {
        row->First();
        // The register may be gone by the time it is opened; the caller then gets false, just as
        // after a cancel.
        if (row->IsEmpty())
            return false;
        row->Edit();
    }
    dialog.LoadRow(*row);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*row);
    row->Post();
    // Post comes first so that the edited row is part of the delta.
    const int saved = CoEcAdmin::CreateRemote(serverName).Call(ticket, EcAdminFacade::SaveCashRegister, FacadeDelta(*row));
    // The code values follow the register because a new one gets its id from the save: if it
    // returns 57, they are stored under 57, while an existing register 12 keeps using 12.
    SaveEcCodeValues(codeValues, EcCodeObjectKind::eokCashRegister, serverName, ticket, isNew ? saved : ecCashRegId,
                     kEcCashRegID);
    return true;
}

} // namespace qor
