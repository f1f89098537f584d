/*
 * Builds FieldDef values with the FieldType fixed by the function chosen. Only Text takes a size,
 * its second argument; the other builders leave whatever follows the type at FieldDef's own
 * default, so they can't state a length.
 */
#pragma once

#include "DataSetTypes.h"

// Field definitions of facade recordsets, one builder per type.
namespace qor::FieldDefBuilders {

inline FieldDef Text(const QString& name, int size)
{
    return {name, FieldType::String, size};
}

inline FieldDef Memo(const QString& name)
{
    return {name, FieldType::Memo};
}

inline FieldDef Integer(const QString& name)
{
    return {name, FieldType::Integer};
}

inline FieldDef Decimal(const QString& name)
{
    return {name, FieldType::Float};
}

inline FieldDef Flag(const QString& name)
{
    return {name, FieldType::Boolean};
}

inline FieldDef Moment(const QString& name)
{
    return {name, FieldType::DateTime};
}

inline FieldDef Bytes(const QString& name)
{
    return {name, FieldType::Blob};
}

} // namespace qor::FieldDefBuilders
