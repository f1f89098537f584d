#include "FrameEditUserCode.h"

#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "CodeGrid.h"
#include "QorAdminUtils.h"

#include <QVBoxLayout>

namespace qor {

TZVFrameEditUserCode::TZVFrameEditUserCode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZVFrameEditUserCode"));
    new QVBoxLayout(this);
}

TZVFrameEditUserCode::~TZVFrameEditUserCode() = default;

void TZVFrameEditUserCode::LoadCodes()
{
    using namespace AdminUserFacade;
    const TRemoteFacade users = CoAdminUser::CreateRemote(ServerName);
    m_terms = users.Call(SessionTicket, GetUserCodeTerms);
    m_codes = users.Call(SessionTicket, GetUserCodes, UserID);
    delete m_grid;
    m_grid = new TZVCodeGrid({ServerName, SessionTicket}, {kAdminUserClass, GetTermKey, GetTermValues, GetTermValue}, this);
    layout()->addWidget(m_grid);
    m_grid->Fill(*m_terms, *m_codes);
}

bool TZVFrameEditUserCode::SaveCodes()
{
    try {
        m_grid->CloseOpenEditor();
        m_grid->Collect(*m_codes, AdminUserFacade::Fields::kUserID, UserID);
        CoAdminUser::CreateRemote(ServerName).Call(SessionTicket, AdminUserFacade::SaveUserCodes, *m_codes);
        m_codes->AcceptChanges();
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
