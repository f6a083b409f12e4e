/*
 * Builds evaluator chains through the factory, checks which links they hold and in which order,
 * and then what they report for given printer statuses. The device type and the kind select a
 * chain, and answers from the services about options and statuses add or drop some links while it
 * is being built. Chains are compared by walking from link to link and reading the runtime class
 * names. Evaluate runs a chain on a status map and a list of filtered events and answers with one
 * event, or NONE. The printer name, job data and services are handed over as pointers, so they
 * have to outlive the chain.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/FakeEvaluatorServices.h>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using E = nuvcore::type::UnexpectedEventEnum;
using T = ue::UnexpectedEventEvaluatorTypeEnum;

namespace {

// The class name of a link without its namespace and the common ending.
std::string linkName(const ue::IUnexpectedEventEvaluator& link)
{
    int status = 0;
    // typeid on the reference gives the dynamic type of the link. The demangler returns memory
    // from malloc, hence free and not delete below; if it fails, the pointer is null, the raw name
    // is used and free does nothing.
    char* demangled = abi::__cxa_demangle(typeid(link).name(), nullptr, nullptr, &status);
    std::string name = demangled != nullptr ? demangled : typeid(link).name();
    std::free(demangled);
    // The namespace goes first, the ending second: a qualified DeviceBusyUnEventEvaluator becomes
    // DeviceBusy.
    name = name.substr(name.rfind("::") + 2);
    const std::string ending = "UnEventEvaluator";
    // The strict size test keeps the subtraction from wrapping around on a short name and leaves a
    // class called exactly like the ending with its name.
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        name.resize(name.size() - ending.size());
    return name;
}

std::vector<std::string> links(const ue::IUnexpectedEventEvaluator* head)
{
    std::vector<std::string> names;
    // The next link is reached through the abstract base, hence the cast at each step; the walk
    // relies on the links deriving from it. A null head gives an empty list.
    for (auto* link = head; link != nullptr;
         link = dynamic_cast<const ue::AbstractUnEventEvaluator*>(link)->next())
        names.push_back(linkName(*link));
    return names;
}

class UnexpectedEventEvaluatorFactoryTest : public ::testing::Test
{
protected:
    // The kind is a plain number that is cast, which lets tests try values such as -1 or 55. The
    // null last argument means that nothing follows the built chain.
    std::unique_ptr<ue::IUnexpectedEventEvaluator> build(int deviceType, int kind)
    {
        return std::unique_ptr<ue::IUnexpectedEventEvaluator>(ue::UnexpectedEventEvaluatorFactory::Build(
            deviceType, static_cast<T>(kind), &printer, &jobData, &services, nullptr));
    }

    // Built chains receive the addresses of these members. As fixture members they are destroyed
    // after the locals of a test body, so a chain held there goes first.
    std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    nuvtest::FakeEvaluatorServices services;
};

} // namespace

TEST_F(UnexpectedEventEvaluatorFactoryTest, EveryChainOfEveryFamily)
{
    // Links that recur get short names. The connectivity link heads each chain listed below, and
    // in the two kind 6 chains of family 2 it comes a second time further down.
    const std::string M = "DeviceMgmtConnectivity", B = "DeviceBusy", R = "NuvaraRawDataNotSynch",
                      S = "SpoolerJobDeletion";
    // family, kind, options present (OptionLaminator1 / Laminator), synchronous mode, chain
    const struct
    {
        int family;
        int kind;
        bool option;
        // Stands for status 14 being raised. For family 2 and kind 10 the laminator link needs
        // this and the option together: with either one alone the chain is the shorter one.
        bool sync;
        std::vector<std::string> chain;
    } cases[] = {
        {1, 0, false, false, {M}},
        {1, 16, false, false, {M}},
        {2, 0, false, false, {M, B}},
        {2, 2, false, false, {M, R, "NuvaraPrinterMagOpt"}},
        {2, 4, false, false, {M, R, "NuvaraPrinterFlipOpt"}},
        {2, 5, false, false, {M, R, "NuvaraPrintExtResolutionOpt"}},
        {2,
         6,
         true,
         false,
         {M, R, "NuvaraPrinterMaintenanceActions", "NuvaraUnsupportedFeature",
          "NuvaraLamBeforeAfterCardPrintError", "NuvaraLamBeforeCardPrintWarning",
          "NuvaraPrinterBeforeAfterCardPrintError", "NuvaraBeforeCardPrintWarnRibbonMgt",
          "NuvaraLamBeforeCardPrintInformation", M, "NuvaraPrinterBeforeCardPrintInformation",
          "NuvaraCardInsertionTimeout"}},
        {2,
         6,
         false,
         false,
         {M, R, "NuvaraPrinterMaintenanceActions", "NuvaraUnsupportedFeature",
          "NuvaraPrinterBeforeAfterCardPrintError", "NuvaraBeforeCardPrintWarnRibbonMgt", M,
          "NuvaraPrinterBeforeCardPrintInformation", "NuvaraCardInsertionTimeout"}},
        {2, 8, false, false, {M, R, "NuvaraRetransferWarning"}},
        {2, 9, false, false, {M, R, "NuvaraRetransferWarning"}},
        {2,
         10,
         true,
         true,
         {M, R, "NuvaraUnsupportedFeature", "NuvaraLamBeforeAfterCardPrintError",
          "NuvaraPrinterBeforeAfterCardPrintError"}},
        {2, 10, true, false, {M, R, "NuvaraUnsupportedFeature", "NuvaraPrinterBeforeAfterCardPrintError"}},
        {2, 10, false, true, {M, R, "NuvaraUnsupportedFeature", "NuvaraPrinterBeforeAfterCardPrintError"}},
        {2,
         50,
         true,
         true,
         {M, R, "NuvaraUnsupportedFeature", "NuvaraLamBeforeAfterCardPrintError",
          "NuvaraPrinterBeforeAfterCardPrintError", "NuvaraCardHeldWarning"}},
        {2,
         50,
         false,
         false,
         {M, R, "NuvaraUnsupportedFeature", "NuvaraPrinterBeforeAfterCardPrintError",
          "NuvaraCardHeldWarning"}},
        {2, 12, false, false, {M, "DeviceInternalError"}},
        {2, 14, false, false, {M, R}},
        {2, 15, false, false, {M, R}},
        {2, 16, false, false, {M}},
        {3, 0, false, false, {M, B}},
        {3, 1, false, false, {M, B}},
        {3, 2, false, false, {M, "MontaroPrinterMagOpt"}},
        {3, 3, false, false, {M, "MontaroPrinterMagOpt"}},
        {3,
         6,
         true,
         false,
         {M, S, "MontaroLamBeforeCardPrintWarning", "MontaroCardPrintWarningRibbonMgt",
          "MontaroPrintEnableRawDataNotSynch"}},
        {3, 6, false, false, {M, S, "MontaroCardPrintWarningRibbonMgt", "MontaroPrintEnableRawDataNotSynch"}},
        {3,
         7,
         true,
         false,
         {M, S, "MontaroCardPrintError", "MontaroCardPrintSpeWarnRibbonMgt",
          "MontaroPrintEnableRawDataNotSynch"}},
        {3, 7, false, false, {M, S, "MontaroCardPrintError", "MontaroPrintEnableRawDataNotSynch"}},
        {3,
         10,
         true,
         false,
         {M, S, "MontaroPrintResultRawDataNotSynch", "MontaroCardPrintWarningRibbonMgt",
          "MontaroLamBeforeCardPrintWarning", "MontaroLamWaitCardInsert", "MontaroLamResultRawDataNotSynch",
          "MontaroLamBeforeAfterCardPrintError"}},
        {3,
         10,
         false,
         false,
         {M, S, "MontaroPrintResultRawDataNotSynch", "MontaroCardPrintWarningRibbonMgt"}},
        {3,
         11,
         true,
         false,
         {M, S, "MontaroCardPrintError", "MontaroPrintResultRawDataNotSynch",
          "MontaroCardPrintSpeWarnRibbonMgt", "MontaroLamResultRawDataNotSynch", "MontaroLamSpeErrorWarning",
          "MontaroLamWaitCardInsert"}},
        {3, 11, false, false, {M, S, "MontaroCardPrintError"}},
        {3, 12, false, false, {M, "DeviceInternalError"}},
        {3, 13, false, false, {M, "DeviceMagCmdError"}},
        {3, 14, false, false, {M}},
        {3, 16, false, false, {M}},
        {3, 17, true, false, {M}},
        {3, 17, false, false, {M, S, "MontaroPrintResultRawDataNotSynch"}},
        {3, 52, true, false, {M, "MontaroCardPrintError"}},
        {3, 52, false, false, {M, S, "MontaroCardPrintError", "MontaroPrintResultRawDataNotSynch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " kind " + std::to_string(c.kind) +
                     (c.option ? " with option" : "") + (c.sync ? " synchronous" : ""));
        // The services object is shared by the rows, so its answers are wiped first; an option
        // left over from one row would add laminator links to the next.
        services.options.clear();
        services.statusesOn.clear();
        if (c.option)
            services.options = {c.family == 3 ? "Laminator" : "OptionLaminator1"};
        if (c.sync)
            services.statusesOn = {14};
        // The factory queries the services while it assembles the chain, so options and statuses
        // must be in place before this call.
        auto chain = build(c.family, c.kind);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(links(chain.get()), c.chain);
    }
}

TEST_F(UnexpectedEventEvaluatorFactoryTest, FamiliesWithoutAChainGetNone)
{
    // Family 1 has chains for kinds 0 and 16, as the previous test shows; the remaining kinds up
    // to 17, and 50, give null.
    const std::vector<int> trivial = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 50};
    for (int kind : trivial)
        EXPECT_EQ(build(1, kind), nullptr) << kind;
    for (int kind : {1, 3, 7, 11, 13, 17})
        EXPECT_EQ(build(2, kind), nullptr) << kind;
    for (int kind : {4, 5, 8, 9, 15, 50})
        EXPECT_EQ(build(3, kind), nullptr) << kind;
    // Family 0 gets nothing, not even for kinds 0 and 16, for which the other three families have
    // a chain.
    for (int kind : {0, 6, 16})
        EXPECT_EQ(build(0, kind), nullptr) << kind;
    // A link of the other family, and types out of range.
    EXPECT_EQ(build(3, 23), nullptr);
    EXPECT_EQ(build(2, 37), nullptr);
    // Kind 52 is a whole chain for family 3 and has no counterpart in family 2.
    EXPECT_EQ(build(2, 52), nullptr);
    EXPECT_EQ(build(3, 55), nullptr);
    EXPECT_EQ(build(2, -1), nullptr);
    EXPECT_NE(build(1, 22), nullptr) << "the common links are built for every family";

    // Printer name, job data and services are each required: leaving out any one of them gives
    // null. The last argument, the tail, may be null, as in the fixture's build.
    EXPECT_EQ(
        ue::UnexpectedEventEvaluatorFactory::Build(2, T::UEE_STARTJOB, nullptr, &jobData, &services, nullptr),
        nullptr);
    EXPECT_EQ(
        ue::UnexpectedEventEvaluatorFactory::Build(2, T::UEE_STARTJOB, &printer, nullptr, &services, nullptr),
        nullptr);
    EXPECT_EQ(
        ue::UnexpectedEventEvaluatorFactory::Build(2, T::UEE_STARTJOB, &printer, &jobData, nullptr, nullptr),
        nullptr);
}

TEST_F(UnexpectedEventEvaluatorFactoryTest, OptionQueriesFailingBuildWithoutLaminator)
{
    // A failed option query counts as option absent. The build still succeeds, with the four links
    // of the kind 10 row without the option, and the single recorded query shows that the failed
    // question is not repeated for each laminator link.
    services.optionsFail = true;
    auto chain = build(3, 10);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(links(chain.get()).size(), 4u);
    EXPECT_EQ(services.optionQueries, std::vector<std::string>{"Laminator"});
}

TEST_F(UnexpectedEventEvaluatorFactoryTest, ConnectivityChecksInOrder)
{
    using S = nuvcore::type::DeviceStatusEnum;
    // Kind 16 is the connectivity link alone, so the answers below are its own.
    auto chain = build(2, 16);
    // Statuses 2 and 4 together make a healthy reading: without 2 the printer counts as not
    // supervised, without 4 as uninitialized.
    const ue::DeviceStatusMap healthy = {{static_cast<S>(2), true}, {static_cast<S>(4), true}};
    std::vector<E> filtered;
    EXPECT_EQ(chain->Evaluate(&healthy, filtered), E::NONE);

    // Rows with several causes pin the precedence. Of 7 and 5, sleep mode wins; of 1 and 5, the
    // disabled status; with nothing raised, the missing 2 is reported before the missing 4. A
    // filtered event is skipped and the checks go on: with 5 and 4 raised and offline filtered,
    // the missing 2 gives PRINTER_NOT_SUPERVISED.
    const struct
    {
        std::vector<int> raised;
        std::vector<E> filtered;
        E expected;
    } cases[] = {
        {{1, 5, 2, 4}, {}, E::PRINTER_STATUS_DISABLED},
        {{5, 2, 4}, {}, E::PRINTER_OFFLINE},
        {{7, 5, 2, 4}, {}, E::INF_SLEEP_MODE_FULL},
        {{5, 4}, {E::PRINTER_OFFLINE}, E::PRINTER_NOT_SUPERVISED},
        {{2}, {}, E::PRINTER_SUPERVISION_UNINITIALIZED},
        {{}, {}, E::PRINTER_NOT_SUPERVISED},
        {{2}, {E::PRINTER_SUPERVISION_UNINITIALIZED}, E::NONE},
    };
    for (const auto& c : cases) {
        ue::DeviceStatusMap map;
        for (int status : c.raised)
            map.set(static_cast<S>(status), true);
        std::vector<E> f = c.filtered;
        EXPECT_EQ(chain->Evaluate(&map, f), c.expected) << static_cast<int>(c.expected);
    }

    // Status 1 raised at the start of a standard job.
    ue::DeviceStatusMap disabled = {{static_cast<S>(1), true}};
    // The missing 2 and 4 would match as well; the disabled check comes ahead of them.
    EXPECT_EQ(build(2, 0)->Evaluate(&disabled, filtered), E::PRINTER_STATUS_DISABLED);
    ue::DeviceStatusMap busy = {
        {static_cast<S>(2), true}, {static_cast<S>(4), true}, {static_cast<S>(8), true}};
    EXPECT_EQ(build(2, 0)->Evaluate(&busy, filtered), E::BUSY);
    // Family 2 is busy on status 8 and family 3 on status 3. Lowering 8 before raising 3 makes
    // sure that the second answer comes from 3.
    busy.set(static_cast<S>(8), false);
    busy.set(static_cast<S>(3), true);
    EXPECT_EQ(build(3, 0)->Evaluate(&busy, filtered), E::BUSY);
}

TEST_F(UnexpectedEventEvaluatorFactoryTest, FailedCommandChains)
{
    std::vector<E> filtered = {E::INTERNALERROR, E::ERR_MAGNETIC_DATA};
    // Kind 12 is the connectivity link followed by the internal-error link. Without a reading the
    // first one answers NONE and ends the evaluation; on a healthy reading it passes on to the
    // second, and an offline printer is reported in place of the internal error.
    auto raw = build(2, 12);
    EXPECT_EQ(raw->Evaluate(nullptr, filtered), E::NONE) << "no reading: nothing, before the internal error";
    using S = nuvcore::type::DeviceStatusEnum;
    const ue::DeviceStatusMap healthy = {{static_cast<S>(2), true}, {static_cast<S>(4), true}};
    EXPECT_EQ(raw->Evaluate(&healthy, filtered), E::INTERNALERROR) << "even when filtered";
    EXPECT_EQ(build(3, 13)->Evaluate(&healthy, filtered), E::ERR_MAGNETIC_DATA);
    const ue::DeviceStatusMap offline = {{static_cast<S>(5), true}};
    EXPECT_EQ(raw->Evaluate(&offline, filtered), E::PRINTER_OFFLINE);

    // Kind 20 gives its error without a reading, which shows that the NONE above came from the
    // connectivity link.
    auto internal = build(2, 20);
    EXPECT_EQ(internal->Evaluate(nullptr, filtered), E::INTERNALERROR);
}

TEST_F(UnexpectedEventEvaluatorFactoryTest, SpoolerLinkPassesOnWithoutAReading)
{
    nuvcore::type::dictionary::StringStringDictionary data;
    // The tail is built first because the spooler link takes it as its last argument; release()
    // then gives up the test's ownership, so that the tail isn't deleted here as well.
    std::unique_ptr<ue::IUnexpectedEventEvaluator> tail(ue::UnexpectedEventEvaluatorFactory::Build(
        3, T::UEE_DEVICE_INTERNAL_ERROR, &printer, &data, &services, nullptr));
    std::unique_ptr<ue::IUnexpectedEventEvaluator> spooler(ue::UnexpectedEventEvaluatorFactory::Build(
        3, T::UEE_SPOOLER_JOB_DELETION, &printer, &data, &services, tail.release()));
    std::vector<E> filtered;
    // The answer is the tail's own. The spooler link hands a null reading on, unlike the
    // connectivity link, which stops there with NONE.
    EXPECT_EQ(spooler->Evaluate(nullptr, filtered), E::INTERNALERROR);
}

namespace {

// An entry of the Device slice's status map: only IsRaised() is asked.
struct Flag
{
    bool on;
    bool IsRaised() const { return on; }
};

} // namespace

TEST_F(UnexpectedEventEvaluatorFactoryTest, ReadingOfTheDeviceSlicesStatusMap)
{
    using S = nuvcore::type::DeviceStatusEnum;
    Flag managed{true}, initialised{true}, offline{false};
    const std::map<S, Flag*> statuses = {{static_cast<S>(2), &managed},
                                         {static_cast<S>(4), &initialised},
                                         {static_cast<S>(5), &offline},
                                         {static_cast<S>(7), nullptr}};
    // Accepts pointers to a type defined in this test, so the conversion isn't tied to one status
    // class.
    const ue::DeviceStatusMap reading = ue::DeviceStatusMap::fromDeviceStatus(statuses);
    EXPECT_TRUE(reading.isRaised(2));
    EXPECT_FALSE(reading.isRaised(5));
    EXPECT_FALSE(reading.isRaised(7));
    // A null entry is present but not raised, while 296 isn't in the map at all; contains tells
    // the two apart where isRaised answers false for both.
    EXPECT_TRUE(reading.contains(static_cast<S>(7)));
    EXPECT_FALSE(reading.contains(static_cast<S>(296))) << "the Device slice gives no Montaro state";
    EXPECT_FALSE(reading.isRaised(296));

    // Every Montaro chain on such a reading answers without throwing.
    services.options = {"Laminator", "ISOMagEncoder", "JIS2MagEncoder"};
    // The options are set first so that the builds can include the optional laminator links. Kinds
    // without a chain for family 3, such as 4 and 5, are skipped.
    for (int kind = 0; kind <= 17; ++kind) {
        auto chain = build(3, kind);
        if (chain == nullptr)
            continue;
        std::vector<E> filtered;
        EXPECT_NO_THROW(chain->Evaluate(&reading, filtered)) << kind;
    }
}
