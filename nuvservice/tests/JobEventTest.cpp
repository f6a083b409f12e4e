/*
 * Checks that cloning a job event duplicates its data dictionary instead of sharing the pointer,
 * and that an event built without one clones to the same.
 */
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <gtest/gtest.h>

#include <memory>

using nuvcore::print::IJobEvent;
using nuvcore::print::JobEventFactory;
using nuvcore::type::dictionary::StringStringDictionary;
using nuvcore::type::print::EventType;

TEST(JobEvent, CloneCopiesTheJobDataDeeply)
{
    auto* data = new StringStringDictionary;
    data->add("TRMXJobId", "7");
    std::unique_ptr<IJobEvent> event(JobEventFactory::build(static_cast<EventType>(1), "Brisca", data));
    EXPECT_EQ(static_cast<int>(event->getType()), 1);
    EXPECT_EQ(event->getDeviceName(), "Brisca");
    // Same address, not just equal content: the event keeps the dictionary it was given, so the
    // clone's pointer can be compared with it below.
    EXPECT_EQ(event->getPrintJobTaskData(), data);

    std::unique_ptr<IJobEvent> copy(event->clone());
    // Fatal on null, since the lookup below dereferences this pointer.
    ASSERT_NE(copy->getPrintJobTaskData(), nullptr);
    EXPECT_NE(copy->getPrintJobTaskData(), data);
    EXPECT_EQ(copy->getPrintJobTaskData()->getValue("TRMXJobId", ""), "7");
    EXPECT_EQ(copy->getDeviceName(), "Brisca");
    // The clone goes first, so a dictionary shared with it and freed here would break the source's
    // lookup of "7".
    copy.reset();
    EXPECT_EQ(event->getPrintJobTaskData()->getValue("TRMXJobId", ""), "7") << "the source keeps its data";

    // With null data, clone has nothing to copy and must yield null, not an empty dictionary.
    std::unique_ptr<IJobEvent> bare(JobEventFactory::build(static_cast<EventType>(6), "Talmo", nullptr));
    std::unique_ptr<IJobEvent> bareCopy(bare->clone());
    EXPECT_EQ(bareCopy->getPrintJobTaskData(), nullptr);
    EXPECT_EQ(static_cast<int>(bareCopy->getType()), 6);
}
