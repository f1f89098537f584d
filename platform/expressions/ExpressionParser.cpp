/*
 * Turns a token list into a tree of nodes by recursive descent. Parse first checks that the
 * parentheses balance, then one Parser walks the tokens from front to back, with a method for each
 * operator level and m_pos as the shared cursor. Each level asks the next tighter one for its
 * operands, and a group or an argument starts again at Comparison. Syntax errors leave as
 * ExpressionError, so the caller gets a whole tree or none.
 */
#include "ExpressionParser.h"

#include "ExpressionError.h"

#include <initializer_list>

namespace qor::expr {

namespace {

// Runs ahead of the parser so that an unbalanced formula gets its own fault instead of the general
// Unreduced. The count may not drop below zero on the way: ")(" fails at its first token although
// the totals match.
void CheckParentheses(const std::vector<Token>& tokens)
{
    int depth = 0;
    for (const Token& token : tokens) {
        if (token.type != Token::Type::Operator)
            continue;
        if (token.op == Op::Open)
            ++depth;
        else if (token.op == Op::Close && --depth < 0)
            throw ExpressionError(ExpressionFault::MissingOpeningParenthesis);
    }
    if (depth > 0)
        throw ExpressionError(ExpressionFault::MissingClosingParenthesis);
}

class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    std::unique_ptr<Node> Run()
    {
        auto root = Comparison();
        // Tokens are left over when two operands stand side by side, as in "1 2"; a tree of the
        // first part alone would hide that.
        if (m_pos != m_tokens.size())
            throw ExpressionError(ExpressionFault::Unreduced);
        return root;
    }

private:
    using Level = std::unique_ptr<Node> (Parser::*)();

    const Token* Peek() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }

    // Takes the next token when it is one of the operators.
    const Token* TakeOperator(std::initializer_list<Op> ops)
    {
        const Token* token = Peek();
        if (!token || token->type != Token::Type::Operator)
            return nullptr;
        for (Op op : ops)
            if (token->op == op) {
                ++m_pos;
                return token;
            }
        return nullptr;
    }

    void Expect(Op op)
    {
        if (!TakeOperator({op}))
            throw ExpressionError(ExpressionFault::Unreduced);
    }

    // Loops instead of recursing on the right, so equal levels group from the left: 10 - 4 - 3
    // becomes (10 - 4) - 3 = 3. Power shares its level with multiplication and follows the same
    // rule, so 2 ^ 3 ^ 2 gives 64.
    std::unique_ptr<Node> LeftToRight(Level operand, std::initializer_list<Op> ops)
    {
        auto left = (this->*operand)();
        while (const Token* token = TakeOperator(ops)) {
            auto node = std::make_unique<Node>();
            node->type = Node::Type::Binary;
            node->op = token->op;
            // Must be read before left is moved into the operands, which empties the pointer.
            node->firstTokenKind = left->firstTokenKind;
            node->operands.push_back(std::move(left));
            node->operands.push_back((this->*operand)());
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> Comparison()
    {
        return LeftToRight(&Parser::Additive, {Op::PrefixEqual, Op::Equal, Op::NotEqual, Op::Less, Op::LessOrEqual, Op::Greater,
                                               Op::GreaterOrEqual, Op::ContainedIn});
    }

    std::unique_ptr<Node> Additive() { return LeftToRight(&Parser::Multiplicative, {Op::Add, Op::Subtract, Op::Or, Op::Xor}); }

    std::unique_ptr<Node> Multiplicative()
    {
        return LeftToRight(&Parser::Unary, {Op::Power, Op::Multiply, Op::Divide, Op::Remainder, Op::And});
    }

    std::unique_ptr<Node> Unary()
    {
        const Token* token = TakeOperator({Op::Not, Op::Subtract, Op::Add});
        if (!token)
            return Primary();
        auto node = std::make_unique<Node>();
        node->type = Node::Type::Unary;
        node->op = token->op;
        node->firstTokenKind = TokenKind::Operator;
        // Recursion allows stacked operators such as "- - 5". A sign binds tighter than a power:
        // -2 ^ 2 is (-2) ^ 2 = 4.
        node->operands.push_back(Unary());
        return node;
    }

    std::unique_ptr<Node> Primary()
    {
        const Token* token = Peek();
        if (!token)
            throw ExpressionError(ExpressionFault::Unreduced);
        ++m_pos;
        switch (token->type) {
        case Token::Type::Literal:
            return Literal(*token);
        case Token::Type::Name:
            return Identifier(*token);
        case Token::Type::Function:
            return Call(*token);
        case Token::Type::Operator:
            break;
        }
        if (token->op != Op::Open)
            throw ExpressionError(ExpressionFault::Unreduced);
        auto inner = Comparison();
        Expect(Op::Close);
        // A group adds no node of its own; its inner root is relabelled, since the first token is
        // now the opening parenthesis.
        inner->firstTokenKind = TokenKind::Operator;
        return inner;
    }

    static std::unique_ptr<Node> Literal(const Token& token)
    {
        auto node = std::make_unique<Node>();
        node->value = token.value;
        node->firstTokenKind = token.kind;
        return node;
    }

    std::unique_ptr<Node> Identifier(const Token& token)
    {
        auto node = std::make_unique<Node>();
        node->type = Node::Type::Identifier;
        node->name = token.name;
        node->firstTokenKind = TokenKind::Identifier;
        // Takes one qualifier at most, so the second member operator in "a.b.c" is left for Run to
        // reject.
        if (TakeOperator({Op::Member})) {
            const Token* member = Peek();
            if (!member || member->type != Token::Type::Name)
                throw ExpressionError(ExpressionFault::Unreduced);
            ++m_pos;
            node->alias = token.name;
            node->name = member->name;
        }
        return node;
    }

    std::unique_ptr<Node> Call(const Token& token)
    {
        auto node = std::make_unique<Node>();
        node->type = Node::Type::Call;
        node->name = token.name;
        Expect(Op::Open);
        if (TakeOperator({Op::Close}))
            return node;
        do {
            // Tested before the next argument is parsed, so 32 arguments pass and a 33rd throws.
            if (node->operands.size() == kMaxArguments)
                throw ExpressionError(ExpressionFault::Unreduced);
            node->operands.push_back(Comparison());
        } while (TakeOperator({Op::Comma}));
        Expect(Op::Close);
        return node;
    }

    // A reference, so the caller's list must outlive the parser; Peek hands out pointers into it.
    const std::vector<Token>& m_tokens;
    std::size_t m_pos = 0;
};

} // namespace

std::unique_ptr<Node> Parse(const std::vector<Token>& tokens)
{
    CheckParentheses(tokens);
    return Parser(tokens).Run();
}

} // namespace qor::expr
