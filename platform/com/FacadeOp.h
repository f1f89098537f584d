#pragma once

#include "DataSet.h"
#include "FacadeAccess.h"
#include "FacadeWire.h"

#include <QCborArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// One facade operation described once, for both sides: its co-class, name, argument and result
// types, whether it reads or writes and whether it takes the session ticket. The client calls it
// with FacadeProxy::Call, the server registers its handler with Dispatcher::Register; both
// encode and decode the values by the types written here.
//
//   inline constexpr FacadeCoClass kCoClass{"GetPatient"};
//   inline constexpr FacadeOp<std::unique_ptr<DataSet>(QString)> FindByCodeNumber{
//       kCoClass, "FindByCodeNumber", FacadeAccess::Read};

namespace qor {

// Whether the first argument on the wire is the session ticket (every operation but those that
// make a session or need none).
enum class FacadeTicket {
    Required,
    None,
};

struct FacadeCoClass {
    const char* name;
};

// The dataset an operation answers.
using FacadeDataSet = std::unique_ptr<DataSet>;

// The untyped part of a descriptor: what lists of operations, the protocol test and the
// dispatcher need.
struct FacadeOperationInfo {
    const char* coClass;
    const char* name;
    FacadeAccess access;
    FacadeTicket ticket;

    QString CoClass() const { return QString::fromLatin1(coClass); }
    QString Name() const { return QString::fromLatin1(name); }
};

// Argument types that say how a dataset travels: FacadeDelta the New, Modified and Deleted rows
// (the changes to save), FacadeRows every row that is not deleted. The client passes the
// dataset; the server's handler receives the dataset that arrived.
template <MarshalOptions Options>
struct FacadeDataSetArgument {
    DataSet& rows;
    FacadeDataSetArgument(DataSet& dataSet) : rows(dataSet) {}
};
using FacadeDelta = FacadeDataSetArgument<MarshalOptions::ModifiedOnly>;
using FacadeRows = FacadeDataSetArgument<MarshalOptions::AllRecords>;

// How one value of type T is written and read; Decode throws FacadeProtocolError naming the
// value by its index and role. A type gets its wire form by a specialization.
template <typename T>
struct FacadeCodec;

// A value CBOR holds as it is, read back with its checked reader (FacadeWire.h).
template <typename T, T (*Read)(const QCborArray&, qsizetype, FacadeItem)>
struct FacadePlainCodec {
    static QCborValue Encode(const T& value) { return value; }
    static T Decode(const QCborArray& items, qsizetype index, FacadeItem role) { return Read(items, index, role); }
};

template <>
struct FacadeCodec<bool> : FacadePlainCodec<bool, ArgBool> {
};
template <>
struct FacadeCodec<int> : FacadePlainCodec<int, ArgInt> {
};
template <>
struct FacadeCodec<qint64> : FacadePlainCodec<qint64, ArgInt64> {
};
template <>
struct FacadeCodec<double> : FacadePlainCodec<double, ArgDouble> {
};
template <>
struct FacadeCodec<QString> : FacadePlainCodec<QString, ArgString> {
};
template <>
struct FacadeCodec<QByteArray> : FacadePlainCodec<QByteArray, ArgBytes> {
};
// A variant array, as it stands.
template <>
struct FacadeCodec<QCborArray> : FacadePlainCodec<QCborArray, ArgArray> {
};
// Null for an invalid date time.
template <>
struct FacadeCodec<QDateTime> {
    static QCborValue Encode(const QDateTime& value) { return FacadeValue::FromDateTime(value); }
    static QDateTime Decode(const QCborArray& items, qsizetype index, FacadeItem role) { return ArgDateTime(items, index, role); }
};
// A day as a date time at midnight; a null date and the empty date travel as null.
template <>
struct FacadeCodec<QDate> {
    static QCborValue Encode(const QDate& value);
    static QDate Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        return ArgDateTime(items, index, role).date();
    }
};
// An array of int32.
template <>
struct FacadeCodec<QList<int>> {
    static QCborValue Encode(const QList<int>& value);
    static QList<int> Decode(const QCborArray& items, qsizetype index, FacadeItem role);
};
// A dataset result: every row that is not deleted.
template <>
struct FacadeCodec<std::unique_ptr<DataSet>> {
    static QCborValue Encode(const std::unique_ptr<DataSet>& value)
    {
        return FacadeValue::FromDataSet(*value, MarshalOptions::AllRecords);
    }
    static std::unique_ptr<DataSet> Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        return ArgDataSet(items, index, role);
    }
};
template <MarshalOptions Options>
struct FacadeCodec<FacadeDataSetArgument<Options>> {
    static QCborValue Encode(const FacadeDataSetArgument<Options>& value)
    {
        return FacadeValue::FromDataSet(value.rows, Options);
    }
    static std::unique_ptr<DataSet> Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        return ArgDataSet(items, index, role);
    }
};

// What the server's handler receives for an argument of type T.
template <typename T>
using FacadeDecoded = decltype(FacadeCodec<T>::Decode(std::declval<const QCborArray&>(), 0, FacadeItem::Argument));

namespace detail {
template <typename T>
struct IsOptional : std::false_type {
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
};

// A handler may take a dataset argument as the rows themselves rather than their owner.
template <typename T>
struct ByReference {
    using type = T;
};
template <>
struct ByReference<std::unique_ptr<DataSet>> {
    using type = DataSet&;
};
template <typename T>
T&& AsReference(T&& value)
{
    return std::forward<T>(value);
}
inline DataSet& AsReference(std::unique_ptr<DataSet>&& rows)
{
    return *rows;
}
template <typename Handler, typename Context, typename... Arguments>
struct Takes : std::is_invocable<const Handler&, Context&, Arguments...> {
};
} // namespace detail

// A value that may be missing: as an argument the last ones may be left out (nothing is sent for
// std::nullopt), as a result it is null. Both read back as std::nullopt, a null too.
template <typename T>
struct FacadeCodec<std::optional<T>> {
    static bool IsSent(const std::optional<T>& value) { return value.has_value(); }
    static QCborValue Encode(const std::optional<T>& value)
    {
        return value ? FacadeCodec<T>::Encode(*value) : QCborValue(nullptr);
    }
    static std::optional<FacadeDecoded<T>> Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        if (index >= items.size() || items.at(index).isNull())
            return std::nullopt;
        return FacadeCodec<T>::Decode(items, index, role);
    }
};

// The result list of an operation returning R: nothing for void, the elements of a tuple in
// order, else R as the one result. A type of several results specializes it.
template <typename R>
struct FacadeResults {
    static QCborArray Encode(const R& value) { return {FacadeCodec<R>::Encode(value)}; }
    static R Decode(const QCborArray& results) { return FacadeCodec<R>::Decode(results, 0, FacadeItem::Result); }
};
template <>
struct FacadeResults<void> {
    static void Decode(const QCborArray&) {}
};
template <typename... T>
struct FacadeResults<std::tuple<T...>> {
    static QCborArray Encode(const std::tuple<T...>& value)
    {
        return std::apply([](const T&... item) { return QCborArray{FacadeCodec<T>::Encode(item)...}; }, value);
    }
    static std::tuple<T...> Decode(const QCborArray& results) { return DecodeAll(results, std::index_sequence_for<T...>()); }

private:
    template <std::size_t... I>
    static std::tuple<T...> DecodeAll(const QCborArray& results, std::index_sequence<I...>)
    {
        return {FacadeCodec<T>::Decode(results, qsizetype(I), FacadeItem::Result)...};
    }
};

template <typename Signature>
class FacadeOp;

template <typename R, typename... A>
class FacadeOp<R(A...)> : public FacadeOperationInfo {
public:
    using Result = R;

    constexpr FacadeOp(FacadeCoClass coClass, const char* name, FacadeAccess access, FacadeTicket ticket = FacadeTicket::Required)
        : FacadeOperationInfo{coClass.name, name, access, ticket}
    {
    }

    // The argument list on the wire: the ticket (when the operation takes one), then the values.
    QCborArray EncodeArguments(const QString& sessionTicket, const A&... values) const
    {
        QCborArray wire;
        if (ticket == FacadeTicket::Required)
            wire.append(sessionTicket);
        (Append<A>(wire, values), ...);
        return wire;
    }

    // The server's side: the arguments after the ticket, decoded by type, passed to the handler
    // after the context. FacadeProtocolError for a missing value, one of another type and
    // values beyond the last argument.
    template <typename Handler, typename Context>
    QCborArray Dispatch(const Handler& handler, Context& context, const QCborArray& args) const
    {
        if (args.size() > qsizetype(sizeof...(A)))
            throw FacadeProtocolError(
                QStringLiteral("%1.%2 takes %3 arguments, not %4").arg(CoClass(), Name()).arg(sizeof...(A)).arg(args.size()));
        return Run(handler, context, args, std::index_sequence_for<A...>());
    }

    // Whether Dispatch can pass the decoded arguments to the handler, the datasets as owners or as
    // the rows. (The second is asked only when the first fails: a generic handler's body may not
    // compile for the other.)
    template <typename Handler, typename Context>
    static constexpr bool kTakesDecoded =
        std::disjunction_v<detail::Takes<Handler, Context, FacadeDecoded<A>...>,
                           detail::Takes<Handler, Context, typename detail::ByReference<FacadeDecoded<A>>::type...>>;

private:
    template <typename T>
    static void Append(QCborArray& wire, const T& value)
    {
        if constexpr (detail::IsOptional<T>::value) {
            if (!FacadeCodec<T>::IsSent(value))
                return;
        }
        wire.append(FacadeCodec<T>::Encode(value));
    }

    template <typename Handler, typename Context, std::size_t... I>
    static QCborArray Run(const Handler& handler, Context& context, const QCborArray& args, std::index_sequence<I...>)
    {
        // The decoded values live until the end of the handler's call, so rows passed by
        // reference stay valid.
        const auto call = [&]() -> decltype(auto) {
            if constexpr (detail::Takes<Handler, Context, FacadeDecoded<A>...>::value)
                return handler(context, FacadeCodec<A>::Decode(args, qsizetype(I), FacadeItem::Argument)...);
            else
                return handler(context, detail::AsReference(FacadeCodec<A>::Decode(args, qsizetype(I), FacadeItem::Argument))...);
        };
        using Returned = std::remove_cvref_t<decltype(call())>;
        if constexpr (std::is_void_v<Returned>) {
            call();
            return {};
        } else if constexpr (std::is_same_v<Returned, QCborArray>) {
            // A handler whose result helpers build the results list themselves.
            return call();
        } else {
            static_assert(std::is_convertible_v<Returned, R>, "the handler returns the operation's result type");
            return FacadeResults<R>::Encode(call());
        }
    }
};

} // namespace qor
