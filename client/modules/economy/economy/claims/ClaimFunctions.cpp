/*
 * Turns claim rows and an agreement row into what the claim frames show: a reimbursement level,
 * running totals, and a list with readable names. Totals are built by calling InitClaimSummary
 * once and then AddClaimToSummary for each row, while BuildClaimList walks the whole set itself
 * and can put cancelled claims in a list of their own. Amounts are handled as raw currency
 * integers, so sums and limit comparisons involve no rounding.
 */
#include "ClaimFunctions.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QSet>

namespace qor {

namespace {

constexpr int kHighestLevel = 3;

QString Text(const char* name)
{
    return QString::fromLatin1(name);
}

qint64 Raw(const DataSet& row, const char* name)
{
    return row.FieldByName(Text(name)).AsCurrencyRaw();
}

int Int(const DataSet& row, const char* name)
{
    return row.FieldByName(Text(name)).AsInteger();
}

bool Flag(const DataSet& row, const char* name)
{
    return row.FieldByName(Text(name)).AsBoolean();
}

bool IsCancelled(const DataSet& claim)
{
    return Int(claim, "Cancelled") == 1;
}

// The higher limit is tested first, as a total above it is normally above the lower one too. A
// limit of zero or less counts as not set, and a total equal to a limit has not passed it: with
// limits 1000 and 2000, a total of 1000 gives level 1, 2000 gives 2 and 2001 gives 3.
int LevelByLimits(qint64 total, qint64 limit1, qint64 limit2)
{
    if (limit2 > 0 && total > limit2)
        return 3;
    if (limit1 > 0 && total > limit1)
        return 2;
    return 1;
}

QList<FieldDef> ClaimListFields()
{
    return {{Text("ArticleCode"), FieldType::String, 15},
            {Text("ArticleName"), FieldType::String, 50},
            {Text("PatientName"), FieldType::String, 50},
            {Text("CodeNumber"), FieldType::String, 38},
            {Text("CareProviderName"), FieldType::String, 50},
            {Text("ConfirmedByName"), FieldType::String, 50},
            {Text("Specialty"), FieldType::String, 50},
            {Text("TrArticleClaimID"), FieldType::Integer},
            {Text("Version"), FieldType::Integer},
            {Text("ReimbAkumulated"), FieldType::Currency},
            {Text("ReimbNotAkumulated"), FieldType::Currency},
            {Text("Units"), FieldType::Float},
            {Text("ClaimedAmount"), FieldType::Currency},
            {Text("Fee"), FieldType::Currency},
            {Text("VersionCreatedDate"), FieldType::DateTime},
            {Text("VisitDate"), FieldType::DateTime},
            {Text("TrArticleID"), FieldType::Integer},
            {Text("EcUnitID"), FieldType::Integer},
            {Text("OwnedBy"), FieldType::Integer},
            {Text("Preliminary"), FieldType::Boolean}};
}

// Copies the claim row's value of one field into the target's field.
void Copy(const DataSet& claim, const char* from, DataSet& target, const char* to)
{
    target.FieldByName(Text(to)).SetValue(claim.FieldByName(Text(from)).Value());
}

// Builds the claim list: one record per claim row and the unit and care provider texts.
class ClaimListBuilder {
public:
    // Clears the caller's texts and count, so nothing from an earlier build is carried over. The
    // references are kept, so the lookup and the outputs must outlive the builder.
    ClaimListBuilder(const UserNameLookup& userName, QString& specialties, QString& careProviders, int& newVersionCount)
        : m_userName(userName), m_specialties(specialties), m_careProviders(careProviders), m_newVersionCount(newVersionCount)
    {
        m_specialties.clear();
        m_careProviders.clear();
        m_newVersionCount = 0;
    }

    void AddClaimRow(DataSet& target, const DataSet& claim)
    {
        target.Append();
        Copy(claim, "EcArticleCode", target, "ArticleCode");
        for (const char* same : {"ArticleName", "PatientName", "CodeNumber", "TrArticleClaimID", "Version", "TrArticleID",
                                 "EcUnitID", "OwnedBy", "Preliminary"})
            Copy(claim, same, target, same);
        target.FieldByName(Text("CareProviderName")).SetAsString(m_userName(Int(claim, "OwnedBy")));
        target.FieldByName(Text("ConfirmedByName")).SetAsString(m_userName(Int(claim, "ConfirmedBy")));
        Copy(claim, "EcUnitName", target, "Specialty");
        // Only one of the two reimbursement fields is set for a claim; the other is left as Append
        // made it.
        target.FieldByName(Text(Flag(claim, "Ackumulate") ? "ReimbAkumulated" : "ReimbNotAkumulated"))
            .SetAsCurrencyRaw(Raw(claim, "SubComp"));
        Copy(claim, "SubUnits", target, "Units");
        Copy(claim, "ClaimedComp", target, "ClaimedAmount");
        Copy(claim, "SubFee", target, "Fee");
        Copy(claim, "Created", target, "VersionCreatedDate");
        Copy(claim, "ArticleDate", target, "VisitDate");
        target.Post();
        // Counting reads the names back from the target's current record, so it has to come right
        // after Post, before another row is appended.
        Count(target);
    }

private:
    void Count(const DataSet& added)
    {
        if (Int(added, "Version") > 1)
            ++m_newVersionCount;
        AppendFirstSeen(m_units, Int(added, "EcUnitID"), added, "Specialty", m_specialties);
        AppendFirstSeen(m_owners, Int(added, "OwnedBy"), added, "CareProviderName", m_careProviders);
    }

    // Tells entries apart by id, not by name, so two units with the same name are both listed.
    // Each entry brings its separator along: ids 5, 7, 5 named A, B, A give ", A, B", with the
    // separator in front of the first as well.
    static void AppendFirstSeen(QSet<int>& seen, int id, const DataSet& added, const char* nameField, QString& text)
    {
        if (seen.contains(id))
            return;
        seen.insert(id);
        text += QStringLiteral(", ") + added.FieldByName(Text(nameField)).AsString().trimmed();
    }

    const UserNameLookup& m_userName;
    QString& m_specialties;
    QString& m_careProviders;
    int& m_newVersionCount;
    QSet<int> m_units;
    QSet<int> m_owners;
};

} // namespace

int ReimbursementLevel(DataSet& agreement, qint64& accumulated)
{
    // Posts the row before its fields are read; the Edit at the end hands it back to the caller in
    // edit mode.
    agreement.Edit();
    agreement.Post();
    const qint64 total = Raw(agreement, "InitialReimbursement") + Raw(agreement, "AckReimbursement");
    int level = 1;
    if (Flag(agreement, "ManualLevelShift")) {
        const int manual = Int(agreement, "CurrentReimbLevel");
        // A manual level outside 1 to 3, such as 0 or 4, falls back to 1. The limits play no part
        // here, but the accumulated total is still reported.
        level = manual >= 1 && manual <= kHighestLevel ? manual : 1;
    } else {
        level = LevelByLimits(total, Raw(agreement, "ReimbursementLimit1"), Raw(agreement, "ReimbursementLimit2"));
    }
    accumulated = total;
    agreement.Edit();
    return level;
}

// Must run before the first AddClaimToSummary. The dates start at opposite extremes so that the
// first claim counted replaces both; with no claim counted they stay there, and Count is 0.
void InitClaimSummary(TClaimSummary& summary)
{
    summary = TClaimSummary{};
    summary.FirstDate = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    summary.LastDate = QDateTime(QDate(100, 1, 1), QTime(0, 0));
}

void AddClaimToSummary(const DataSet& claims, TClaimSummary& summary, bool countCancelledApart)
{
    // A cancelled claim counted apart adds to no amount, date or version count. Without the flag
    // it is summed like any other.
    if (countCancelledApart && IsCancelled(claims)) {
        ++summary.CancelledCount;
        return;
    }
    const qint64 compensation = Raw(claims, "SubComp");
    (Flag(claims, "Ackumulate") ? summary.ReimbAccumulated : summary.ReimbNotAccumulated) += compensation;
    // As a line's claimed amount: a net compensation is claimed whole, any other less the fee.
    const qint64 fee = Raw(claims, "SubFee");
    // With a compensation of 500 and a fee of 100, a net claim adds 500 and any other 400.
    summary.ClaimTotal += Flag(claims, "NetCompensation") ? compensation : compensation - fee;
    summary.FeeTotal += fee;
    ++summary.Count;
    if (Int(claims, "Version") > 1)
        ++summary.NewVersionCount;
    // The time is cut off, so the period's bounds are whole days.
    const QDateTime created(claims.FieldByName(Text("Created")).AsDateTime().date(), QTime(0, 0));
    if (created < summary.FirstDate)
        summary.FirstDate = created;
    // Not an else branch: the first claim has to set both dates.
    if (created > summary.LastDate)
        summary.LastDate = created;
    summary.Units += claims.FieldByName(Text("SubUnits")).AsFloat();
}

std::unique_ptr<DataSet> BuildClaimList(DataSet& claims, const UserNameLookup& userName, QString& specialties,
                                        QString& careProviders, bool splitCancelled, DataSet& cancelled, int& newVersionCount)
{
    // One builder serves both lists, so the texts and the version count cover the cancelled claims
    // too, even when these are split off.
    ClaimListBuilder builder(userName, specialties, careProviders, newVersionCount);
    auto list = std::make_unique<DataSet>();
    for (const FieldDef& def : ClaimListFields()) {
        list->AddFieldDef(def);
        // The cancelled set gets its fields also when nothing is split off, so the caller then has
        // an empty list with the right columns.
        cancelled.AddFieldDef(def);
    }
    // Moves the cursor of claims and leaves it at the end; the rows keep their order within each
    // list.
    for (claims.First(); !claims.Eof(); claims.Next())
        builder.AddClaimRow(splitCancelled && IsCancelled(claims) ? cancelled : *list, claims);
    return list;
}

} // namespace qor
