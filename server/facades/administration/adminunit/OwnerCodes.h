#pragma once

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeOp.h"

#include <QString>

#include <functional>

// The codes that units and users keep in the code systems of their kind (report_code_values by
// scope), and the terms those code systems are.
namespace qor {
class Dispatcher;
}

namespace qor::OwnerCodes {

// One kind of code owner: its scope ("unit", "person"), the key field of its code rows and the
// check that a caller may keep the codes of one owner (a FacadeError otherwise), which notes the
// check of rights when it passes (CallContext::NoteRightsChecked).
struct TOwnerKind {
    QString scope;
    QString ownerField;
    std::function<void(CallContext& context, int ownerId)> requireOwner;
};

// <ownerField>, TermID, Code of the owner, by term; none for an owner not yet stored.
FacadeDataSet Codes(CallContext& context, const TOwnerKind& kind, int ownerId);
// TermID, TermName, Description of the terms the kind takes codes in.
FacadeDataSet Terms(CallContext& context, const TOwnerKind& kind);
// Stores the delta of code rows: 1053 for a term the kind takes no codes in, 1034 for a code
// over 50 characters; the owner of every row, before and after, passes requireOwner.
void Save(CallContext& context, const TOwnerKind& kind, const DataSet& delta);

// TermName, Description of one value of a term.
FacadeDataSet TermValue(CallContext& context, int valueId);
// ValueID rows of the term's values, in their order.
FacadeDataSet TermValues(CallContext& context, int termId);
// RegExp, Unit, InputType of a term.
FacadeDataSet TermKey(CallContext& context, int termId);

// A co-class's operations on its owners' codes and on the terms of their code systems.
struct TOperations {
    FacadeOp<FacadeDataSet(int ownerId)> codes;
    FacadeOp<FacadeDataSet()> terms;
    FacadeOp<void(FacadeDelta codes)> save;
    FacadeOp<FacadeDataSet(int valueId)> termValue;
    FacadeOp<FacadeDataSet(int termId)> termValues;
    FacadeOp<FacadeDataSet(int termId)> termKey;
};
// Registers them over the functions above for administrators only (197); saving is a unit
// administrator's, his owners' codes only (requireOwner).
void Register(Dispatcher& dispatcher, const TOwnerKind& kind, const TOperations& operations);

} // namespace qor::OwnerCodes
