#pragma once

#include "EcCashRegisterView.h"
#include "EconomyCashRegisters.h"
#include "EconomyModuleHost.h"
#include "MacroCommand.h"
#include "PrinterCatalog.h"

namespace qor::test {

// The printers of the desk: "Front desk", the default, and "Office".
class DeskPrinters final : public PrinterCatalog {
public:
    QList<PrinterInfo> Printers() const override { return {{QStringLiteral("Front desk")}, {QStringLiteral("Office")}}; }
    QString DefaultPrinterName() const override { return QStringLiteral("Front desk"); }
    bool EditProperties(const QString&, QWidget*) const override { return false; }
};

// The economy module with its cash registers loaded, and the cash register view it makes for a
// command it ran.
class CashRegisterModuleHost : protected EconomyModuleHost {
protected:
    void StartModule(IFrameDataServices& frameData)
    {
        RegisterEcCashRegisterView();
        EconomyModuleHost::StartModule(frameData);
        m_module->LoadCashRegisterList();
    }
    void StopModule()
    {
        EconomyModuleHost::StopModule();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::CashRegister, {});
        EconomyCashRegisters() = {};
    }

    // The view the module makes for the command it ran first, initialized as the container does
    // (with the user item read first, when given); none when it made none.
    TfrmeconomyOverView* OpenRunCommand(TRegItem* userItem = nullptr)
    {
        if (m_executed.isEmpty())
            return nullptr;
        TZVMacroCommand macro;
        macro.Parse(m_executed.takeFirst());
        TfrmeconomyOverView* view = OpenFrame<TfrmeconomyOverView>(macro.Module(), userItem);
        if (view)
            view->SetPrinterCatalog(&m_printers);
        return view;
    }

private:
    DeskPrinters m_printers;
};

} // namespace qor::test
