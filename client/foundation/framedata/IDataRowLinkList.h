#pragma once

namespace qor {

// A list of links to data rows, implemented by the framework. The frame data keeps two for the
// whole process: the link clipboard and the system links.
class IDataRowLinkList {
public:
    virtual ~IDataRowLinkList() = default;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
};

} // namespace qor
