#pragma once

#include "CashRegisterModuleHost.h"
#include "CashRegisterWorld.h"
#include "EconomySettings.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <memory>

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
        m_settingsFrameData.reset();
        CashRegisterWorld::TearDown();
    }

    // The user's settings of the view in the clinic, in the client's settings tree; a frame data
    // holding one is made when the test has none.
    TZVEconomySettings ClinicUserSettings()
    {
        if (!FrameData())
            m_settingsFrameData = std::make_unique<TZVFrameData>();
        if (!FrameData()->Settings())
            FrameData()->SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        return TZVEconomySettings(*FrameData()->Settings(), m_clinic);
    }
    void StoreFavourites(const QList<int>& ecArticleIds) { ClinicUserSettings().SetFavoriteArticleList(ecArticleIds); }

    // The item list stays in the view unless the elements say otherwise.
    void SetClinicSettings(const QString& elements)
    {
        const QString itemList = elements.contains(QLatin1StringView("<ShowItemList>"))
                                     ? QString()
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

private:
    // Made by ClinicUserSettings, gone before the world.
    std::unique_ptr<TZVFrameData> m_settingsFrameData;
};

} // namespace qor::test
