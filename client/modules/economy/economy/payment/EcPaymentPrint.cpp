/*
 * Asks the user for a printer per payment kind, stores the names as text in the settings tree and
 * hands one of them back. The constructor builds one list per entry of kPrinterKeys; SelectPrinter
 * then reads the stored names, fills the lists and runs the form if asked to, and picks the name
 * for the kind wanted. Kinds count from 1 and the arrays from 0, so a lookup by kind takes one
 * off.
 */
#include "EcPaymentPrint.h"

#include "DialogButtons.h"
#include "DialogService.h"
#include "ModuleIds.h"
#include "PrinterCatalog.h"
#include "RegItem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kPrinterSettingsHelp = 113040;
// Keys, captions and stored names share this size and order; m_lists in the class is declared with
// 4 entries, so a new kind must be added there too.
constexpr int kKindCount = 4;
// The setting of each payment type kind, from kind 1.
const char* const kPrinterKeys[kKindCount] = {"CASH_PRINTER", "INVOICE_PRINTER", "CARD_PRINTER", "INVOICEBASIS_PRINTER"};

bool IsKind(int kind)
{
    return kind >= 1 && kind <= kKindCount;
}

} // namespace

TFormEditPrinterSettings::TFormEditPrinterSettings(TRegItem& settingsTree, const PrinterCatalog& printers, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEditPrinterSettings")), m_settingsTree(settingsTree), m_printers(printers)
{
    setWindowTitle(tr("Printer settings"));
    SetHelpContext(kPrinterSettingsHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select printer:"), this));
    auto* form = new QFormLayout;
    const QString captions[kKindCount] = {tr("Cash receipt:"), tr("Invoice:"), tr("Card receipt:"), tr("Invoice basis:")};
    for (int i = 0; i < kKindCount; ++i) {
        m_lists[i] = new QComboBox(this);
        m_lists[i]->setObjectName(QString::fromLatin1(kPrinterKeys[i]));
        m_lists[i]->setMinimumWidth(220);
        form->addRow(captions[i], m_lists[i]);
    }
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
}

// kind must lie in 1 to 4; kind 3, for example, gives m_lists[2].
QComboBox& TFormEditPrinterSettings::PrinterList(int kind) const
{
    return *m_lists[kind - 1];
}

TRegItem& TFormEditPrinterSettings::SettingsFolder()
{
    bool create = true;
    TRegItem* folder = m_settingsTree.FindOrAdd(QStringLiteral("IniUser\\Module\\") + ModuleIDToStr(TModuleID::miEconomy),
                                                create);
    // The flag is read again after the call: the key type is set only if it is still true.
    if (create)
        folder->SetDataType(TRegDataType::dtKey);
    return *folder;
}

void TFormEditPrinterSettings::SelectPrinter(int kind, QString& printerName, bool showDialog)
{
    printerName.clear();
    const QList<PrinterInfo> installed = m_printers.Printers();
    if (installed.isEmpty()) {
        Dialogs().ShowMessage({QString(), tr("No printers installed."), MsgDlgType::mtInformation, mbOK});
        return;
    }
    TRegItem& folder = SettingsFolder();
    QString stored[kKindCount];
    for (int i = 0; i < kKindCount; ++i) {
        // Reading must not ask for new entries, hence false; a missing item counts as empty text.
        bool create = false;
        const TRegItem* item = folder.FindOrAdd(QString::fromLatin1(kPrinterKeys[i]), create);
        stored[i] = item ? item->GetValueText() : QString();
    }

    QString fallback;
    if (showDialog) {
        fallback = m_printers.DefaultPrinterName();
        for (int i = 0; i < kKindCount; ++i) {
            m_lists[i]->clear();
            for (const PrinterInfo& printer : installed)
                m_lists[i]->addItem(printer.name);
            m_lists[i]->setCurrentIndex(m_lists[i]->findText(stored[i].isEmpty() ? fallback : stored[i]));
        }
        if (exec() == QDialog::Accepted) {
            // OK stores all four kinds, not just the one asked for; Cancel leaves the stored names
            // as they were.
            for (int i = 0; i < kKindCount; ++i) {
                stored[i] = m_lists[i]->currentText();
                bool create = true;
                TRegItem* item = folder.FindOrAdd(QString::fromLatin1(kPrinterKeys[i]), create);
                item->SetDataType(TRegDataType::dtString);
                item->SetValue(stored[i]);
            }
        }
    }
    // Kind 3 gives stored[2] if that has text. A kind outside 1 to 4, or one without text, gives
    // the fallback: the default printer once the dialog was shown, even after Cancel, and
    // otherwise an empty name.
    printerName = IsKind(kind) && !stored[kind - 1].isEmpty() ? stored[kind - 1] : fallback;
}

} // namespace qor
