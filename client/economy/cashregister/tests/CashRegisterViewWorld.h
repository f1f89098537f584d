#pragma once

#include "CashRegisterModuleHost.h"
#include "CashRegisterWorld.h"

namespace qor::test {

// Anna at Norrby opens Desk 1 of the module "Clinic" from the economy module's action.
class CashRegisterViewWorld : public CashRegisterWorld, protected CashRegisterModuleHost {
protected:
    void SetUp() override
    {
        CashRegisterWorld::SetUp();
        if (IsSkipped())
            return;
        StartModule(m_frameData);
        SetClinicSettings(QString());
    }

    void TearDown() override
    {
        StopModule();
        CashRegisterWorld::TearDown();
    }

    // The item list stays in the view unless the elements say otherwise.
    void SetClinicSettings(const QString& elements)
    {
        const QString itemList = elements.contains(QLatin1StringView("<ShowItemList>")) ? QString()
                                                                                         : QStringLiteral("<ShowItemList>1</ShowItemList>");
        Exec(QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings>%1%2</EcModuleCommonSettings>' "
                            "WHERE ec_module_id = %3")
                 .arg(itemList, elements)
                 .arg(m_clinic));
    }

    // The view the module's "Cash register" action opens, initialized as the container does.
    TfrmeconomyOverView* OpenFromAction(TRegItem* userItem = nullptr)
    {
        m_module->OpenCashRegDefaultAction().trigger();
        EXPECT_EQ(m_executed.size(), 1);
        TfrmeconomyOverView* view = OpenRunCommand(userItem);
        EXPECT_NE(view, nullptr);
        return view;
    }
};

} // namespace qor::test
