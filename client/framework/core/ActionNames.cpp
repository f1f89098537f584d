#include "ActionNames.h"

#include <array>
#include <optional>

namespace qor {

namespace {

constexpr unsigned kPatientFlag = 0x04;
constexpr unsigned kUserFlag = 0x08;
constexpr unsigned kUnboundBit = 0x80;
constexpr unsigned kHighestFlag = 0x40;

std::optional<unsigned> UpperHexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return unsigned(c.unicode() - '0');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return unsigned(c.unicode() - 'A' + 10);
    return std::nullopt;
}

// The flags in the fourth and fifth characters of a name that contains "act".
std::optional<unsigned> ActionFlags(const QString& actionName)
{
    if (!actionName.contains(QLatin1String("act")) || actionName.size() < 5)
        return std::nullopt;
    const std::optional<unsigned> high = UpperHexDigit(actionName[3]);
    const std::optional<unsigned> low = UpperHexDigit(actionName[4]);
    if (!high || !low)
        return std::nullopt;
    return *high << 4 | *low;
}

bool IsUnbound(unsigned flags)
{
    return (flags & (kPatientFlag | kUserFlag)) == 0;
}

bool IsSingleFlag(unsigned bit)
{
    return bit != 0 && bit <= kHighestFlag && (bit & (bit - 1)) == 0;
}

} // namespace

unsigned ActionContextBit(int context)
{
    static constexpr std::array<unsigned, 8> kBits = {0x01, 0x02, 0x04, 0x08, 0x80, 0x10, 0x20, 0x40};
    if (context < 1 || context > int(kBits.size()))
        return 0;
    return kBits[size_t(context - 1)];
}

bool ActionHasContext(const QString& actionName, unsigned bit)
{
    const std::optional<unsigned> flags = ActionFlags(actionName);
    if (!flags)
        return false;
    if (bit == kUnboundBit)
        return IsUnbound(*flags);
    return IsSingleFlag(bit) && (*flags & bit) != 0;
}

bool IsActionInContext(const QString& actionName, unsigned bit)
{
    return ActionHasContext(actionName, bit);
}

unsigned ActionNameToMenuGroups(const QString& actionName)
{
    const std::optional<unsigned> flags = ActionFlags(actionName);
    if (!flags)
        return 0;
    unsigned groups = (*flags >> 4) << 6 | (*flags & 3) << 1;
    if (*flags & kPatientFlag)
        groups |= 0x08;
    if (*flags & kUserFlag)
        groups |= 0x10;
    if (IsUnbound(*flags))
        groups |= 0x20;
    return groups;
}

} // namespace qor
