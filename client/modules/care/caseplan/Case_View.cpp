/*
 * Shows one version of a case, occasion or activity and prints it, leaving the rendering of both
 * to the case module. The part and positions that ReadParams keeps in the members are what
 * FillPreview passes on with the record GUID and the version.
 */
#include "Case_View.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <algorithm>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

constexpr int kPaperMinimumHeight = 249;

} // namespace

TfrmCaseView::TfrmCaseView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVVersionViewFrame(owner, bus, TModuleID::micaseplan, tr("View Case"), kHelpContext, QStringLiteral("CaseGUID"))
{
    BackPanel()->setMinimumHeight(kPaperMinimumHeight);
}

std::unique_ptr<DataSet> TfrmCaseView::FetchVersions()
{
    return FacadeProxy::Call(CaseModule(*this).Session(), GetCaseVersions, RecordGuid());
}

void TfrmCaseView::ReadParams(const TZVParamList& params)
{
    // Text that is not a whole number, empty text included, leaves the member at the value it
    // already has.
    const auto number = [&params](const char* name, int current) {
        bool ok = false;
        const int value = params.GetParam(QString::fromLatin1(name)).trimmed().toInt(&ok);
        return ok ? value : current;
    };
    // The number is clamped before the cast, so 7 becomes 2 and -4 becomes 0.
    m_kind = static_cast<TCasePart>(std::clamp(number("CaseType", int(m_kind)), 0, 2));
    m_sortOrder = number("SortOrder", m_sortOrder);
    m_sortOrderOcc = number("SortOrderOcc", m_sortOrderOcc);
}

std::unique_ptr<DataSet> TfrmCaseView::FillPreview(int version)
{
    return CaseModule(*this).ShowCasePreview(Preview(), RecordGuid(), version, m_sortOrderOcc, m_sortOrder, m_kind);
}

void TfrmCaseView::Print()
{
    const FacadeDataSet versions = FetchVersions();
    const int shown = VersionInfo().Version();
    // Without the filter PrintCases would be handed the rows of the other versions too.
    versions->SetFilter([shown](const Record& row) { return row[kVersion].AsInteger() == shown; });
    versions->SetFiltered(true);
    CaseModule(*this).PrintCases(QString(TZVCaseData::kCardReport), false, *versions);
}

} // namespace qor
