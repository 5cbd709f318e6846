/*
 * Rewrites statements from SQL Server's dialect for SQLite or PostgreSQL, and tests and quotes
 * names. A statement is cut into tokens, which are walked once from front to back, and at each
 * position a few rules are tried in a fixed order. A rule that fits writes its replacement and
 * reports how many tokens it used up; a token that no rule fits goes out unchanged. What differs
 * between the two engines sits in one constant for each, which the cutting into tokens consults as
 * well. The lists of reserved words are found by binary search, so they have to stay sorted, which
 * the build checks.
 */
#include <kivaro/platform/sql/Dialects.h>

#include <kivaro/platform/conversions/Strings.h>

#include <QList>

#include <algorithm>
#include <array>
#include <string_view>

namespace Kivaro::Platform {

namespace {

// Both views point into the statement that was cut up, so they hold no text of their own and are
// valid only as long as it is. Gaps and texts of all tokens, put one after the other, give back
// the whole statement.
struct Token {
    /// The blanks and comments in front of it.
    QStringView Gap;
    // Empty in one case only: when the statement ends in blanks or a comment, the last token is
    // that gap with no text. Code that looks at a text's first character relies on this and first
    // makes sure that another token follows.
    QStringView Text;
};

/// The length of `text` up to and including `end`, which is looked for from `from`; all of it without one.
qsizetype LengthThrough(QStringView text, QStringView end, qsizetype from)
{
    // For "'ab' c" and an apostrophe looked for from 1, it is found at 3 and the length is 4.
    // Starting past the opening mark matters, or that mark would be found as its own end. An
    // unclosed literal or comment takes in the rest of the statement.
    const qsizetype found = text.indexOf(end, from);
    return found < 0 ? text.size() : found + end.size();
}

// The length of the blanks and comments at the front of `text`, in any mixture. Control characters
// such as tabs and line breaks count as blanks. A line comment takes its line break along: in "
// -- a\nselect" the gap is 2 + 5 = 7 characters long.
qsizetype GapLength(QStringView text)
{
    QStringView rest = text;
    while (!rest.isEmpty()) {
        if (rest.front() <= u' ')
            rest = rest.sliced(1);
        else if (rest.front() == u'-' && rest.startsWith(u"--"))
            rest = rest.sliced(LengthThrough(rest, u"\n", 2));
        else if (rest.front() == u'/' && rest.startsWith(u"/*"))
            rest = rest.sliced(LengthThrough(rest, u"*/", 2));
        else
            break;
    }
    return text.size() - rest.size();
}

bool IsWordCharacter(QChar c)
{
    // Everything beyond ASCII counts, which keeps names in other scripts in one piece. The dollar
    // counts as well, so "$1" and "a$b" are single words; DollarQuotedLength and IsPlainName,
    // which need it apart, exclude it themselves.
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == u'_' || c == u'$';
}

/// The length of an escape string E'...', in which a backslash escapes the character after it.
qsizetype EscapeStringLength(QStringView text)
{
    // Starts behind the E and the opening apostrophe. In E'a\'b' the backslash at 3 skips the
    // apostrophe at 4, and the one at 6 closes the string, which gives 7.
    for (qsizetype i = 2; i < text.size(); ++i) {
        const bool isQuote = text[i] == u'\'';
        if (text[i] == u'\\' || (isQuote && text.sliced(i + 1).startsWith(u'\'')))
            ++i; // an escaped character, or a doubled apostrophe
        else if (isQuote)
            return i + 1;
    }
    // The string is not closed. Should its last character be a backslash, `i` has gone past the
    // end by now, so the size is returned and not `i`.
    return text.size();
}

/// The length of a dollar-quoted string $tag$...$tag$, or 0 when `text` starts with none: "$1" is a
/// parameter.
qsizetype DollarQuotedLength(QStringView text)
{
    const auto isTagCharacter = [](QChar c) { return c != u'$' && IsWordCharacter(c); };
    // The position of the first character that cannot belong to the tag: 1 for "$$", 2 for "$a$".
    // The search starts at 1, so `text` must not be empty; TokenLength has seen the dollar before
    // it calls.
    const qsizetype tagEnd = std::find_if_not(text.begin() + 1, text.end(), isTagCharacter) - text.begin();
    // A tag may be empty but may not start with a digit, which keeps "$1$" from opening a string.
    // The test for `tagEnd` > 1 comes before the digit's, since with an empty tag `text[1]` is the
    // second dollar.
    if (tagEnd == text.size() || text[tagEnd] != u'$' || (tagEnd > 1 && text[1].isDigit()))
        return 0;
    // The opening tag with both its dollars is also the closing one. For "$a$x$a$ y" it is "$a$",
    // looked for from 3 and found at 4, so the length is 7. Another tag inside, such as "$b$",
    // does not end the string.
    return LengthThrough(text, text.first(tagEnd + 1), tagEnd + 1);
}

/// A doubled quote needs no rule of its own: it reads as two tokens with nothing between them.
/// `postgresStrings`: PostgreSQL's escape strings and dollar-quoted strings are single tokens.
qsizetype TokenLength(QStringView text, bool postgresStrings)
{
    // Nothing is left behind the gap. This is the one case that gives 0, and it ends the loop that
    // cuts up the statement.
    if (text.isEmpty())
        return 0;
    const QChar first = text.front();
    // The literal or quoted name is taken whole, so that words, dots and comment marks inside it
    // are not matched by any rule.
    if (first == u'\'' || first == u'"' || first == u'`')
        return LengthThrough(text, text.first(1), 1);
    if (first == u'[')
        return LengthThrough(text, u"]", 1);
    // Has to come before the reading of words, which would take the E alone and leave the string
    // to the plain rule, where a backslash does not protect an apostrophe. The E of a longer word
    // is no danger: "type" is read in one piece from its t.
    if (postgresStrings && (first == u'E' || first == u'e') && text.sliced(1).startsWith(u'\''))
        return EscapeStringLength(text);
    // A result of 0 falls through to the words, where "$1" is read as one token of two characters.
    if (const qsizetype dollarQuoted = postgresStrings && first == u'$' ? DollarQuotedLength(text) : 0)
        return dollarQuoted;
    // A run of word characters, such as "orders" or "0x1F", or a single character of any other
    // kind: for "(" the run has length 0, and the 1 makes sure that the loop over the statement
    // moves on. "@id" gives two tokens, "@" and "id".
    return qMax<qsizetype>(1, std::ranges::find_if_not(text, IsWordCharacter) - text.begin());
}

/// Whether the token is a literal text, in any of its forms.
bool IsText(QStringView token)
{
    const bool isEscapeString =
        (token.startsWith(u'E') || token.startsWith(u'e')) && token.sliced(1).startsWith(u'\'');
    // A lone "$" starts and ends with the same dollar, so the size has to be tested too.
    return token.startsWith(u'\'') || isEscapeString ||
           (token.size() > 1 && token.startsWith(u'$') && token.endsWith(u'$'));
}

/// Whether the token is a name, plain or quoted: a table's or its qualifiers'.
bool IsName(QStringView token)
{
    // The token must not be empty. TableQualifiers sees to that by finding the dot behind it
    // first, as only the last token can be empty.
    const QChar first = token.front();
    // E'...' and $$...$$ start with word characters as well, so the literals have to be ruled out
    // after that test.
    return first == u'"' || first == u'[' || first == u'`' || (IsWordCharacter(first) && !IsText(token));
}

/// How one engine says what SQL Server's dialect says.
struct Dialect {
    /// Stands for GETDATE(): the server's local time, to the millisecond.
    QStringView CurrentTime;
    /// The statement, with its columns but none of its rows.
    QStringView WithoutRows;
    /// The bytes of a binary literal, given as hexadecimal digits: "%1" stands for them.
    QStringView Binary;
    /// Whether "DB.dbo." has to go from the front of a table's name.
    bool DropsQualifiers;
    /// Whether a literal with a backslash is written as an escape string, in which the backslash is doubled.
    /// Such an engine also knows PostgreSQL's own literals, which are left as they are.
    bool EscapesBackslashes;
};

// The line break behind "%1" closes a line comment at the end of the statement, which would
// otherwise swallow the bracket and the limit.
constexpr Dialect Sqlite = {u"(strftime('%Y/%m/%d %H:%M:%f','now','localtime'))",
                            u"select * from (\n%1\n) limit 0", u"X'%1'", true, false};
// A server may be set to take a backslash in a plain literal for an escape. In an escape string it always
// is one, so a literal means the same whatever the setting; so does the argument of decode.
constexpr Dialect Postgres = {u"(statement_timestamp()::timestamp(3))",
                              u"select * from (\n%1\n) as fmtonly limit 0", u"decode('%1', 'hex')", false,
                              true};

// Cuts the statement up when it is built and writes the new one in Adapted(). It keeps views of
// the statement and a reference to the dialect, so both have to outlive it.
class Adapter
{
public:
    Adapter(QStringView text, const Dialect& dialect) : FDialect(dialect)
    {
        // Each round takes at least one character: either the gap has some or, with text behind
        // it, the token does. "select 'it''s'" gives "select", "'it'" and "'s'", the last with an
        // empty gap, by which WriteIfEscaped knows that the two pieces belong together.
        while (!text.isEmpty()) {
            const qsizetype gap = GapLength(text);
            const qsizetype length = TokenLength(text.sliced(gap), dialect.EscapesBackslashes);
            FTokens.append({text.first(gap), text.sliced(gap, length)});
            text = text.sliced(gap + length);
        }
    }

    // A second call finds `FNext` at the end and gives the same text again.
    QString Adapted()
    {
        // The gap in front of a position is written before any rule is tried, so comments and line
        // breaks there survive. Gaps between the tokens that a rule uses up are dropped, unless
        // the rule writes them.
        while (FNext < FTokens.size()) {
            FText += FTokens[FNext].Gap;
            // WriteNext looks around from `FNext` and leaves it where it is; it returns at least
            // 1, so the loop ends. The sum may go past the last token, as for a statement that
            // stops after "set fmtonly", which is why the loop tests with "less than".
            FNext += WriteNext();
        }
        // The statement is put into the pattern and is not itself searched for markers, so a "%1"
        // in one of its literals stays as it is.
        return FWithoutRows ? FDialect.WithoutRows.toString().arg(FText) : FText;
    }

private:
    // Whether the token `offset` places from the current one is this word, whatever its case.
    // Offsets before the first token or behind the last give false, so the rules may look back and
    // ahead freely. Quotes are part of a token's text, so "[set]" does not match "set".
    bool Is(qsizetype offset, QStringView text) const
    {
        const qsizetype index = FNext + offset;
        return index >= 0 && index < FTokens.size() && FTokens[index].Text.size() == text.size() &&
               FTokens[index].Text.compare(text, Qt::CaseInsensitive) == 0;
    }

    /// Writes what comes next, and returns how many tokens that took.
    qsizetype WriteNext()
    {
        // These statements have no counterpart in the other engines and are taken out. "set
        // fmtonly on select * from t set fmtonly off" leaves just the select, which Adapted() then
        // wraps so that it gives columns without rows.
        if (Is(0, u"set") && Is(1, u"fmtonly")) {
            // Once on, it stays on: a closing "set fmtonly off" must not undo it, since the
            // wrapping happens after the last token.
            FWithoutRows = FWithoutRows || Is(2, u"on");
            return 3;
        }
        if (Is(0, u"getdate") && Is(1, u"(") && Is(2, u")")) {
            FText += FDialect.CurrentTime;
            return 3;
        }
        if (const qsizetype qualifiers = TableQualifiers())
            return qualifiers;
        // This comes after the two tests for words and before the plain copy, as it may take
        // several tokens at once. For N'a\b' it declines at the N, which is dropped below, and in
        // the next round writes the literal as E'a\\b'.
        if (const qsizetype literal = WriteIfEscaped())
            return literal;
        // Dropping the N means writing nothing for it; the literal behind it is the next token and
        // goes through the rules by itself.
        if (IsNationalPrefix()) {
            // Without its N, a literal would run on from the one before it.
            if (FTokens[FNext].Gap.isEmpty() && FNext > 0 && IsText(FTokens[FNext - 1].Text))
                FText += u' ';
        } else if (!WriteIfBinary(FTokens[FNext].Text)) {
            // Reached when WriteIfBinary has written nothing; when it has, the token is already in
            // `FText` and must not be added again.
            FText += FTokens[FNext].Text;
        }
        return 1;
    }

    // value() gives an empty token for an index outside the list, so the callers may ask about the
    // places before the first token and behind the last.
    bool IsQuoted(qsizetype index) const { return FTokens.value(index).Text.startsWith(u'\''); }

    /// Writes a literal that holds a backslash as an escape string, and returns how many tokens it took. A
    /// doubled apostrophe splits a literal into tokens with nothing between them.
    qsizetype WriteIfEscaped()
    {
        // E'..', U&'..' and the like are the writer's own; N'..' loses its N.
        const QStringView before = FNext > 0 && FTokens[FNext].Gap.isEmpty() ? FTokens[FNext - 1].Text : u"";
        // A quoted token directly in front means that this is a later piece of a literal whose
        // first piece was left alone, and it has to be left alone too. In U&'a''\0041' the first
        // piece is held back by the "&" and the second by the first.
        const bool hasPrefix = !before.isEmpty() && (IsQuoted(FNext - 1) || before == u"&" ||
                                                     (IsWordCharacter(before.back()) && !Is(-1, u"N")));
        if (!FDialect.EscapesBackslashes || !IsQuoted(FNext) || hasPrefix)
            return 0;
        // Gathers all pieces before looking for a backslash, because the E has to stand in front
        // of the first even when the backslash comes later: 'it''s\x' is two tokens and becomes
        // E'it''s\\x'.
        qsizetype end = FNext + 1;
        while (IsQuoted(end) && FTokens[end].Gap.isEmpty())
            ++end;
        const auto pieces = FTokens.sliced(FNext, end - FNext);
        // Without a backslash the plain form means the same, and the pieces are then copied one by
        // one.
        if (std::ranges::none_of(pieces, [](const Token& piece) { return piece.Text.contains(u'\\'); }))
            return 0;
        FText += u'E';
        // The gaps between the pieces are empty, so their texts alone give the literal back,
        // doubled apostrophes included.
        for (const Token& piece : pieces)
            FText += piece.Text.toString().replace(u'\\', QStringLiteral("\\\\"));
        return end - FNext;
    }

    bool IsNationalPrefix() const
    {
        if (!Is(0, u"N"))
            return false;
        // The N has to touch the apostrophe. A column or an alias called n, as in "n = 'a'", is
        // kept, and so is an N at the end of the statement, where value() gives an empty token.
        const Token following = FTokens.value(FNext + 1);
        return following.Gap.isEmpty() && following.Text.startsWith(u'\'');
    }

    /// The number of tokens in the "DB.dbo." or "DB.." in front of a table's name.
    qsizetype TableQualifiers() const
    {
        // A table's name is recognised by the word right in front of it. A column written as
        // "t.name" in a select list or a condition has none of these there and keeps its
        // qualifier.
        constexpr QStringView keywords[] = {u"from", u"into", u"update", u"join", u"table"};
        if (!FDialect.DropsQualifiers || !Is(1, u".") || !IsName(FTokens[FNext].Text) ||
            std::ranges::none_of(keywords, [this](QStringView word) { return Is(-1, word); }))
            return 0;
        // "DB..t": the two dots follow each other, so the name and both dots go. The gap in front
        // of the name is already written, and "from DB..t" becomes "from t".
        if (Is(2, u"."))
            return 3;
        // "DB.dbo.t" loses four tokens, two names and two dots. "dbo.t" has no second dot and
        // stays as it is. The dot is looked for before the name, so that IsName is not given an
        // empty token.
        return Is(3, u".") && IsName(FTokens[FNext + 2].Text) ? 4 : 0;
    }

    bool WriteIfBinary(QStringView token)
    {
        // The first two characters are a prefix that the engines' own forms do without. "0xABC",
        // five characters long, becomes X'0ABC' for SQLite and decode('0ABC', 'hex') for
        // PostgreSQL.
        if (!IsBinaryText(token))
            return false;
        // Each byte takes two digits, so an odd one out is the low half of the first byte.
        const QString digits =
            (token.size() % 2 == 0 ? QString() : QStringLiteral("0")).append(token.sliced(2));
        FText += FDialect.Binary.toString().arg(digits);
        return true;
    }

    const Dialect& FDialect;
    QList<Token> FTokens;
    // The token that the rules look at; offsets in Is() count from here.
    qsizetype FNext = 0;
    QString FText;
    bool FWithoutRows = false;
};

} // namespace

// The adapter's views of `statement` end with this call, while the result is a string of its own.
QString AdaptToSqlite(QStringView statement)
{
    return Adapter(statement, Sqlite).Adapted();
}

QString AdaptToPostgres(QStringView statement)
{
    return Adapter(statement, Postgres).Adapted();
}

namespace {

// Each in alphabetical order. PostgreSQL's are those that its pg_get_keywords() calls reserved, also as a
// function's or type's name; SQLite's those that it refuses as a column's name in a statement.
constexpr std::array SqliteWords = {
    u"add",        u"all",     u"alter",   u"and",        u"as",          u"autoincrement",
    u"between",    u"case",    u"cast",    u"check",      u"collate",     u"commit",
    u"constraint", u"create",  u"default", u"deferrable", u"delete",      u"distinct",
    u"drop",       u"else",    u"escape",  u"except",     u"exists",      u"foreign",
    u"from",       u"group",   u"having",  u"in",         u"index",       u"insert",
    u"intersect",  u"into",    u"is",      u"isnull",     u"join",        u"limit",
    u"not",        u"nothing", u"notnull", u"null",       u"on",          u"or",
    u"order",      u"primary", u"raise",   u"references", u"returning",   u"select",
    u"set",        u"table",   u"then",    u"to",         u"transaction", u"union",
    u"unique",     u"update",  u"using",   u"values",     u"when",        u"where"};
constexpr std::array PostgresWords = {u"all",
                                      u"analyse",
                                      u"analyze",
                                      u"and",
                                      u"any",
                                      u"array",
                                      u"as",
                                      u"asc",
                                      u"asymmetric",
                                      u"authorization",
                                      u"binary",
                                      u"both",
                                      u"case",
                                      u"cast",
                                      u"check",
                                      u"collate",
                                      u"collation",
                                      u"column",
                                      u"concurrently",
                                      u"constraint",
                                      u"create",
                                      u"cross",
                                      u"current_catalog",
                                      u"current_date",
                                      u"current_role",
                                      u"current_schema",
                                      u"current_time",
                                      u"current_timestamp",
                                      u"current_user",
                                      u"default",
                                      u"deferrable",
                                      u"desc",
                                      u"distinct",
                                      u"do",
                                      u"else",
                                      u"end",
                                      u"except",
                                      u"false",
                                      u"fetch",
                                      u"for",
                                      u"foreign",
                                      u"freeze",
                                      u"from",
                                      u"full",
                                      u"grant",
                                      u"group",
                                      u"having",
                                      u"ilike",
                                      u"in",
                                      u"initially",
                                      u"inner",
                                      u"intersect",
                                      u"into",
                                      u"is",
                                      u"isnull",
                                      u"join",
                                      u"lateral",
                                      u"leading",
                                      u"left",
                                      u"like",
                                      u"limit",
                                      u"localtime",
                                      u"localtimestamp",
                                      u"natural",
                                      u"not",
                                      u"notnull",
                                      u"null",
                                      u"offset",
                                      u"on",
                                      u"only",
                                      u"or",
                                      u"order",
                                      u"outer",
                                      u"overlaps",
                                      u"placing",
                                      u"primary",
                                      u"references",
                                      u"returning",
                                      u"right",
                                      u"select",
                                      u"session_user",
                                      u"similar",
                                      u"some",
                                      u"symmetric",
                                      u"system_user",
                                      u"table",
                                      u"tablesample",
                                      u"then",
                                      u"to",
                                      u"trailing",
                                      u"true",
                                      u"union",
                                      u"unique",
                                      u"user",
                                      u"using",
                                      u"variadic",
                                      u"verbose",
                                      u"when",
                                      u"where",
                                      u"window",
                                      u"with"};
// The underscore sorts before the small letters, so "identity_insert" stands before "identitycol".
// A new word has to be in lower case and in its place by that order.
constexpr std::array SqlServerWords = {u"add",
                                       u"all",
                                       u"alter",
                                       u"and",
                                       u"any",
                                       u"as",
                                       u"asc",
                                       u"authorization",
                                       u"backup",
                                       u"begin",
                                       u"between",
                                       u"break",
                                       u"browse",
                                       u"bulk",
                                       u"by",
                                       u"cascade",
                                       u"case",
                                       u"check",
                                       u"checkpoint",
                                       u"close",
                                       u"clustered",
                                       u"coalesce",
                                       u"collate",
                                       u"column",
                                       u"commit",
                                       u"compute",
                                       u"constraint",
                                       u"contains",
                                       u"containstable",
                                       u"continue",
                                       u"convert",
                                       u"create",
                                       u"cross",
                                       u"current",
                                       u"current_date",
                                       u"current_time",
                                       u"current_timestamp",
                                       u"current_user",
                                       u"cursor",
                                       u"database",
                                       u"dbcc",
                                       u"deallocate",
                                       u"declare",
                                       u"default",
                                       u"delete",
                                       u"deny",
                                       u"desc",
                                       u"disk",
                                       u"distinct",
                                       u"distributed",
                                       u"double",
                                       u"drop",
                                       u"dump",
                                       u"else",
                                       u"end",
                                       u"errlvl",
                                       u"escape",
                                       u"except",
                                       u"exec",
                                       u"execute",
                                       u"exists",
                                       u"exit",
                                       u"external",
                                       u"fetch",
                                       u"file",
                                       u"fillfactor",
                                       u"for",
                                       u"foreign",
                                       u"freetext",
                                       u"freetexttable",
                                       u"from",
                                       u"full",
                                       u"function",
                                       u"goto",
                                       u"grant",
                                       u"group",
                                       u"having",
                                       u"holdlock",
                                       u"identity",
                                       u"identity_insert",
                                       u"identitycol",
                                       u"if",
                                       u"in",
                                       u"index",
                                       u"inner",
                                       u"insert",
                                       u"intersect",
                                       u"into",
                                       u"is",
                                       u"join",
                                       u"key",
                                       u"kill",
                                       u"left",
                                       u"like",
                                       u"lineno",
                                       u"load",
                                       u"merge",
                                       u"national",
                                       u"nocheck",
                                       u"nonclustered",
                                       u"not",
                                       u"null",
                                       u"nullif",
                                       u"of",
                                       u"off",
                                       u"offsets",
                                       u"on",
                                       u"open",
                                       u"opendatasource",
                                       u"openquery",
                                       u"openrowset",
                                       u"openxml",
                                       u"option",
                                       u"or",
                                       u"order",
                                       u"outer",
                                       u"over",
                                       u"percent",
                                       u"pivot",
                                       u"plan",
                                       u"precision",
                                       u"primary",
                                       u"print",
                                       u"proc",
                                       u"procedure",
                                       u"public",
                                       u"raiserror",
                                       u"read",
                                       u"readtext",
                                       u"reconfigure",
                                       u"references",
                                       u"replication",
                                       u"restore",
                                       u"restrict",
                                       u"return",
                                       u"revert",
                                       u"revoke",
                                       u"right",
                                       u"rollback",
                                       u"rowcount",
                                       u"rowguidcol",
                                       u"rule",
                                       u"save",
                                       u"schema",
                                       u"securityaudit",
                                       u"select",
                                       u"semantickeyphrasetable",
                                       u"semanticsimilaritydetailstable",
                                       u"semanticsimilaritytable",
                                       u"session_user",
                                       u"set",
                                       u"setuser",
                                       u"shutdown",
                                       u"some",
                                       u"statistics",
                                       u"system_user",
                                       u"table",
                                       u"tablesample",
                                       u"textsize",
                                       u"then",
                                       u"to",
                                       u"top",
                                       u"tran",
                                       u"transaction",
                                       u"trigger",
                                       u"truncate",
                                       u"try_convert",
                                       u"tsequal",
                                       u"union",
                                       u"unique",
                                       u"unpivot",
                                       u"update",
                                       u"updatetext",
                                       u"use",
                                       u"user",
                                       u"values",
                                       u"varying",
                                       u"view",
                                       u"waitfor",
                                       u"when",
                                       u"where",
                                       u"while",
                                       u"with",
                                       u"within",
                                       u"writetext"};

// Compares the words themselves: without the view, the pointers would be compared and the order
// would say nothing about the text.
template <std::size_t Size>
constexpr bool IsSorted(const std::array<const char16_t*, Size>& words)
{
    return std::ranges::is_sorted(words, std::less<>(),
                                  [](const char16_t* word) { return std::u16string_view(word); });
}
// A word out of place stops the build here, where otherwise the binary search could miss it and
// its neighbours unnoticed.
static_assert(IsSorted(SqliteWords) && IsSorted(PostgresWords) && IsSorted(SqlServerWords));

// `word` has to be in lower case, as the lists are. The search compares by UTF-16 units, the same
// order that IsSorted checks, and an empty word is not found.
template <std::size_t Size>
bool IsAmong(const QString& word, const std::array<const char16_t*, Size>& words)
{
    return std::ranges::binary_search(words, word, std::less<>(),
                                      [](const char16_t* other) { return QStringView(other); });
}

} // namespace

// The answer depends on the engine: "limit" is reserved in SQLite and PostgreSQL but not in SQL
// Server, and "top" in SQL Server alone. Case makes no difference, so "Order" is found as "order".
bool IsReservedWord(QStringView name, SqlEngine engine)
{
    const QString word = name.toString().toLower();
    switch (engine) {
    case SqlEngine::Sqlite:
        return IsAmong(word, SqliteWords);
    case SqlEngine::Postgres:
        return IsAmong(word, PostgresWords);
    case SqlEngine::SqlServer:
        return IsAmong(word, SqlServerWords);
    }
    // An engine that has no list above reserves nothing.
    return false;
}

// Whether the name's characters let it stand without quotes. "Order2" passes; "2nd", "a b", "a$b"
// and an empty name do not. Reserved words pass as well, so IsReservedWord has to be asked
// separately.
bool IsPlainName(QStringView name)
{
    const auto isNameCharacter = [](QChar c) { return c != u'$' && IsWordCharacter(c); };
    // The test for an empty name has to come first, since front() needs a character.
    return !name.isEmpty() && !name.front().isDigit() && std::ranges::all_of(name, isNameCharacter);
}

// Quotes a name for a statement, in brackets or in double quotes. The quotes are added whether the
// name needs them or not, and a name that already has some gets a second pair.
QString QuotedName(QStringView name, bool brackets)
{
    // Only the closing mark can end the name early, so it alone is doubled: a]b becomes [a]]b],
    // while a[b becomes [a[b]. With double quotes both marks are the same, and a"b becomes "a""b".
    const QChar close = brackets ? u']' : u'"';
    return (brackets ? u'[' : u'"') + name.toString().replace(close, QString(2, close)) + close;
}

} // namespace Kivaro::Platform
