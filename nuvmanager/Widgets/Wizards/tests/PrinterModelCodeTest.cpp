// The printer model code that names the printers' pictures, on real device
// handlers of the emulated printer: exact, case-sensitive model names.
#include "PrinterModelCode.h"
#include "EmulatedPrinters.h"

#include <gtest/gtest.h>

namespace {

class PrinterModelCodeTest : public hometest::EmulatedPrinters
{
};

TEST_F(PrinterModelCodeTest, ExactModelNamesGiveTheirCode)
{
    const struct
    {
        const char* model;
        const char* code;
    } cases[] = {
        {"Nuvara Corvel 2", "CRV2"},   {"Nuvara Rukla", "CRV2"},
        {"Nuvara Montaro2", "BRSC"},   {"Nuvara QTX200", "QTX200"},
        {"Finnrow Badge 200", "HL20"}, {"nuvara corvel 2", ""},
        {"Nuvara Corvel 2 ", ""},      {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const hometest::Model model{NUVARA_MODEL_CORVEL_2, c.model};
        EXPECT_EQ(getPrinterModelCode(handlerOf(model)), QString(c.code));
        releaseHandlers();
    }
}

} // namespace
