/*
 * Creates a view control from its class id. Each table entry pairs the id's text with a function
 * made from the Make template, and the lookup compares ids as QUuid values and calls the function
 * of the matching entry.
 */
#include "AdminXControls.h"

#include "ATCCodeEditX.h"
#include "CategoryItemPriceX.h"
#include "AdminEventX.h"
#include "DocumentNoEditX.h"
#include "DrawImageListX.h"
#include "ErrorReportFormX.h"
#include "InventoryItemX.h"
#include "InventoryRegistersX.h"
#include "JournalAccessLogReportX.h"
#include "PlannerCodeList.h"
#include "ReorderItemListX.h"
#include "SessionLogReportX.h"
#include "SupplierListX.h"
#include "SymbolListX.h"
#include "UnitItemListX.h"
#include "UserListX.h"
#include "UserLoggedInX.h"
#include "ZipCodeEditX.h"

#include <QUuid>

namespace qor {

namespace {

struct TControlClass {
    const char* classId;
    IAdminViewControl* (*create)(QWidget* parent);
};

// Gives constructors of different classes one function pointer type for the table; the class needs
// a constructor taking the parent. Converting to the interface can change the address, so callers
// get the widget through Widget() and not by a cast.
template <typename Control>
IAdminViewControl* Make(QWidget* parent)
{
    return new Control(parent);
}

// A new view needs an entry here to be found. Ids must be unique, because the first match wins.
constexpr TControlClass kControlClasses[] = {
    {"{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}", Make<TZVErrorReportFormX>},
    {"{AFB95C56-DD8C-4878-A76B-23612E33D5B2}", Make<TZVJournalAccessLogReportX>},
    {"{FF588109-79EE-417A-BBB0-1391110E2E41}", Make<TZVSessionLogReportX>},
    {"{216AADD0-D492-4ABC-86E6-A351B92519D0}", Make<TZVAdminEventX>},
    {"{3CC1167A-19E4-43A5-BCC8-3F0E1DD08D4F}", Make<TZVUserLoggedInX>},
    {"{358582E9-9800-4529-81A4-272CEDFD3882}", Make<TZVZipCodeEditX>},
    {"{5FB331B9-4A52-42E0-B545-C2449A30BF96}", Make<TZVATCCodeEditX>},
    {"{5FA48AC0-290B-47F8-B0DE-D4DFCAEEDB9A}", Make<TPlannerCodeList>},
    {"{838D3679-938C-4750-93FD-372C644390ED}", Make<TZVInventoryItemX>},
    {"{362EABD5-7C74-4C65-81C0-16B06F134000}", Make<TZVBrandEditX>},
    {"{763B8B09-7D33-4705-BEC4-12E81B5616FD}", Make<TZVDepartmentEditX>},
    {"{3B298503-16F0-4E7B-8EE9-82BC51822BB7}", Make<TZVUOMListX>},
    {"{60A01850-1360-436A-A137-A9F0384F762D}", Make<TZVInventoryReorderItemListX>},
    {"{E50E51E5-4B12-40AD-95CC-38311A92D8FB}", Make<TZVInventoryUnitItemListX>},
    {"{7082E516-E7F0-4AB3-8154-4B09CDB36D25}", Make<TZVDocumentNoEditX>},
    {"{D4D7E97C-583D-4958-B9B2-E20D22C7D509}", Make<TZVUserList>},
    {"{98016A91-4652-4210-A82E-7C07D8CC1776}", Make<TEcCategoryItemPriceX>},
    {"{7D2626E2-7A6F-4617-AD95-60F80BD3C0ED}", Make<TZVSupplierListX>},
    {"{3789E404-57D0-482A-9ADC-E8B6DC162AFB}", Make<TZVSymbolListX>},
    {"{05F03008-DFE8-42E4-AC90-A10BF1B488B3}", Make<TZVDrawImageListX>},
};

} // namespace

IAdminViewControl* CreateAdminViewControl(const QString& classId, QWidget* parent)
{
    // Parsing both sides makes letter case irrelevant. Text that is no id becomes the null id and
    // is refused before the search.
    const QUuid wanted(classId);
    if (wanted.isNull())
        return nullptr;
    // Each successful call builds a new control; nothing is cached or shared between calls.
    for (const TControlClass& control : kControlClasses)
        if (QUuid(QLatin1String(control.classId)) == wanted)
            return control.create(parent);
    return nullptr;
}

} // namespace qor
