/*
 * Checks the search for network shares and the splitting of text at a separator, both without a
 * window or a real network. OfficeNetwork stands in for the system's network listing and is
 * installed before the first test, so GetNetworkResource walks a fixed tree with known failures in
 * it.
 */
#include <kivaro/dirtree/logic/Line_GetCS.h>
#include <kivaro/dirtree/logic/NetworkShares.h>

#include <QTest>

#include <stdexcept>

using namespace Kivaro;
using namespace Kivaro::DirectoryView;
using namespace Kivaro::Platform;

namespace {

TNetListing OfficeNetwork(const TNetResource* container)
{
    using R = TNetResource;
    // An unfiltered search must find just sales, plans and docs. The print share, the remembered
    // one, the nameless one and the tree under Novel have to drop out, and spool shows up if the
    // search wrongly descends into a share. The two failing servers come before tokyo, so they
    // must not end the search.
    static const QMap<QString, QList<R>> contents{
        {"", {{"Hq", R::Domain}, {"Branch", R::Domain}, {"Novel", R::Domain, R::Any, R::GlobalNet, "Other"}}},
        {"Hq", {{R"(\\broken)", R::Server}, {R"(\\closed)", R::Server}, {R"(\\tokyo)", R::Server}}},
        {"Branch", {{R"(\\osaka)", R::Server}}},
        {"Novel", {{R"(\\other\share)", R::Share, R::Disk}}},
        {R"(\\tokyo)",
         {{R"(\\tokyo\sales)", R::Share, R::Disk},
          {R"(\\tokyo\laser)", R::Share, R::Print},
          {R"(\\tokyo\gone)", R::Share, R::Disk, R::Remembered},
          {"", R::Share, R::Disk},
          {R"(\\tokyo\plans)", R::Share, R::Disk, R::Connected}}},
        {R"(\\tokyo\laser)", {{R"(\\tokyo\spool)", R::Share, R::Disk}}},
        {R"(\\osaka)", {{R"(\\osaka\docs)", R::Share, R::Disk}}}};

    const QString name = container ? container->RemoteName : QString();
    if (name == R"(\\broken)")
        throw std::runtime_error("connection lost");
    // A null container asks for the top level. A container with an empty name must fail, or it
    // would list the top level again.
    if (!contents.contains(name) || (container && name.isEmpty()))
        return std::nullopt;
    return contents[name];
}

} // namespace

class DirectoryLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetNetwork(OfficeNetwork); }

    void sharesAreFilteredByDomainAndServer()
    {
        const QString sales = R"(\\TOKYO\SALES)";
        const QString plans = R"(\\TOKYO\PLANS)";
        const QString docs = R"(\\OSAKA\DOCS)";
        // An empty list lets everything through, and both lists must match: tokyo belongs to Hq,
        // so BRANCH with TOKYO finds nothing. Results come back in upper case.
        const std::pair<ShareFilter, QStringList> cases[]{{{}, {sales, plans, docs}},
                                                          {{{"BRANCH"}, {}}, {docs}},
                                                          {{{}, {"NAGOYA", "TOKYO"}}, {sales, plans}},
                                                          {{{"BRANCH"}, {"TOKYO"}}, {}}};
        for (const auto& [filter, expected] : cases) {
            QStringList shares;
            QCOMPARE(GetNetworkResource(shares, nullptr, filter), expected.size());
            QCOMPARE(shares, expected);
        }
    }

    void failuresAreResults()
    {
        QStringList shares;
        const TNetResource closed{R"(\\closed)"};
        const TNetResource broken{R"(\\broken)"};
        // A container that cannot be listed gives -2, an exception from the network -1.
        QCOMPARE(GetNetworkResource(shares, &closed, {}), -2);
        QCOMPARE(GetNetworkResource(shares, &broken, {}), -1);
    }

    void splitsAtSeparatorsOfAnyLength()
    {
        // Quotes do not protect a separator, a trailing one adds an empty entry, and the case of
        // letters matters.
        const std::tuple<QString, QString, QStringList> cases[]{{"a, b, c", ", ", {"a", "b", "c"}},
                                                                {"abc", "", {"abc"}},
                                                                {"", ";", {""}},
                                                                {"\"a;;b\";", ";", {"\"a", "", "b\"", ""}},
                                                                {"1x2X3", "x", {"1", "2X3"}}};
        // Reused for all cases, so old entries have to be replaced, not added to.
        QStringList list{"left over"};
        for (const auto& [text, separator, expected] : cases) {
            QCOMPARE(Line_GetCS(text, separator, list), expected.size());
            QCOMPARE(list, expected);
        }
    }
};

QTEST_GUILESS_MAIN(DirectoryLogicTest)
#include "DirectoryLogicTest.moc"
