/*
 * Reads the ATC codes from the application server into a hash keyed by the trimmed code, so later
 * lookups need no server call. The session constructor fetches the list and hands it to the list
 * constructor, which drops repeated codes.
 */
#include "AtcRegister.h"

#include "ATCCodeFacade.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor::vex {

namespace {

QList<TAtc> RegisterOf(const FacadeSession& session)
{
    using namespace ATCCodeFacade;
    constexpr int kEveryLevel = 0;
    const FacadeDataSet rows = FacadeProxy::Call(session, GetAtcCodes, kEveryLevel);
    QList<TAtc> codes;
    for (rows->First(); !rows->Eof(); rows->Next())
        codes.append({rows->FieldByName(Fields::kAtcCode).AsString().trimmed(),
                      rows->FieldByName(Fields::kDescription).AsString().trimmed()});
    return codes;
}

} // namespace

TAtcReg::TAtcReg(const FacadeSession& session) : TAtcReg(RegisterOf(session)) {}

TAtcReg::TAtcReg(const QList<TAtc>& codes)
{
    // The check keeps the first entry of a repeated code; insert() alone would replace it with the
    // last.
    for (const TAtc& atc : codes)
        if (!m_codes.contains(atc.AtcCode))
            m_codes.insert(atc.AtcCode, atc);
}

std::optional<TAtc> TAtcReg::FindAtc(const QString& code) const
{
    // Only the whole code matches, in the same letter case: "N02BE0" does not find "N02BE01".
    const auto found = m_codes.constFind(code);
    if (found == m_codes.cend())
        return std::nullopt;
    return *found;
}

} // namespace qor::vex
