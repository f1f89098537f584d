#pragma once

#include <memory>

namespace qor {

class CallContext;
class DataSet;

// The casebook's current attention signals the caller may read: the newest version of each
// signal, neither deleted nor discontinued, in the order they were recorded. Rights are the
// data-row engine's (15 without read access to the journal type).
std::unique_ptr<DataSet> CurrentAttentions(CallContext& context, int patientId, int journalTypeId);

} // namespace qor
