#include "FacadeResults.h"

#include "DataSet.h"
#include "FacadeWire.h"

namespace qor {

std::unique_ptr<DataSet> DataSetResult(const QCborArray& results)
{
    return ArgDataSet(results, 0, FacadeItem::Result);
}

} // namespace qor
