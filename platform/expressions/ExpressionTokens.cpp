/*
 * Turns formula text into tokens in two passes. PrepareFormula gives the word operators their
 * dotted spelling, and Tokenize then cuts the text into tokens, choosing a reader by the first
 * character. The order matters: without the first pass, "and" in "a and b" would come out as a
 * plain name. Both passes find the end of a string literal through LiteralEnd, so they agree on
 * what is quoted. Each reader starts at m_pos and must leave it past what it took.
 */
#include "ExpressionTokens.h"

#include "ExpressionError.h"

#include <array>
#include <limits>

namespace qor::expr {

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= ' ';
}

bool IsExtraLetter(QChar c)
{
    return QStringView(u"ÄÅÖäåö").contains(c);
}

bool IsNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || IsExtraLetter(c);
}

bool IsNamePart(QChar c)
{
    return IsNameStart(c) || c.isDigit();
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// End (one past the closing quote) of the literal opening at start; -1 when it is not closed.
qsizetype LiteralEnd(const QString& text, qsizetype start)
{
    // A doubled quote stands for one quote inside the literal, so the scan steps over both. For
    // 'it''s' from 0 the pair is at 3 and 4, the closing quote at 6, and the result is 7.
    const QChar quote = text[start];
    qsizetype i = start + 1;
    while (i < text.size()) {
        if (text[i] != quote) {
            ++i;
        } else if (i + 1 < text.size() && text[i + 1] == quote) {
            i += 2;
        } else {
            return i + 1;
        }
    }
    return -1;
}

QString RewriteWordOperators(QString text)
{
    // Each replacement keeps the blanks of its pattern, since a later pattern may need them: "a
    // and not b" becomes "a .and. not b", whose " not " still matches. The blanks also keep names
    // such as "band" intact.
    static const std::array<std::pair<const char*, const char*>, 5> rewrites{{
        {" and ", " .and. "},
        {" or ", " .or. "},
        {" xor ", " .xor. "},
        {"(not ", "(.not. "},
        {" not ", " .not. "},
    }};
    for (const auto& [word, dotted] : rewrites)
        text.replace(QLatin1String(word), QLatin1String(dotted), Qt::CaseInsensitive);
    return text;
}

// Covers a leading "not", which has no blank or parenthesis before it for the rewrite table to
// match. "not(x)" qualifies, "notes" does not.
bool StartsWithNotWord(const QString& text)
{
    return text.startsWith(QLatin1String("not"), Qt::CaseInsensitive) &&
           (text.size() == 3 || IsBlank(text[3]) || text[3] == u'(');
}

class Tokenizer {
public:
    explicit Tokenizer(const QString& text) : m_text(text) {}

    std::vector<Token> Run()
    {
        while (SkipBlanks()) {
            // Tested before the read, so 256 tokens pass and the start of a 257th throws.
            if (m_tokens.size() == kMaxTokens)
                throw ExpressionError(ExpressionFault::UnknownToken, RestOfWord());
            m_tokens.push_back(Next());
        }
        // Gives the list away, so a Tokenizer serves for one run.
        return std::move(m_tokens);
    }

private:
    bool SkipBlanks()
    {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size();
    }

    // Past the end this gives a null character, which fails each test the callers make, so they
    // need no bounds check of their own.
    QChar At(qsizetype pos) const { return pos < m_text.size() ? m_text[pos] : QChar(); }

    QString RestOfWord() const
    {
        qsizetype end = m_pos;
        while (end < m_text.size() && !IsBlank(m_text[end]))
            ++end;
        return m_text.mid(m_pos, end - m_pos);
    }

    Token Next()
    {
        const QChar c = m_text[m_pos];
        if (c.isDigit())
            return Number();
        if (IsQuote(c))
            return String();
        if (IsNameStart(c))
            return Name();
        if (c == u'.')
            return Dotted();
        return Symbol();
    }

    // A sign in front is not part of the number; it arrives as its own operator. "1.5e-3" is one
    // token, while "1-3" stops at the minus.
    Token Number()
    {
        const qsizetype start = m_pos;
        bool point = false;
        bool exponent = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'.') {
                if (point)
                    throw ExpressionError(ExpressionFault::SecondPoint);
                point = true;
            } else if (c == u'e' || c == u'E') {
                if (exponent)
                    throw ExpressionError(ExpressionFault::SecondExponent);
                exponent = true;
                // Steps over a sign right after the exponent letter, which the digit test would
                // otherwise take as the end of the number.
                if (At(m_pos + 1) == u'+' || At(m_pos + 1) == u'-')
                    ++m_pos;
            } else if (!c.isDigit()) {
                break;
            }
            ++m_pos;
        }
        const QString digits = m_text.mid(start, m_pos - start);
        bool ok = false;
        Token token;
        if (point || exponent) {
            token.value = digits.toDouble(&ok);
            token.kind = TokenKind::Real;
        } else {
            const qlonglong number = digits.toLongLong(&ok);
            // Uses int where the number fits: 2147483647 is stored as int, 2147483648 as
            // qlonglong. Digits beyond 64 bits fail the conversion and do not turn into a real.
            token.value = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                              ? QVariant(int(number))
                              : QVariant(number);
            token.kind = TokenKind::Integer;
        }
        if (!ok)
            throw ExpressionError(ExpressionFault::Conversion);
        return token;
    }

    Token String()
    {
        const QChar quote = m_text[m_pos];
        const qsizetype end = LiteralEnd(m_text, m_pos);
        if (end < 0)
            throw ExpressionError(quote == u'"' ? ExpressionFault::UnclosedDoubleQuote : ExpressionFault::UnclosedSingleQuote);
        // Drops the two outer quotes, then folds the doubled ones: 'it''s' has length 7, so 5
        // characters are kept and become it's.
        QString body = m_text.mid(m_pos + 1, end - m_pos - 2);
        body.replace(QString(2, quote), QString(quote));
        m_pos = end;
        Token token;
        token.value = body;
        token.kind = TokenKind::String;
        return token;
    }

    Token Name()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && IsNamePart(m_text[m_pos]))
            ++m_pos;
        Token token;
        token.name = m_text.mid(start, m_pos - start);
        // The parenthesis must follow directly: "f(1)" is a call, whereas in "f (1)" f is a plain
        // name and the parser rejects the formula.
        token.type = At(m_pos) == u'(' ? Token::Type::Function : Token::Type::Name;
        token.kind = TokenKind::Identifier;
        return token;
    }

    // .T., .F., .not., .and., .or., .xor., or the "." between an alias and a name.
    Token Dotted()
    {
        qsizetype end = m_pos + 1;
        while (end < m_text.size() && IsNamePart(m_text[end]))
            ++end;
        const QString word = m_text.mid(m_pos + 1, end - m_pos - 1).toLower();
        // Dotted words are tried before the member point: "x.or.y" gives Or, but "x.orders" has no
        // closing point and gives a member.
        if (At(end) == u'.') {
            static const std::array<std::pair<const char*, Op>, 4> words{{
                {"not", Op::Not},
                {"and", Op::And},
                {"or", Op::Or},
                {"xor", Op::Xor},
            }};
            if (word == QLatin1String("t") || word == QLatin1String("f")) {
                m_pos = end + 1;
                return Logical(word == QLatin1String("t"));
            }
            for (const auto& [text, op] : words)
                if (word == QLatin1String(text)) {
                    m_pos = end + 1;
                    return Operator(op);
                }
        }
        // A member point needs a name on both sides. A number cannot start with a point either, so
        // ".5" ends in the throw below.
        if (!m_tokens.empty() && m_tokens.back().type == Token::Type::Name && IsNameStart(At(m_pos + 1))) {
            ++m_pos;
            return Operator(Op::Member);
        }
        throw ExpressionError(ExpressionFault::UnknownIdentifier, RestOfWord());
    }

    Token Symbol()
    {
        struct Spelling {
            const char* text;
            Op op;
        };
        // Longer spellings first so that "**" wins over "*".
        static const std::array<Spelling, 22> spellings{{
            {"**", Op::Power},       {"==", Op::Equal},          {"<>", Op::NotEqual}, {"!=", Op::NotEqual},
            {"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"->", Op::Member},   {"+", Op::Add},
            {"-", Op::Subtract},     {"*", Op::Multiply},        {"/", Op::Divide},    {"^", Op::Power},
            {"%", Op::Remainder},    {"=", Op::PrefixEqual},     {"#", Op::NotEqual},  {"<", Op::Less},
            {">", Op::Greater},      {"$", Op::ContainedIn},     {"!", Op::Not},       {"(", Op::Open},
            {")", Op::Close},        {",", Op::Comma},
        }};
        for (const Spelling& spelling : spellings) {
            const QLatin1String text(spelling.text);
            if (QStringView(m_text).mid(m_pos).startsWith(text)) {
                m_pos += text.size();
                return Operator(spelling.op);
            }
        }
        throw ExpressionError(ExpressionFault::UnknownToken, QString(m_text[m_pos]));
    }

    static Token Operator(Op op)
    {
        Token token;
        token.type = Token::Type::Operator;
        token.op = op;
        token.kind = TokenKind::Operator;
        return token;
    }

    static Token Logical(bool value)
    {
        Token token;
        token.value = value;
        // Logical constants report the integer kind although the value is stored as a bool.
        token.kind = TokenKind::Integer;
        return token;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    std::vector<Token> m_tokens;
};

} // namespace

QString PrepareFormula(const QString& formula)
{
    QString text = formula.trimmed();
    if (text.isEmpty())
        throw ExpressionError(ExpressionFault::EmptyLine);
    if (StartsWithNotWord(text))
        text = QStringLiteral(".not. ") + text.mid(3);

    QString prepared;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype quote = pos;
        while (quote < text.size() && !IsQuote(text[quote]))
            ++quote;
        // Rewrites just the stretch between literals: in "a and 'x and y'" the first word changes
        // and the quoted one stays.
        prepared += RewriteWordOperators(text.mid(pos, quote - pos));
        if (quote == text.size())
            break;
        const qsizetype end = LiteralEnd(text, quote);
        if (end < 0) {
            // An unclosed literal is copied unchanged so that Tokenize meets the open quote and
            // reports it.
            prepared += text.mid(quote);
            break;
        }
        prepared += text.mid(quote, end - quote);
        pos = end;
    }
    return prepared;
}

std::vector<Token> Tokenize(const QString& text)
{
    return Tokenizer(text).Run();
}

} // namespace qor::expr
