#pragma once

#include "DataSetTypes.h"
#include "FacadeErrors.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QDateTime>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

// The bytes of a facade call, both ways (CBOR, RFC 8949):
//
//   request  = [ "qor-facade", 1, coClass: text, operation: text, [* value] ]
//   response = [ "qor-result", 1, [* value] ]
//            / [ "qor-error", 1, hresult: uint, text ]
//
// Results: the return value first, then the out parameters in order; a procedure returns only
// its out parameters. Values: null, true, false, integers (int64), floats, text, byte strings,
// arrays of values, a dataset as tag 40100 over the byte string of DataSet::ToCbor, and a date
// time as tag 40101 over the integer local wall-clock milliseconds
// (Julian day * 86400000 + milliseconds since midnight). Anything else, including maps,
// undefined and other tags, is refused. Decoding refuses messages over kMaxFacadeMessageSize
// bytes, arrays nested deeper than kMaxFacadeNesting (the message array counts), more values
// than kMaxFacadeValues and trailing bytes; every refusal is a FacadeProtocolError.

namespace qor {

class DataSet;

inline constexpr qint64 kMaxFacadeMessageSize = 256 * 1024 * 1024;
inline constexpr int kMaxFacadeNesting = 32;
// The values of one message, every array and array item counted (a dataset is one value); the
// memory the reader builds may reach kFacadeMemoryPerByte times the message (plus a small floor).
inline constexpr qint64 kMaxFacadeValues = 1'000'000;
inline constexpr int kFacadeMemoryPerByte = 32;
inline constexpr quint64 kFacadeWireVersion = 1;
inline constexpr quint64 kDataSetTag = 40100;
inline constexpr quint64 kDateTimeTag = 40101;

struct FacadeRequest {
    QString coClass;
    QString operation;
    QCborArray args;
};

struct FacadeCallName {
    QString coClass;
    QString operation;
};

// The co-class and operation of a request, read from its first items without decoding the
// rest, so that a server can judge the request before reading it whole; nullopt when the
// message does not start as a request.
std::optional<FacadeCallName> PeekRequestName(QByteArrayView message);
// The first argument of a request when it is a short text (a session ticket), read the same way.
std::optional<QString> PeekRequestTicket(QByteArrayView message);
// The bytes a request's head (magic, version, names, a ticket) can take at most: a message that
// names no call within them is no request.
inline constexpr qsizetype kMaxRequestHeadSize = 1024;

// The encoders throw FacadeProtocolError for a value that cannot be sent or a message too large.
QByteArray EncodeRequest(const QString& coClass, const QString& operation, const QCborArray& args);
FacadeRequest DecodeRequest(const QByteArray& message);
QByteArray EncodeResult(const QCborArray& results);
QByteArray EncodeError(quint32 hresult, const QString& text);
// An EOleException with its HRESULT and text; any other exception as kUnexpectedServerError.
QByteArray EncodeException(const std::exception& error);
// The results; EOleException with the server's HRESULT and text for an error response.
QCborArray DecodeResponse(const QByteArray& message);

namespace FacadeValue {

QCborValue FromDataSet(DataSet& dataSet, MarshalOptions options);
// A dataset already in its wire form (DataSet::ToCbor's), sent as it is.
QCborValue FromDataSetCbor(QByteArray wire);
std::unique_ptr<DataSet> ToDataSet(const QCborValue& value);
// An invalid date time travels as null and reads back as an invalid date time.
QCborValue FromDateTime(const QDateTime& value);
QDateTime ToDateTime(const QCborValue& value);

} // namespace FacadeValue

// Checked readers of one value of an argument or result list. A missing value or one of another
// kind throws FacadeProtocolError naming it by its 0-based index ("argument 2", "result 0").
enum class FacadeItem { Argument, Result };

QString ArgString(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
// A text of at most maxLength characters (UTF-16 code units), as the column it goes into takes.
QString ArgText(const QCborArray& items, qsizetype index, qsizetype maxLength, FacadeItem role = FacadeItem::Argument);
// The same check for an argument decoded already (a typed handler's): throws as ArgText does.
void RequireArgLength(const QString& text, qsizetype index, qsizetype maxLength);
int ArgInt(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
qint64 ArgInt64(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
bool ArgBool(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
// Takes integers too.
double ArgDouble(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
QByteArray ArgBytes(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
// Takes null as an invalid date time.
QDateTime ArgDateTime(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
std::unique_ptr<DataSet> ArgDataSet(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);
QCborArray ArgArray(const QCborArray& items, qsizetype index, FacadeItem role = FacadeItem::Argument);

} // namespace qor
