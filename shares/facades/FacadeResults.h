#pragma once

#include <QCborArray>
#include <memory>

namespace qor {

class DataSet;

// The dataset a lookup answers as its first result; FacadeProtocolError when it has none.
std::unique_ptr<DataSet> DataSetResult(const QCborArray& results);

} // namespace qor
