#include "Communication_ActionBase.h"

namespace qor {

TfrmCommunication_ActionBase::TfrmCommunication_ActionBase(QWidget* owner) : QFrame(owner) {}

bool TfrmCommunication_ActionBase::CanAccept()
{
    return false;
}

void TfrmCommunication_ActionBase::Accept() {}

void TfrmCommunication_ActionBase::Initialize() {}

QString TfrmCommunication_ActionBase::GetComment() const
{
    return QString();
}

void TfrmCommunication_ActionBase::MarkModified()
{
    m_modified = true;
    emit OnStateChanged(this);
}

} // namespace qor
