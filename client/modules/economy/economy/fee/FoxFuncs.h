#pragma once

#include "Error.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace qor {

// The fee formula evaluator: the client's formula evaluator with named variables and a library of
// xBase-style functions. A function is called by any name whose first four letters are its key
// (SUBSTRING reaches SUBS); every failure throws the evaluator's exception.
class IFoxExp {
public:
    virtual ~IFoxExp() = default;

    virtual bool EvaluateAsBoolean(const QString& formula) = 0;
    virtual void EvaluateAsString(const QString& formula, QString& text) = 0;
    virtual int EvaluateAsInteger(const QString& formula) = 0;
    virtual double EvaluateAsFloat(const QString& formula) = 0;
    // A formula reads the value as alias->name (or name for an empty alias). A name added again
    // hides the older value.
    virtual void AddVariable(const QString& name, const QString& alias, const QVariant& value) = 0;
};

std::shared_ptr<IFoxExp> CreateFoxExp();

// Raised when a formula calls a function with fewer arguments than it needs.
class TFoxArgumentError : public Exception {
public:
    TFoxArgumentError(const QString& function, int required);
};

} // namespace qor
