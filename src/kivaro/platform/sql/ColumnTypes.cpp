#include <kivaro/platform/sql/ColumnTypes.h>

#include <kivaro/platform/sql/ClientLibraries.h>

#include <QHash>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace Kivaro::Platform {

namespace {

TFieldType TypeByDriver(const QSqlField& column)
{
    switch (column.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ftSmallint;
    case QMetaType::Int:
    case QMetaType::UInt:
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
        return ftBCD;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftVarBytes;
    default:
        return ftString;
    }
}

/// The distinctions that ODBC's type codes make and Qt's types do not.
std::optional<TFieldType> TypeByOdbcCode(int code, QSqlDriver::DbmsType server)
{
    enum {
        Float = 6,
        Real = 7,
        Double = 8,
        Bit = -7,
        Binary = -2,
        LongBinary = -4,
        WChar = -8,
        WVarChar = -9,
        WLong = -10
    };
    const bool isPostgres = server == QSqlDriver::PostgreSQL;
    switch (code) {
    case Float:
    case Real:
    case Double:
        return ftFloat;
    case Bit:
        // PostgreSQL's truth values, which it takes as '1' and '0' but not as numbers.
        return isPostgres ? std::optional(ftString) : std::nullopt;
    case Binary:
        return ftBytes;
    case LongBinary:
        // PostgreSQL's bytea, which its own driver calls what it is.
        return isPostgres ? ftVarBytes : ftBlob;
    case WChar:
    case WVarChar:
    case WLong:
        // PostgreSQL's driver calls every text wide, but that server drops the trailing blanks of N'...'.
        return isPostgres ? ftString : ftWideString;
    default:
        return std::nullopt;
    }
}

/// The distinctions that PostgreSQL's type numbers make and Qt's types do not, as ODBC makes them.
std::optional<TFieldType> TypeByPostgresOid(int oid)
{
    enum {
        Bool = 16,
        Bytea = 17,
        Int8 = 20,
        Int2 = 21,
        Float4 = 700,
        Float8 = 701,
        Money = 790,
        Numeric = 1700
    };
    switch (oid) {
    case Bool:
    case Money:
        return ftString;
    case Bytea:
        return ftVarBytes;
    case Int8:
        return ftLargeint;
    case Int2:
        return ftSmallint;
    case Float4:
    case Float8:
        return ftFloat;
    case Numeric:
        return ftBCD;
    default:
        return std::nullopt;
    }
}

std::optional<TFieldType> TypeByDeclaration(const QString& declaration)
{
    // The first entry that occurs in the declaration holds, as with SQLite's own rules of affinity.
    static constexpr std::pair<QStringView, TFieldType> types[] = {
        {u"smallint", ftSmallint}, {u"bigint", ftLargeint},     {u"int", ftInteger},
        {u"nchar", ftWideString},  {u"nvarchar", ftWideString}, {u"ntext", ftWideString},
        {u"char", ftString},       {u"text", ftString},         {u"clob", ftString},
        {u"datetime", ftDateTime}, {u"timestamp", ftDateTime},  {u"date", ftDate},
        {u"time", ftTime},         {u"numeric", ftBCD},         {u"decimal", ftBCD},
        {u"money", ftCurrency},    {u"real", ftFloat},          {u"float", ftFloat},
        {u"double", ftFloat},      {u"varbinary", ftVarBytes},  {u"binary", ftBytes},
        {u"blob", ftBlob},         {u"image", ftBlob},          {u"bit", ftSmallint},
        {u"bool", ftSmallint}};
    const QString lowerCase = declaration.toLower();
    for (const auto& [word, type] : types) {
        if (lowerCase.contains(word))
            return type;
    }
    return std::nullopt;
}

/// Qt's driver passes on too little of a declaration, so the tables are asked, each once.
class SqliteDeclarations
{
public:
    explicit SqliteDeclarations(const QSqlDatabase& database) : FDatabase(database) {}

    QString Of(const QSqlField& column)
    {
        const QString table = column.tableName();
        if (!table.isEmpty() && !FTables.contains(table))
            FTables.insert(table, Read(table));
        return FTables.value(table).value(column.name().toLower());
    }

private:
    QHash<QString, QString> Read(QString table) const
    {
        enum { NameColumn = 1, TypeColumn = 2 };
        QSqlQuery query(FDatabase);
        query.setForwardOnly(true);
        query.exec(
            QStringLiteral("pragma table_xinfo('%1')").arg(table.replace(u'\'', QStringLiteral("''"))));
        QHash<QString, QString> declarations;
        while (query.next())
            declarations.insert(query.value(NameColumn).toString().toLower(),
                                query.value(TypeColumn).toString());
        return declarations;
    }

    const QSqlDatabase& FDatabase;
    QHash<QString, QHash<QString, QString>> FTables;
};

} // namespace

TFieldDefs FieldDefsOf(const QSqlDatabase& database, const QSqlQuery& query)
{
    const QSqlDriver::DbmsType server = database.driver()->dbmsType();
    const bool isOdbc = database.driverName() == u"QODBC";
    const bool isPsql = database.driverName() == u"QPSQL";
    const bool readsOdbcNames = isOdbc && server == QSqlDriver::PostgreSQL && HasOdbcFunctions(query);
    SqliteDeclarations declarations(database);

    const QSqlRecord columns = query.record();
    TFieldDefs definitions;
    for (int i = 0; i < columns.count(); ++i) {
        const QSqlField column = columns.field(i);
        std::optional<TFieldType> declared;
        const QByteArray odbcName = readsOdbcNames ? OdbcTypeName(query, i) : QByteArray();
        // PostgreSQL's ODBC driver calls money a float, though its text is the server's "$1,234.50".
        if (odbcName == "money")
            declared = ftString;
        else if (isOdbc)
            declared = TypeByOdbcCode(column.typeID(), server);
        else if (isPsql)
            declared = TypeByPostgresOid(column.typeID());
        else if (server == QSqlDriver::SQLite)
            declared = TypeByDeclaration(declarations.Of(column));
        const TFieldType type = declared.value_or(TypeByDriver(column));
        // It also drops the offset of a timestamptz.
        definitions.append({column.name(), column.isAutoValue() && type == ftInteger ? ftAutoInc : type,
                            qMax(column.length(), 0), column.isReadOnly(), odbcName == "timestamptz"});
    }
    return definitions;
}

} // namespace Kivaro::Platform
