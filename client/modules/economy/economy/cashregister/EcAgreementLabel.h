#pragma once

#include <QString>

namespace qor {

class DataSet;

// The agreement label of the cash register view: its text and how it stands out.
struct TAgreementLabel {
    enum TTone { Normal, Navy, Red };
    QString Text;
    TTone Tone = Normal; // Navy and Red are bold
};

// The label of an agreement row (Name, CurrentReimbLevel, ReimbursementLimit1,
// ReimbursementLimit2, InitialReimbursement, AckReimbursement); nullptr for no agreement.
// The amount left is that of the level's limit: navy while below 50,000.00, red when overdrawn.
// A level without a limit of its own shows no amount.
TAgreementLabel AgreementLabel(DataSet* agreement, const QString& companyName);

} // namespace qor
