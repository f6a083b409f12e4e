// The value parser of the per-face print-quality options and the debug dump
// of a rectangle iterator.

#include "graphic/rectangle/StdLGRectIterator.h"
#include "option/converter/gpd_feature_iqlaX.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/rectangle/GRect.h>
#include <nuvprn/rectangle/StdLGRect.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;

TEST(ValueParserTest, Cases)
{
    // Both ';' and ':' separate values, and parsing stops after six. Characters other than digits
    // are skipped, so "a1b" is 1 and "-3" is 3, and an empty field between separators counts as 0.
    // Values above 20 are cut to 20, including one too large for an int; an empty text gives no
    // values.
    struct Case
    {
        const char* text;
        std::vector<int> values;
    } cases[] = {
        {"12;5;30", {12, 5, 20}},
        {"1:2:3:4:5:6:7", {1, 2, 3, 4, 5, 6}},
        {"a1b;;7", {1, 0, 7}},
        {"", {}},
        {"15", {15}},
        {"-3;99999999999", {3, 20}},
    };
    for (const Case& c : cases) {
        int values[6] = {-1, -1, -1, -1, -1, -1};
        const int count = option::converter::gpd_feature_iqlaX::valueParser(c.text, values);
        EXPECT_EQ(std::vector<int>(values, values + count), c.values) << c.text;
    }
}

TEST(StdLGRectIteratorDebugTest, ListsEveryRectangle)
{
    using nuvprn::log::InternalLog;
    // The dump goes through the process-wide log, so the log has to be on, at debug level and sent
    // to the console before anything can be captured from stderr.
    InternalLog::enable();
    InternalLog::setLogLevel(nuvprn::log::DEBUG);
    InternalLog::console(true);
    graphic::rectangle::StdLGRect list;
    list.Add(new graphic::rectangle::GRect(1, 2, 30, 40, 200, 7));
    graphic::rectangle::StdLGRectIterator iterator(&list, nullptr);
    testing::internal::CaptureStderr();
    iterator.debug();
    const std::string text = testing::internal::GetCapturedStderr();
    // The match stops at the bracket because the text after it is left open here; only the empty
    // list further down must read NULL.
    EXPECT_NE(text.find("[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect list ("), std::string::npos) << text;
    EXPECT_NE(text.find("[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect(1, 2, 30, 40) @ 200, Band ID (7)]"),
              std::string::npos)
        << text;

    graphic::rectangle::StdLGRect empty;
    graphic::rectangle::StdLGRectIterator none(&empty, nullptr);
    // The first capture ended when its text was fetched. Only one stderr capture may be active at
    // a time, so a new one starts here.
    testing::internal::CaptureStderr();
    none.debug();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect list (NULL)]"),
              std::string::npos);
    // Log settings outlive the test, so they are switched off again to keep later tests quiet.
    InternalLog::console(false);
    InternalLog::disable();
}

} // namespace
