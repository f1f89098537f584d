/*
 * Lists the currency rates in effect today and runs the two commands that change them. Both load
 * TZVEditCurrency with the node's ticket and server, send a delta to SaveCurrencyRates and refresh
 * the node; they differ in the data set the delta is taken from. Cancel ends a command before
 * anything is saved, and a standard exception on the way is shown to the user and does not escape
 * into the menu's signal.
 */
#include "CurrencyNodes.h"

#include "DataSetField.h"
#include "EditCurrency.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "Clock.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CurrencyNodes", text);
}

} // namespace

// The action in m_editRate is made by m_module, so m_module has to stay declared first: members
// are initialised in the order of their declaration.
TZVCurrencyRootItem::TZVCurrencyRootItem(TScopeItems& collection)
    : TZVScopeItem(collection),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmCurrency"), QStringLiteral("NewRate"), Tr("New rate"))),
      m_editRate(m_module->AddFurther(QStringLiteral("EditRate"), Tr("Edit rate")))
{
    SetText(Tr("Currency exchange rate"));
    Columns = {{Tr("Currency"), 150}, {Tr("Description"), 350}, {Tr("Rate"), 150}};
    ContextMenu = m_module->PopupMenu();
    // With m_module as context object both connections end when it is destroyed, so the captured
    // this is not used after the node has gone.
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { NewRates(); });
    QObject::connect(m_editRate, &QAction::triggered, m_module.get(), [this] { EditRates(); });
}

TZVCurrencyRootItem::~TZVCurrencyRootItem() = default;

void TZVCurrencyRootItem::Populate()
{
    // The start of today is also the moment the dialog loads with, so the node and the dialog ask
    // for the same rates.
    FacadeDataSet rates = InventoryOf(*this).Call(GetSessionTicket(), facade::GetCurrencyRates, Today().startOfDay());
    for (rates->First(); !rates->Eof(); rates->Next()) {
        auto& row = ResultItems().Add<TZVResultItem>();
        row.SetText(rates->FieldByName(QStringLiteral("CurrencyName")).AsString());
        row.SetSubItems({rates->FieldByName(QStringLiteral("CurrencyDesc")).AsString(),
                         FormattedRate(rates->FieldByName(QStringLiteral("Rate")).AsCurrency())});
    }
}

void TZVCurrencyRootItem::NewRates()
{
    try {
        TZVEditCurrency dialog;
        dialog.Load(GetSessionTicket(), GetServerName());
        if (dialog.exec() != QDialog::Accepted)
            return;
        DataSet& shown = dialog.StoredRates();
        // The shown rates are appended to a separate set, so its delta holds them as new records
        // and the rates loaded into the dialog stay as stored. Just the term, date and rate are
        // copied; other fields stay as Append left them.
        FacadeDataSet added = InventoryOf(*this).Call(GetSessionTicket(), facade::NewCurrencyRates);
        for (shown.First(); !shown.Eof(); shown.Next()) {
            added->Append();
            for (const char* field : {"TermID", "DateStart", "Rate"})
                added->FieldByName(QString::fromLatin1(field)).SetValue(shown.FieldByName(QString::fromLatin1(field)).Value());
            added->Post();
        }
        InventoryOf(*this).Call(GetSessionTicket(), facade::SaveCurrencyRates, FacadeDelta(*added));
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVCurrencyRootItem::EditRates()
{
    try {
        TZVEditCurrency dialog;
        dialog.Load(GetSessionTicket(), GetServerName());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Here the delta comes from the very set the dialog loaded, so it carries edits of
        // existing rates, plus the records the dialog appended for currencies without one.
        InventoryOf(*this).Call(GetSessionTicket(), facade::SaveCurrencyRates, FacadeDelta(dialog.StoredRates()));
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
