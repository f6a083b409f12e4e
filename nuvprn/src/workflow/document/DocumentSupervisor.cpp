#include "workflow/document/DocumentSupervisor.h"

#include "log/LifeLine.h"
#include <nuvprn/log/InternalLog.h>

#include <ctime>

namespace nuvprn::processor::raw::workflow::document {

using log::InternalLog;
using log::logPtr;
using K = option::NuvGdiOptions;

namespace {

constexpr int kRewritable = K::REWRITABLE_2IN1_RIBBON;
// Model groups: 40 takes no mono speed nor overlay contrast, 41 the card
// thickness, 42 and 43 the legacy driver.
constexpr int kModel40 = 40;
constexpr int kModel41 = 41;
constexpr int kLegacyModelTr = 42;
constexpr int kLegacyModelQu = 43;

unsigned long secondsSince1970()
{
    return static_cast<unsigned long>(std::time(nullptr));
}

// The name of a rewritable card (RW_CARD) in "Prw", or null.
const char* rewritableCard(int card)
{
    switch (card) {
    case 31:
        return "mblue";
    case 32:
        return "mblack";
    case 33:
        return "rblack";
    case 34:
        return "custom";
    default:
        return nullptr;
    }
}

} // namespace

const std::map<int, const char*> DocumentSupervisor::nuvGdiOptionsLegacyRibbonMap = {
    {0, "ymcko"}, {1, "ko"},    {3, "ymckos"}, {4, "ymckok"}, {91, "h"},
    {100, "k"},   {101, "kbl"}, {102, "kgr"},  {103, "kr"},   {105, "kw"},
    {106, "kgo"}, {107, "ksi"}, {108, "ksc"},  {112, "ka"},   {114, "ksg"},
};

DocumentSupervisor::DocumentSupervisor(option::JobOptions* options, input::ResourceReaders* readers,
                                       output::ExternalBufferAggregator* aggregator,
                                       graphic::rectangle::StdLGRectManager* rectangles,
                                       graphic::MediaDefinition* media,
                                       PrinterFamily::PrinterFamilyName family,
                                       card::FaceSupervisorBuilder faces)
    : AbstractDocumentSupervisor(options, readers, aggregator, rectangles, media, std::move(faces))
{
    className_ = L"DocumentSupervisor";
    family_ = family;
    log::LifeLine::construct(className_, this);
    const int model = option(documentOptions(), K::PRINTER_MODEL);
    if (model == kLegacyModelTr || model == kLegacyModelQu) {
        setIsLegacyDriver(true);
    }
    fillAggregators();
    createCard();
}

DocumentSupervisor::~DocumentSupervisor() = default;

bool DocumentSupervisor::fillDocAggregators()
{
    option::IGDataOptions* doc = documentOptions();
    if (jobOptions_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::fillDocAggregators] [WARNING NULL JobOptions \tPTR: %lx]",
                           className_, logPtr(this));
        return true;
    }
    constexpr int head = type::DOCUMENT_HEAD;
    constexpr int tail = type::DOCUMENT_TAIL;
    if (legacyDriver_) {
        return addFormatted(tail, 500, "%c%c", 27, 13);
    }
    option::IGDataOptions* card = cardOptions();
    option::IGDataOptions* front = frontOptions();
    option::IGDataOptions* back = backOptions();
    const int mode = option(doc, K::PRINTING_MODE);
    const int model = option(doc, K::PRINTER_MODEL);
    const int ribbon = option(doc, K::RIBBON_CODE);
    const bool spooler = option(doc, K::SEND_SPOOLER_SESSION) == 1;
    const int dpiX = option(front, K::DPI_X);
    const int dpiY = option(front, K::DPI_Y);
    bool ok = true;

    // Among equal weights the entry added last is written first: each group
    // is added from its last entry to its first.
    if (spooler) {
        ok &= addFormatted(head, 32536, "%cPsid;2%c", 27, 13);
    }
    ok &= addFormatted(head, 32536, "%cPcla;1%c", 27, 13);
    if (option(doc, K::SEND_PRINT_STATUS_DISABLE) == 1) {
        ok &= addFormatted(head, 32536, "%cPps;0;n%c", 27, 13);
    }
    ok &= addFormatted(head, 32536, "%cPsync;%d;0%c<HEADER>%cPsmgr;1%c%cPpws;%lu%c", 27, 1, 13, 27, 13, 27,
                       secondsSince1970(), 13);
    if (mode == kRewritable) {
        ok &= addFormatted(head, 30500, "%cPpmode;1%c", 27, 13);
        if (const char* card = rewritableCard(option(doc, K::RW_CARD))) {
            ok &= addFormatted(head, 29500, "%cPrw;%s%c", 27, card, 13);
        }
    } else {
        ok &= addFormatted(head, 30500, "%cPpmode;0%c", 27, 13);
        ok &= addFormatted(head, 30000, "%cPr;%d;t%c", 27, ribbon, 13);
    }
    ok &= addFormatted(head, 29000, "%cPwres;%d;%d;%d%c", 27, dpiX, dpiY, ribbon, 13);
    if (model != kModel40) {
        ok &= addFormatted(head, 20560, "%cPsk;%d%c", 27, option(doc, K::MONOCHROME_SPEED), 13);
    }
    if (option(doc, K::SEND_IQLA) == 1) {
        ok &= addFormatted(head, 20550, "%cPiqla;a;e%c%cPiqla;%d;%d;%d;%d;%d;%d%c", 27, 13, 27,
                           option(doc, K::IQLA_BY), option(doc, K::IQLA_CY), option(doc, K::IQLA_BM),
                           option(doc, K::IQLA_CM), option(doc, K::IQLA_BC), option(doc, K::IQLA_CC), 13);
    } else if (option(front, K::SEND_IQLA) != 1 && option(back, K::SEND_IQLA) != 1) {
        ok &= addFormatted(head, 20550, "%cPiqla;a;d%c", 27, 13);
    }
    ok &= addMagneticSettings(head, 20500);
    if (model == kModel41) {
        ok &= addFormatted(head, 20007, "%cPct;%d%c", 27, option(card, K::CARD_THICKNESS_10MIL) == 1 ? 1 : 0,
                           13);
    }
    ok &= addFormatted(head, 20006, "%cPeoic;k;%c%c", 27, option(doc, K::CARD_PRELOADING), 13);
    // Settings sent as one character.
    struct CharacterCommand
    {
        unsigned short weight;
        const char* command;
        K::Keys key;
    };
    static constexpr CharacterCommand kCharacterCommands[] = {
        {20005, "Pkc;p;", K::FEEDER_POS}, {20004, "Pkc;m;", K::FEEDER_CFG}, {20003, "Pcim;", K::INPUT_TRAY},
        {20002, "Pcem;", K::OUTPUT_TRAY}, {20001, "Pcrm;", K::REJECT_BOX},
    };
    for (const CharacterCommand& command : kCharacterCommands) {
        const int value = option(doc, command.key);
        if (value != 0) {
            ok &= addFormatted(head, command.weight, "%c%s%c%c", 27, command.command, value, 13);
        }
    }
    ok &= addFormatted(head, 1100, "%cPsync;%d%c</HEADER>", 27, 2, 13);
    ok &= addFormatted(head, 1010, "%cPsync;%d;1%c<OPTION Dpi=%dx%d>%cPsync;%d;0%c</OPTION>", 27, 12, 13,
                       dpiX, dpiY, 27, 13, 13);
    ok &= addFormatted(head, 1000, "%cPsync;%d;1%c<DOC Duplex=%d>%cPsync;%d;0%c", 27, 3, 13,
                       option(card, K::DUPLEX) != 0 ? 1 : 0, 27, 3, 13);

    ok &= addFormatted(tail, 1000, "%cPsync;%d;1%c</DOC>%cPsync;%d;0%c", 27, 4, 13, 27, 4, 13);
    if (spooler) {
        ok &= addFormatted(tail, 999, "%cPsid;0%c", 27, 13);
    }
    ok &= addFormatted(tail, 999, "%cPcla;0%c", 27, 13);
    ok &= addFormatted(tail, 500, "%cPsync;%d;1%c<END>%cPsync;%d;0%c", 27, 11, 13, 27, 11, 13);
    return ok;
}

bool DocumentSupervisor::addMagneticSettings(int location, unsigned short base)
{
    option::IGDataOptions* doc = documentOptions();
    bool ok = true;
    const int coercivity = option(doc, K::MAG_COERCIVITY);
    if ((coercivity & 0xFF) != 0) {
        ok &= addFormatted(location, static_cast<unsigned short>(base + 3), "%cPmc;%c%c", 27, coercivity, 13);
    }
    const K::Keys encodings[] = {K::MAG_T1_ENCODING, K::MAG_T2_ENCODING, K::MAG_T3_ENCODING};
    for (int track = 1; track <= 3; ++track) {
        const int encoding = option(doc, encodings[track - 1]);
        if (encoding != 0) {
            ok &= addFormatted(location, static_cast<unsigned short>(base + 3 - track), "%cPmt;%d;%d%c", 27,
                               track, encoding, 13);
        }
    }
    return ok;
}

bool DocumentSupervisor::fillCardAggregators()
{
    if (legacyDriver_) {
        return fillCardAggregatorsLegacyDriver();
    }
    option::IGDataOptions* doc = documentOptions();
    constexpr int head = type::CARD_HEAD;
    constexpr int tail = type::CARD_TAIL;
    const int model = option(doc, K::PRINTER_MODEL);
    const bool noAutoEject = option(doc, K::DISABLE_AUTO_EJECT) == 1;
    bool ok = true;
    ok &= addFormatted(head, 20000, "%cPsync;%d;1%c<CARD>%cPsync;%d;0%c", 27, 5, 13, 27, 5, 13);
    ok &= addFormatted(head, 15000, "%cSs%c", 27, 13);
    ok &= addFormatted(head, 10000, "%cMr;s%c", 27, 13);
    if (noAutoEject && model != kModel40) {
        ok &= addFormatted(tail, 10001, "%cPneab;A;0%c", 27, 13);
        ok &= addFormatted(tail, 9999, "%cPneab;A;1%c", 27, 13);
    }
    if (noAutoEject && model == kModel40) {
        ok &= addFormatted(tail, 10000, "%cSret%c", 27, 13);
    } else {
        ok &= addFormatted(tail, 10000, "%cSe%c", 27, 13);
    }
    if (option(cardOptions(), K::DIGITAL_SCRAMBLING) == 1) {
        ok &= addFormatted(tail, 9000, "%cWcb;a%c%cWcm;a%c", 27, 13, 27, 13);
    }
    ok &= addFormatted(tail, 1000, "%cPsync;%d;1%c</CARD>%cPsync;%d;0%c", 27, 6, 13, 27, 6, 13);
    return ok;
}

bool DocumentSupervisor::fillCardAggregatorsLegacyDriver()
{
    option::IGDataOptions* doc = documentOptions();
    option::IGDataOptions* front = frontOptions();
    constexpr int head = type::CARD_HEAD;
    const int mode = option(doc, K::PRINTING_MODE);
    const int model = option(doc, K::PRINTER_MODEL);
    const int rwCard = option(doc, K::RW_CARD);
    const bool rewritable = mode == kRewritable;
    const bool colourFace =
        option(front, K::FACE_COLOR_MODE) == 12 || option(backOptions(), K::FACE_COLOR_MODE) == 12;
    bool ok = true;
    if (rwCard != 0) {
        if (const char* card = rewritableCard(rwCard)) {
            ok &= addFormatted(head, 32536, "%cPrw;%s%c", 27, card, 13);
        }
    } else {
        const auto ribbon = nuvGdiOptionsLegacyRibbonMap.find(option(doc, K::RIBBON_CODE));
        if (ribbon != nuvGdiOptionsLegacyRibbonMap.end()) {
            ok &= addFormatted(head, 32536, "%cPr;%s%c", 27, ribbon->second, 13);
        }
    }
    const int inputTray = option(doc, K::INPUT_TRAY);
    const int outputTray = option(doc, K::OUTPUT_TRAY);
    if (rewritable && (inputTray & 0xFF) != 0) {
        ok &= addFormatted(head, 28002, "%cPmi;%c%c", 27, inputTray, 13);
    }
    if (rewritable && (outputTray & 0xFF) != 0) {
        ok &= addFormatted(head, 28001, "%cPme;%c%c", 27, outputTray, 13);
    }
    if (model == kLegacyModelQu) {
        ok &= addFormatted(head, 28000, "%cPpeo;%c%c", 27, option(doc, K::CARD_PRELOADING), 13);
    }
    if (rewritable) {
        ok &= addFormatted(head, 25006, "%cPl;k;=;%d%c", 27, option(front, K::RW_PRINT_TEMPERATURE), 13);
        ok &= addFormatted(head, 25005, "%cPc;k;=;%d%c", 27, option(front, K::RW_PRINT_TEMPERATURE), 13);
        ok &= addFormatted(head, 25004, "%cPs;k;=;%d%c", 27, option(front, K::RW_PRINT_SPEED), 13);
        ok &= addFormatted(head, 25003, "%cPc;e;=;%d%c", 27, option(front, K::RW_ERASE_TEMPERATURE), 13);
        if (option(front, K::OVERLAY_MANAGEMENT) == 0) {
            ok &= addFormatted(head, 25002, "%cWcb;o%c", 27, 13);
        }
    } else {
        if (colourFace) {
            ok &= addFormatted(head, 25004, "%cPl;a;=;%d%c", 27, option(front, K::COLOR_BRIGHTNESS), 13);
            ok &= addFormatted(head, 25003, "%cPc;a;=;%d%c", 27, option(front, K::COLOR_CONTRAST), 13);
        }
        ok &= addFormatted(head, 25002, "%cPc;k;=;%d%c", 27, option(front, K::MONO_CONTRAST), 13);
        if (colourFace) {
            ok &= addFormatted(head, 25001, "%cPc;o;=;%d%c", 27, option(front, K::OVERLAY_CONTRAST), 13);
        }
    }
    ok &= addMagneticSettings(head, 22500);
    if (model == kLegacyModelQu) {
        ok &= addFormatted(head, 20000, "%cPdt;QU%c", 27, 13);
    } else if (model == kLegacyModelTr) {
        ok &= addFormatted(head, 20000, "%cPdt;TR%c", 27, 13);
    }
    ok &= addFormatted(head, 15004, "%cMr;s%c", 27, 13);
    ok &= addFormatted(head, 15003, "%cPpws;%lu%c", 27, secondsSince1970(), 13);
    ok &= addFormatted(head, 15002, "%cSs%c", 27, 13);
    ok &= addFormatted(type::CARD_TAIL, 100, "%cSe%c", 27, 13);
    return ok;
}

bool DocumentSupervisor::fillFrontFaceAggregators()
{
    return fillFaceAggregators(type::FRONT);
}

bool DocumentSupervisor::fillBackFaceAggregators()
{
    return fillFaceAggregators(type::BACK);
}

bool DocumentSupervisor::fillFaceAggregators(type::CardFace face)
{
    const bool front = face == type::FRONT;
    const int head = front ? type::FRONT_FACE_HEAD : type::BACK_FACE_HEAD;
    const int tail = front ? type::FRONT_FACE_TAIL : type::BACK_FACE_TAIL;
    bool ok = true;
    if (legacyDriver_) {
        ok &=
            front ? addFormatted(head, 15000, "%cSr%c", 27, 13) : addFormatted(head, 20000, "%cSv%c", 27, 13);
        ok &= addFormatted(tail, 1000, "%c%c", 27, 13);
        return ok;
    }
    option::IGDataOptions* doc = documentOptions();
    option::IGDataOptions* own = front ? frontOptions() : backOptions();
    const int mode = option(doc, K::PRINTING_MODE);
    const int model = option(doc, K::PRINTER_MODEL);
    const bool anyIqla = option(doc, K::SEND_IQLA) == 1 || option(frontOptions(), K::SEND_IQLA) == 1 ||
                         option(backOptions(), K::SEND_IQLA) == 1;
    ok &= addFormatted(head, 20000, "%cPsync;%d;1%c<FACE>%cPsync;%d;0%c", 27, 9, 13, 27, 9, 13);
    ok &= front ? addFormatted(head, 15000, "%cSr%c", 27, 13) : addFormatted(head, 15000, "%cSv%c", 27, 13);
    if (mode == kRewritable) {
        // The back face's rewritable commands weigh one less than the front's.
        const unsigned short base = front ? 10004 : 10003;
        ok &= addFormatted(head, base, "%cPc;k;=;%d%c", 27, option(own, K::RW_PRINT_TEMPERATURE), 13);
        ok &= addFormatted(head, static_cast<unsigned short>(base - 1), "%cPs;k;=;%d%c", 27,
                           option(own, K::RW_PRINT_SPEED), 13);
        ok &= addFormatted(head, static_cast<unsigned short>(base - 2), "%cPc;e;=;%d%c", 27,
                           option(own, K::RW_ERASE_TEMPERATURE), 13);
        ok &= addFormatted(head, static_cast<unsigned short>(base - 3), "%cPs;o;=;%d%c", 27,
                           option(own, K::RW_ERASE_SPEED), 13);
    } else {
        if (model != kModel40 || !anyIqla) {
            ok &= addFormatted(head, 10004, "%cPc;a;=;%d%c", 27, option(own, K::COLOR_CONTRAST), 13);
            ok &= addFormatted(head, 10003, "%cPl;a;=;%d%c", 27, option(own, K::COLOR_BRIGHTNESS), 13);
        }
        ok &= addFormatted(head, 10002, "%cPc;k;=;%d%c", 27, option(own, K::MONO_CONTRAST), 13);
        if (model != kModel40) {
            ok &= addFormatted(head, 10001, "%cPc;o;=;%d%c", 27, option(own, K::OVERLAY_CONTRAST), 13);
            ok &= addFormatted(head, 10000, "%cPc;l;=;%d%c", 27, option(own, K::OVERLAY_CONTRAST), 13);
        }
        ok &= addFormatted(head, 9900, "%cPc;f;=;%d%c", 27, option(own, K::UV_CONTRAST), 13);
        ok &= addFormatted(head, 9800, "%cPl;f;=;%d%c", 27, option(own, K::UV_BRIGHTNESS), 13);
    }
    ok &= addFormatted(tail, 3000, "%cPsync;%d;1%c", 27, 10, 13);
    if (option(own, K::DUAL_DEPOSIT) == 1) {
        ok &= addFormatted(tail, 2000, "<RETRANSFER>%cSret;;N%c%cSi;f%c</RETRANSFER>", 27, 13, 27, 13);
    }
    ok &= addFormatted(tail, 1000, "</FACE>%cPsync;%d;0%c", 27, 10, 13);
    return ok;
}

} // namespace nuvprn::processor::raw::workflow::document
