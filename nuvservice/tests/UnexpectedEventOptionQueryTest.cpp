#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>

#include <nuvtest/OptionDeviceSlice.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Factory = nuvprint::job::unexpected::UnexpectedEventEvaluatorFactory;

// The factory's option query over the real bus, registry and a Device slice stand-in.
TEST(UnexpectedEventOptionQuery, AnswersOverTheBus)
{
    interslice::com::object::MapObjectManager registry(nullptr);
    registry.Initialize();
    interslice::com::ComManager bus(nullptr, nullptr);
    bus.Initialize();
    nuvtest::OptionDeviceSlice device(&registry);
    nuvtest::OptionDeviceSlice caller(&registry);
    bus.AddItem("DeviceSlice", &device);
    bus.AddItem("PrintSlice", &caller);
    device.Initialize(&bus);
    caller.Initialize(&bus);
    // The printer has one option, so the ISOMagEncoder query below is false because the option is
    // absent, not because the exchange failed.
    device.options = {{"Brisca", "Laminator"}};

    const std::string printer = "Brisca";
    EXPECT_TRUE(Factory::isDeviceOptionPresent(&printer, &caller, &registry, "Laminator"));
    EXPECT_FALSE(Factory::isDeviceOptionPresent(&printer, &caller, &registry, "ISOMagEncoder"));
    // Laminator is still listed, so the false result comes from the reply code alone. The query is
    // sent all the same and appears as the third record.
    device.answer = 21;
    EXPECT_FALSE(Factory::isDeviceOptionPresent(&printer, &caller, &registry, "Laminator"))
        << "unknown printer";
    EXPECT_EQ(device.queries,
              (std::vector<std::string>{"Brisca Laminator", "Brisca ISOMagEncoder", "Brisca Laminator"}));

    EXPECT_FALSE(Factory::isDeviceOptionPresent(nullptr, &caller, &registry, "Laminator"));
    EXPECT_FALSE(Factory::isDeviceOptionPresent(&printer, nullptr, &registry, "Laminator"));
    EXPECT_FALSE(Factory::isDeviceOptionPresent(&printer, &caller, nullptr, "Laminator"));
    EXPECT_FALSE(Factory::isDeviceOptionPresent(&printer, &caller, &registry, nullptr));
    EXPECT_EQ(device.queries.size(), 3u) << "nothing is pushed for a missing argument";
}
