#pragma once

#include "FacadeOp.h"
#include "Migrations.h"

#include <QString>

namespace qor {

class CallContext;

// The drug registers kept on the server, their items and the preparation forms the items name.
// Reference data: every session reads it; it is written by the register import and the demo.
namespace DrugRegisters {

// The tables presc_int_registers, presc_int_forms and presc_int_register_items.
QStringList TableStatements();
// The description and the active state of a register, added later.
QStringList RegisterStateStatements();

FacadeDataSet Registers(CallContext& context);
FacadeDataSet Item(CallContext& context, int prescItemId);
// 534 for a register that is not there; the match is PrescFacade::kNameEquals or
// kNameBeginsWith, FacadeProtocolError for another.
FacadeDataSet FindByName(CallContext& context, const QString& text, int prescRegId, int match);
FacadeDataSet FindByAtc(CallContext& context, const QString& atcCode, int prescRegId);
FacadeDataSet FindExactly(CallContext& context, const QString& drugName, const QString& strength, const QString& shortForm,
                          int prescRegId);
FacadeDataSet Forms(CallContext& context);

} // namespace DrugRegisters

} // namespace qor
