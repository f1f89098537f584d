#pragma once

#include "FacadeProxy.h"

namespace qor {

class DataSet;

// Replaces the rows of into with those of source's view, in its order, as loaded: unchanged,
// nothing in the delta. into keeps its field definitions and gains those of source it lacks;
// values go by field name. A pending edit of into is dropped, rows its filter hides go too, its
// filter and sort stay, and it ends on its first record. into's events do not fire during the
// load; source's cursor ends at Eof. When a value does not convert to into's field, into is left
// empty and the DataError passes on.
void ReplaceDataSetContent(DataSet& into, DataSet& source);

// Calls a dataset operation and replaces the content of into with its answer, as
// ReplaceDataSetContent does; facade errors (EOleException) pass out. Dates: a null QDate (and
// 0100-01-01) is the empty date.
template <typename... A>
void CallInto(DataSet& into, const FacadeSession& session, const FacadeOp<FacadeDataSet(A...)>& operation,
              const std::type_identity_t<A>&... values)
{
    ReplaceDataSetContent(into, *FacadeProxy::Call(session, operation, values...));
}

} // namespace qor
