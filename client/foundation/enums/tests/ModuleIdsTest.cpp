#include "ModuleIds.h"

#include "ModuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include "QtPrinters.h"

namespace qor {
namespace {

static_assert(sizeof(TModuleID) == 1);

struct ModuleName {
    int number;
    const char* text;
};

// Every named module id with its text form.
const ModuleName kModules[] = {
    {1, "miPrescription"},
    {2, "miDiagnose"},
    {3, "miWarning"},
    {4, "miLab"},
    {5, "miBookMemo"},
    {6, "miContact"},
    {7, "miMeasure"},
    {8, "miDocument"},
    {9, "miAttention"},
    {10, "miSummary"},
    {11, "miSymbol"},
    {12, "miDictate"},
    {13, "miMeasurement"},
    {14, "miSickList"},
    {15, "miGrowth"},
    {16, "miPresc"},
    {17, "miDraw"},
    {18, "miVaccination"},
    {19, "miAudiometry"},
    {20, "miStatus"},
    {21, "miAccident"},
    {22, "miHealthIssue"},
    {23, "miOptometry"},
    {24, "miMedicalAdvice"},
    {25, "miChildDevelop"},
    {26, "miHeredity"},
    {27, "miPrescriptionDk"},
    {28, "miAidProvisions"},
    {29, "miSickLeaveLv"},
    {30, "miNutrition"},
    {31, "miOftamology"},
    {99, "miDemoNote"},
    {102, "miAttestation"},
    {103, "miToDo"},
    {104, "miPatAttributes"},
    {105, "miWebBrowser"},
    {106, "miYellowNote"},
    {107, "miMail"},
    {108, "miJournalAccessLog"},
    {109, "miJournal"},
    {110, "miTest"},
    {111, "miAddress"},
    {112, "miCommunication"},
    {113, "miEconomy"},
    {114, "miDocWatch"},
    {115, "miPrescWatch"},
    {116, "miPlanner"},
    {117, "miReport"},
    {118, "miCPS"},
    {119, "miInPatient"},
    {120, "miTimeSerie"},
    {121, "miClassAdmin"},
    {122, "miAbsence"},
    {123, "miChildCare"},
    {124, "micaseplan"},
    {125, "miEconomyDk"},
    {126, "miPatAttribContainer"},
    {127, "miCardReader"},
    {128, "miWaitingList"},
    {129, "miDraft"},
    {130, "miTalon"},
    {131, "miEconomyZA"},
    {132, "miSMS"},
    {133, "miGroups"},
    {137, "miStockAdjustment"},
    {138, "miPurchaseOrder"},
    {139, "miStockTransfer"},
    {140, "miGoodsReceived"},
    {141, "miQuotation"},
    {142, "miOpening"},
    {143, "miReqQuo"},
    {144, "miInventoryInvoice"},
    {145, "miCustQuotation"},
    {146, "miStockReturn"},
    {147, "miStockMovement"},
    {148, "miStockTake"},
    {149, "miStockBalance"},
    {200, "miAll"},
};

TEST(ModuleIds, EveryIdConvertsToItsTextAndBack)
{
    for (const ModuleName& module : kModules) {
        SCOPED_TRACE(module.text);
        const TModuleID id = IntToModuleID(module.number);
        EXPECT_EQ(ModuleIDToInt(id), module.number);
        EXPECT_EQ(ModuleIDToStr(id), QString::fromLatin1(module.text));
        EXPECT_EQ(ModuleIntToStr(module.number), QString::fromLatin1(module.text));
        EXPECT_EQ(StrToModuleID(QString::fromLatin1(module.text)), id);
    }
}

TEST(ModuleIds, NumbersNoModuleDeclaresGiveNone)
{
    int undeclared = 0;
    for (int number = -1; number <= 300; ++number) {
        if (DeclaredModules().ById(number))
            continue;
        SCOPED_TRACE(number);
        ++undeclared;
        EXPECT_EQ(IntToModuleID(number), TModuleID::miNone);
        EXPECT_EQ(ModuleIntToStr(number), QStringLiteral("miNone"));
        if (number > 0 && number < 256) {
            EXPECT_EQ(ModuleIDToStr(static_cast<TModuleID>(number)), QStringLiteral("miNone"));
        }
    }
    EXPECT_GT(undeclared, 200);
    EXPECT_EQ(IntToModuleID(256 + 1), TModuleID::miNone); // not truncated to a byte
    EXPECT_EQ(ModuleIDToStr(TModuleID::miNone), QStringLiteral("miNone"));
}

TEST(ModuleIds, TextsAreReadWithoutRegardToCase)
{
    const struct {
        const char* text;
        TModuleID id;
    } cases[] = {
        {"MIPRESCRIPTION", TModuleID::miPrescription},
        {"mipatattributes", TModuleID::miPatAttributes},
        {"miCasePlan", TModuleID::micaseplan},
        {"MiAll", TModuleID::miAll},
        {"miNone", TModuleID::miNone},
        {"", TModuleID::miNone},
        {"miLab ", TModuleID::miNone},
        {"Lab", TModuleID::miNone},
        {"4", TModuleID::miNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToModuleID(QString::fromLatin1(c.text)), c.id);
    }
}

TEST(ModuleDeclarationIndex, FindsADeclarationByNumberAndByNameInAnyCase)
{
    const ModuleDeclaration declarations[] = {{26, "miHeredity", "Heredity"}, {150, "miFamilyHistory"}};
    const ModuleDeclarationIndex index(declarations);
    EXPECT_EQ(index.ById(26), &declarations[0]);
    EXPECT_EQ(index.ById(150), &declarations[1]);
    EXPECT_EQ(index.ByName(QStringLiteral("MIFAMILYHISTORY")), &declarations[1]);
    for (int number : {-1, 0, 25, 255, 256, 1000})
        EXPECT_EQ(index.ById(number), nullptr) << number;
    EXPECT_EQ(index.ByName(QStringLiteral("miHeredity ")), nullptr);
    EXPECT_EQ(index.ByName(QString()), nullptr);
}

} // namespace
} // namespace qor
