#include "Utils.h"
#include "utils/EnumMaps.h"
#include <nuvara/c/nuvara_rc.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <string>

namespace {

struct Code
{
    int enumerator;
    int value;
    const char* name; // without the NUVARA_RC_ prefix
};

// Every return code, typed in value by value from the code table.
const Code kCodes[] = {
    {NUVARA_RC_OK, 0, "OK"},
    {NUVARA_RC_EUNDEFINED, -1, "EUNDEFINED"},
    {NUVARA_RC_EINTERNAL, -2, "EINTERNAL"},
    {NUVARA_RC_ECANCELLED, -3, "ECANCELLED"},
    {NUVARA_RC_EDISABLED, -4, "EDISABLED"},
    {NUVARA_RC_EUNSUPPORTED, -5, "EUNSUPPORTED"},
    {NUVARA_RC_EPARAMS, -6, "EPARAMS"},
    {NUVARA_RC_ETIMEOUT, -7, "ETIMEOUT"},
    {NUVARA_RC_ENEEDACTION, -8, "ENEEDACTION"},
    {NUVARA_RC_SESSION_ETIMEOUT, -10, "SESSION_ETIMEOUT"},
    {NUVARA_RC_SESSION_EBUSY, -11, "SESSION_EBUSY"},
    {NUVARA_RC_SESSION_DISABLED, -12, "SESSION_DISABLED"},
    {NUVARA_RC_SESSION_FAILED, -13, "SESSION_FAILED"},
    {NUVARA_RC_SESSION_ENABLED, -14, "SESSION_ENABLED"},
    {NUVARA_RC_PRINT_EDATA, -20, "PRINT_EDATA"},
    {NUVARA_RC_PRINT_NEEDACTION, -21, "PRINT_NEEDACTION"},
    {NUVARA_RC_PRINT_EMECHANICAL, -22, "PRINT_EMECHANICAL"},
    {NUVARA_RC_PRINT_WAITCARDINSERT, -23, "PRINT_WAITCARDINSERT"},
    {NUVARA_RC_PRINT_WAITCARDEJECT, -24, "PRINT_WAITCARDEJECT"},
    {NUVARA_RC_PRINT_EUNKNOWNRIBBON, -25, "PRINT_EUNKNOWNRIBBON"},
    {NUVARA_RC_PRINT_ENOIMAGE, -26, "PRINT_ENOIMAGE"},
    {NUVARA_RC_PRINT_WSETTING, -27, "PRINT_WSETTING"},
    {NUVARA_RC_PRINT_EJOB, -28, "PRINT_EJOB"},
    {NUVARA_RC_PRINT_ESESSION, -29, "PRINT_ESESSION"},
    {NUVARA_RC_LAM_ENOCOM, -40, "LAM_ENOCOM"},
    {NUVARA_RC_LAM_EDEVICE, -41, "LAM_EDEVICE"},
    {NUVARA_RC_LAM_ERROR, -42, "LAM_ERROR"},
    {NUVARA_RC_LAM_EVALUE, -43, "LAM_EVALUE"},
    {NUVARA_RC_MAG_ERROR, -50, "MAG_ERROR"},
    {NUVARA_RC_MAG_EDATA, -51, "MAG_EDATA"},
    {NUVARA_RC_MAG_EBLANK, -52, "MAG_EBLANK"},
    {NUVARA_RC_PRINTER_ENOCOM, -60, "PRINTER_ENOCOM"},
    {NUVARA_RC_PRINTER_EREPLY, -61, "PRINTER_EREPLY"},
    {NUVARA_RC_PRINTER_EOTHER, -62, "PRINTER_EOTHER"},
    {NUVARA_RC_PRINTER_EBUSY, -63, "PRINTER_EBUSY"},
    {NUVARA_RC_PRINTER_NOSTATUS, -64, "PRINTER_NOSTATUS"},
    {NUVARA_RC_PRINTER_EMODEL, -65, "PRINTER_EMODEL"},
    {NUVARA_RC_PRINTER_NETWORK_ERROR, -80, "PRINTER_NETWORK_ERROR"},
    {NUVARA_RC_PRINTER_NETWORK_ECERT, -81, "PRINTER_NETWORK_ECERT"},
    {NUVARA_RC_CARD_ERROR, -200, "CARD_ERROR"},
    {NUVARA_RC_CARD_EINSERTION, -201, "CARD_EINSERTION"},
    {NUVARA_RC_SMART_ERROR, -300, "SMART_ERROR"},
    {NUVARA_RC_SMART_ENOCOM, -301, "SMART_ENOCOM"},
    {NUVARA_RC_SMART_ENOCARD, -302, "SMART_ENOCARD"},
    {NUVARA_RC_SMART_EBUSY, -303, "SMART_EBUSY"},
    {NUVARA_RC_SYSTEM_ERROR, -500, "SYSTEM_ERROR"},
    {NUVARA_RC_SYSTEM_EBUSY, -501, "SYSTEM_EBUSY"},
    {NUVARA_RC_SYSTEM_EFILE, -502, "SYSTEM_EFILE"},
    {NUVARA_RC_SYSTEM_ENETWORK, -503, "SYSTEM_ENETWORK"},
    {NUVARA_RC_SYSTEM_EUNAUTHORIZED_PRINTER, -504, "SYSTEM_EUNAUTHORIZED_PRINTER"},
    {NUVARA_RC_USER_ERROR, -600, "USER_ERROR"},
    {NUVARA_RC_USER_EUNIDENTIFIED, -601, "USER_EUNIDENTIFIED"},
    {NUVARA_RC_USER_EUNAUTHORIZED, -602, "USER_EUNAUTHORIZED"},
    {NUVARA_RC_USER_ETIMEOUT, -603, "USER_ETIMEOUT"},
    {NUVARA_RC_USER_EINVALID, -604, "USER_EINVALID"},
    {NUVARA_RC_USER_EPASSCHANGEREQUIRED, -605, "USER_EPASSCHANGEREQUIRED"},
    {NUVARA_RC_SANDBOX_ERROR, -700, "SANDBOX_ERROR"},
    {NUVARA_RC_SANDBOX_EBUSY, -701, "SANDBOX_EBUSY"},
    {NUVARA_RC_SVC_ENOCOM, -10000, "SVC_ENOCOM"},
    {NUVARA_RC_SVC_EREPLY, -10001, "SVC_EREPLY"},
    {NUVARA_RC_SVC_ERROR, -10002, "SVC_ERROR"},
    {NUVARA_RC_SVC_EDATA, -10003, "SVC_EDATA"},
    {NUVARA_RC_SVC_NO_EVENT, -10004, "SVC_NO_EVENT"},
    {NUVARA_RC_SVC_EEVENT, -10005, "SVC_EEVENT"},
    {NUVARA_RC_SVC_EACTION, -10006, "SVC_EACTION"},
    {NUVARA_RC_HTTP_REPLY_NOT_OK, -20000, "HTTP_REPLY_NOT_OK"},
    {NUVARA_RC_HTTP_EREQUEST_ERROR, -20001, "HTTP_EREQUEST_ERROR"},
    {NUVARA_RC_HTTP_EREPLY_FORMAT, -20002, "HTTP_EREPLY_FORMAT"},
    {NUVARA_RC_HTTP_ECERTIFICATE, -20004, "HTTP_ECERTIFICATE"},
    {NUVARA_RC_HTTP_ERROR, -20500, "HTTP_ERROR"},
};

std::string prefixed(const char* name)
{
    return std::string("NUVARA_RC_") + name;
}

bool isCode(int value)
{
    for (const Code& c : kCodes) {
        if (c.value == value)
            return true;
    }
    return false;
}

TEST(ReturnCodes, EveryCodeHasItsValueAndName)
{
    ASSERT_EQ(std::size(kCodes), 70u);
    std::set<int> values;
    for (const Code& c : kCodes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.enumerator, c.value);
        EXPECT_TRUE(values.insert(c.value).second) << "duplicate value";
        EXPECT_STREQ(nuvara_get_error_name(c.value), prefixed(c.name).c_str());
        EXPECT_EQ(nuvara::Utils::rcCodeToString(c.value), prefixed(c.name));
    }
}

TEST(ReturnCodes, NameMapHoldsEveryCodeAndNoOther)
{
    const auto& map = nuvara::EnumMaps::getRCEnumFromStr();
    EXPECT_EQ(map.size(), std::size(kCodes));
    for (const Code& c : kCodes) {
        const auto it = map.find(c.name);
        ASSERT_NE(it, map.end()) << c.name;
        EXPECT_EQ(it->second, c.value) << c.name;
    }
    EXPECT_EQ(map.at("HTTP_ECERTIFICATE"), -20004);
    // The map's names carry no prefix and compare with their case.
    EXPECT_EQ(map.count("NUVARA_RC_HTTP_ECERTIFICATE"), 0u);
    EXPECT_EQ(map.count("http_ecertificate"), 0u);
    EXPECT_EQ(map.count(""), 0u);
}

TEST(ReturnCodes, ValuesOutsideTheTableHaveNoName)
{
    EXPECT_STREQ(nuvara_get_error_name(-20003), "Unknown error");
    EXPECT_STREQ(nuvara_get_error_name(-9), "Unknown error");
    EXPECT_STREQ(nuvara_get_error_name(1), "Unknown error");
    EXPECT_EQ(nuvara::Utils::rcCodeToString(-9), "NUVARA_RC_EUDEFINED(-9)");
    EXPECT_EQ(nuvara::Utils::rcCodeToString(-1), "NUVARA_RC_EUNDEFINED");

    // Every gap of the numbering, and the values around the ends.
    for (int value = -20600; value <= 10; ++value) {
        if (isCode(value))
            continue;
        ASSERT_STREQ(nuvara_get_error_name(value), "Unknown error") << value;
        ASSERT_EQ(nuvara::Utils::rcCodeToString(value), "NUVARA_RC_EUDEFINED(" + std::to_string(value) + ")");
    }
    for (int value : {INT_MIN, INT_MAX}) {
        EXPECT_STREQ(nuvara_get_error_name(value), "Unknown error") << value;
        EXPECT_EQ(nuvara::Utils::rcCodeToString(value), "NUVARA_RC_EUDEFINED(" + std::to_string(value) + ")");
    }
}

TEST(ReturnCodes, ErrorNameTextIsStable)
{
    for (int value : {0, -60, -20004, -20003}) {
        const char* first = nuvara_get_error_name(value);
        EXPECT_EQ(nuvara_get_error_name(value), first) << value;
    }
}

TEST(ReturnCodes, Version)
{
    EXPECT_STREQ(nuvara_version(), "9.6.0.10906");
}

TEST(ReturnCodes, StderrorNamesCurrentErrnoAndKeepsIt)
{
    const std::string expected = std::strerror(ENOENT);
    errno = ENOENT;
    EXPECT_EQ(nuvara::Utils::stderror(), expected);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
