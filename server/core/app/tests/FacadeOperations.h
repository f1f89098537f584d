#pragma once

#include "FacadeOp.h"

#include <QList>
#include <iterator>

namespace qor {

// The operations of every co-class but the data-row modules' (DataRowFacade.h): the lists each
// area declares in its CMake file (qor_add_facade_operations). The source is generated into this
// folder's test that checks the lists against the dispatcher (qor_add_facade_operation_list in
// server/CMakeLists.txt), its only reader.
QList<FacadeOperationInfo> AllFacadeOperations();

// Appends one declared list: a co-class's array of descriptors, or a set of operations a co-class
// shares with the data-row modules (DataRowOperations, DRMsgOutOperations).
template <typename List>
void AppendFacadeOperations(QList<FacadeOperationInfo>& operations, const List& list)
{
    if constexpr (requires { list.All(); })
        operations += list.All();
    else
        operations += QList<FacadeOperationInfo>(std::begin(list), std::end(list));
}

} // namespace qor
