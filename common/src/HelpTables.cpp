/*
 * Answers questions about printer states and printer models from two constant tables, and maps the
 * user's language to a three-letter help code. Each state or model query finds its row by a linear
 * search and returns one column of it. An unknown state or model and an empty column give the same
 * neutral answer, a null string, -1, false or 0, so callers cannot tell the two cases apart. The
 * tables are never changed; the one outside input is the language, which is read from the settings
 * file on each call.
 */
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>

#include <optional>

namespace {

// One printer state with its help data. The columns are independent: state 4 has a help code but
// no picture, and state 43 has neither, yet still has a help button rule. A new row without a
// picture should keep -1 as its picture kind, as the existing rows do.
struct MinorStateRow
{
    // The number searched for, not the row's position. There is no row for 7, so state 8 sits at
    // index 7 and indexing the table by state would return the wrong row.
    int state;
    const char* helpCode;
    const char* image;
    // From 0 to 3 where there is a picture, -1 where there is none.
    int imageKind;
    // From 0 to 2, or -1 for no rule. 0 is a real value, so test for -1 and not for zero.
    int helpButton;
};

// Number, help code, picture, picture kind, help button rule; nullptr and -1
// where the state has no row in that table.
const MinorStateRow kMinorStateRows[] = {
    {0, nullptr, nullptr, -1, -1},
    {1, "201", "power.png", 1, 0},
    {2, "314", "default.png", 1, 0},
    {3, nullptr, nullptr, -1, -1},
    {4, "284", nullptr, -1, -1},
    {5, "200", nullptr, -1, -1},
    {6, "203", nullptr, -1, -1},
    {8, "276", "default.png", 1, 0},
    {9, "316", "default.png", 1, 0},
    {10, "286", nullptr, -1, -1},
    {11, "304", "LAM_temp.png", 2, 0},
    {12, "287", nullptr, -1, -1},
    {13, "292", "LAM_filmgauge.png", 2, 1},
    {14, "290", "LAM_filmerror.png", 2, 1},
    {15, "285", nullptr, -1, -1},
    {16, "302", "LAM_cover.png", 2, 0},
    {17, "308", "LAM_receptacle.png", 2, 1},
    {18, "294", "LAM_filmerror.png", 2, 1},
    {19, "298", "LAM_filmerror.png", 2, 1},
    {20, "288", "LAM_film.png", 2, 1},
    {21, "310", "LAM_cover.png", 2, 0},
    {22, "300", "LAM_mec.png", 2, 1},
    {23, "306", "LAM_temperror.png", 2, 1},
    {24, "296", "LAM_filmerror.png", 2, 1},
    {25, "294", "LAM_filmerror.png", 2, 1},
    {26, "280", "default.png", 1, 0},
    {27, "267", "default-flip.png", 1, 0},
    {28, "263", "default-mag.png", 1, 1},
    {29, "249", "clean1.png", 3, 1},
    {30, "251", "clean1.png", 3, 1},
    {31, "249", "clean1.png", 3, 1},
    {32, "255", "carteT_1_120x120.png", 3, 1},
    {33, "253", "clean1.png", 3, 1},
    {34, "257", nullptr, -1, -1},
    {35, "370", "filmRTgauge.png", 0, 0},
    {36, "368", "filmRTerror.png", 0, 0},
    {37, "205", nullptr, -1, -1},
    {38, "278", "loader.png", 1, 2},
    {39, "204", nullptr, -1, -1},
    {40, nullptr, nullptr, -1, -1},
    {41, "354", "temp_retransfert.gif", 1, 1},
    {42, "219", "ribbongauge.png", 1, 2},
    {43, nullptr, nullptr, -1, 0},
    {44, "260", "default-eve.png", 1, 0},
    {45, "209", "ribbonerror.png", 1, 2},
    {46, "209", "ribbonerror.png", 1, 0},
    {47, "262", nullptr, -1, -1},
    {48, "213", "ribbonerror.png", 1, 1},
    {49, "372", "filmRTerror.png", 0, 0},
    {50, "374", "filmRTerror.png", 0, 1},
    {51, "376", "filmRTerror.png", 0, 1},
    {52, "211", "ribbonerror.png", 1, 0},
    {53, "215", "ribbonerror.png", 1, 1},
    {54, "229", "manualeject.png", 1, 0},
    {55, "366", "insertfilmRT.png", 1, 1},
    {56, "358", "default-filmRT.png", 1, 1},
    {57, "247", "temp.png", 1, 1},
    {58, "233", "cover.png", 1, 0},
    {59, "225", "loader.png", 1, 2},
    {60, "269", "receptacle.png", 1, 0},
    {61, "356", "insertfilmRT.png", 1, 1},
    {62, "207", "insertribbon.png", 1, 1},
    {63, "352", "default.png", 1, 0},
    {64, "282", "default.png", 1, 1},
    {65, nullptr, nullptr, -1, -1},
    {66, "360", "rejectbox_coveropen.png", 1, 0},
    {67, "273", "reject.png", 1, 1},
    {68, "380", "rw_filmchange.png", 1, 0},
    {69, "221", "insertribbon.png", 1, 2},
    {70, "265", "default-ribbon.png", 1, 1},
    {71, "227", "loader3_120x120.png", 1, 0},
    {72, "378", "filmRTerror.png", 0, 0},
    {73, "217", "ribbonerror.png", 1, 2},
    {74, "237", "insertcarteMag.png", 1, 1},
    {75, "229", "loader_8.png", 1, 0},
    {76, "366", "insertfilmRT.png", 1, 1},
    {77, "364", "retransfertfilmcut.png", 0, 1},
    {78, "235", "cover.png", 1, 0},
    {79, "312", "default.png", 1, 2},
    {80, nullptr, nullptr, -1, -1},
    {81, "225", "loader.png", 1, 2},
    {82, "245", "temp.png", 1, 1},
    {83, "271", "receptacle.png", 1, 0},
    {84, "239", "mag.png", 3, 1},
    {85, "231", "mec.png", 1, 1},
    {86, "380", "loader5.png", 1, 0},
    {87, nullptr, nullptr, -1, -1},
    {88, "241", "mag.png", 3, 1},
    {89, "273", "reject.png", 1, 0},
    {90, "360", "rejectbox_coveropen.png", 1, 0},
    {91, "362", "temp_retransfert.png", 1, 1},
    {92, "221", "insertribbon.png", 1, 2},
    {93, "223", "ribboncut.png", 1, 1},
    {94, "243", "mag.png", 3, 1},
    {95, nullptr, nullptr, -1, -1},
    {96, nullptr, nullptr, -1, -1},
    {97, nullptr, nullptr, -1, -1},
    {98, nullptr, nullptr, -1, -1},
    {99, nullptr, nullptr, -1, -1},
    {100, nullptr, nullptr, -1, -1},
    {101, nullptr, nullptr, -1, -1},
    {102, nullptr, nullptr, -1, -1},
    {103, nullptr, nullptr, -1, -1},
    {104, nullptr, nullptr, -1, -1},
    {105, nullptr, nullptr, -1, -1},
    {106, nullptr, nullptr, -1, -1},
    {107, nullptr, nullptr, -1, -1},
    {108, nullptr, nullptr, -1, -1},
    {109, nullptr, nullptr, -1, -1},
    {110, nullptr, nullptr, -1, -1},
    {111, nullptr, nullptr, -1, -1},
    {112, nullptr, nullptr, -1, -1},
    {113, nullptr, nullptr, -1, -1},
    {114, nullptr, nullptr, -1, -1},
    {115, nullptr, nullptr, -1, -1},
    {116, nullptr, nullptr, -1, -1},
    {117, nullptr, nullptr, -1, -1},
    {118, nullptr, nullptr, -1, -1},
    {119, "382", "loader12.png", 1, 0},
    {120, "382", "loader12.png", 1, 0},
    {121, "386", "LAM_carte_adhesive_2_2.png", 2, 0},
};

// Returns a pointer into the constant table, so it stays valid for the whole run and must not be
// deleted. It is nullptr for a number without a row, such as 7 or 122. If a number were entered
// twice, the first row would win.
const MinorStateRow* minorRowOf(int state)
{
    for (const MinorStateRow& row : kMinorStateRows) {
        if (row.state == state) {
            return &row;
        }
    }
    return nullptr;
}

// One printer model with its codes. Several models may share the same values, so no column except
// the name identifies a model: "BRSC" belongs to three rows.
struct ModelRow
{
    // The full name that lookups compare character by character. It is read as Latin-1, so a name
    // with characters outside that set would not match.
    const char* model;
    const char* code;
    const char* printerType;
    // Has three cases, since a model may have no entry at all; modelDottedFirmwareVersion folds
    // the empty one into false.
    std::optional<bool> dottedVersions;
    const char* firmwareType;
    // A single bit shared by the models of one firmware type: 1 for "X20", 16 for "X21" and 1024
    // for "R02". It is 0 for "S01" and "tfc" as well as for rows without a firmware type, so 0
    // does not mean that the model is unknown.
    std::uint64_t firmwareTypeBit;
};

// nullptr, an empty optional and 0 where the model has no row in that table.
const ModelRow kModelRows[] = {
    {"Nuvara Corvel 2", "CRV2", "D2T2", false, "X20", 1},
    {"Nuvara Brisca", "BRSC", "RT", true, "R02", 1024},
    {"Nuvara Montaro2", "BRSC", "RT", true, "R02", 1024},
    {"Nuvara Mendo", "BRSC", nullptr, std::nullopt, "R02", 1024},
    {"Nuvara Talmo 2 Classic", "TLM2", "D2T2", true, "X21", 16},
    {"Nuvara Talmo 2 Expert", "TLM2", "D2T2", true, "X21", 16},
    {"Nuvara Rukla", "CRV2", "D2T2", false, "X20", 1},
    {"Nuvara QTX300", "QTX300", "D2T2", false, "X20", 1},
    {"Nuvara QTX200", "QTX200", "D2T2", true, "X21", 16},
    {"Nuvara Tavik Essential", "TVK1", "D2T2", false, nullptr, 0},
    {"Nuvara Tavik Prime", "TVK2", "D2T2", false, nullptr, 0},
    {"Nuvara Holma100", "HL10", "D2T2", false, "S01", 0},
    {"Nuvara Holma200", "HL20", "D2T2", false, "S01", 0},
    {"Jarvo Access", "JRVOA", "D2T2", false, "S01", 0},
    {"Jarvo Flex", "JRVOF", "D2T2", false, "tfc", 0},
    {"Jarvo Duplex", "JRVOD", "D2T2", false, "tfc", 0},
    // Printer models sold under other brands, with the rows of the model
    // they are built on: the Corvel 2 ...
    {"Ardwyn Pico 2", "CRV2", "D2T2", false, "X20", 1},
    {"Belcresta CX3", "CRV2", "D2T2", false, "X20", 1},
    {"Hollenby H2", "CRV2", "D2T2", false, "X20", 1},
    {"Istrava ID Pro", "CRV2", "D2T2", false, "X20", 1},
    {"Finnrow Card 2", "CRV2", "D2T2", false, "X20", 1},
    {"Drumlet C20", "CRV2", "D2T2", false, "X20", 1},
    // ... the Holma100 ...
    {"Finnrow Badge 100", "HL10", "D2T2", false, "S01", 0},
    // ... and the Holma200.
    {"Finnrow Badge 200", "HL20", "D2T2", false, "S01", 0},
    {"Gavisto Entry", "HL20", "D2T2", false, "S01", 0},
};

} // namespace

// Gives the names in table order, so moving a row also moves it in whatever list a caller builds
// from this. Each name returned here is accepted by the model lookups below.
QStringList modelNames()
{
    QStringList names;
    for (const ModelRow& row : kModelRows) {
        names << QString::fromLatin1(row.model);
    }
    return names;
}

namespace {

// Needs the exact name, including case and the maker's prefix: "Nuvara Rukla" is found, "Rukla" is
// not. The result is nullptr without a match, and otherwise points into the constant table.
const ModelRow* modelRowOf(const QString& model)
{
    for (const ModelRow& row : kModelRows) {
        if (model == QLatin1String(row.model)) {
            return &row;
        }
    }
    return nullptr;
}

// Turns an empty table column into a null string, so the lookups can pass a column on without
// testing it first.
QString textOf(const char* text)
{
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

} // namespace

// State 1 gives "201". State 0 has a row without a code and state 7 has no row; both give a null
// string.
QString minorStateHelpCode(int minorState)
{
    const MinorStateRow* row = minorRowOf(minorState);
    return row != nullptr ? textOf(row->helpCode) : QString();
}

QString minorStateImage(int minorState)
{
    const MinorStateRow* row = minorRowOf(minorState);
    return row != nullptr ? textOf(row->image) : QString();
}

// The -1 for an unknown state equals the value stored in rows without a picture, so one test
// covers both.
int minorStateImageKind(int minorState)
{
    const MinorStateRow* row = minorRowOf(minorState);
    return row != nullptr ? row->imageKind : -1;
}

int minorStateHelpButton(int minorState)
{
    const MinorStateRow* row = minorRowOf(minorState);
    return row != nullptr ? row->helpButton : -1;
}

QString modelCode(const QString& model)
{
    const ModelRow* row = modelRowOf(model);
    return row != nullptr ? textOf(row->code) : QString();
}

// "Nuvara Mendo" gives a null string although the model is known, because its row leaves this
// column empty.
QString modelPrinterType(const QString& model)
{
    const ModelRow* row = modelRowOf(model);
    return row != nullptr ? textOf(row->printerType) : QString();
}

// False has three sources: a stored false, a row without an entry, and an unknown model. value_or
// is needed because reading an empty optional directly is undefined.
bool modelDottedFirmwareVersion(const QString& model)
{
    const ModelRow* row = modelRowOf(model);
    return row != nullptr && row->dottedVersions.value_or(false);
}

QString modelFirmwareType(const QString& model)
{
    const ModelRow* row = modelRowOf(model);
    return row != nullptr ? textOf(row->firmwareType) : QString();
}

// The result is 64 bits wide, so keep it in a type of that width when combining the bits of
// several models.
std::uint64_t modelFirmwareTypeBit(const QString& model)
{
    const ModelRow* row = modelRowOf(model);
    return row != nullptr ? row->firmwareTypeBit : 0;
}

// The map is built once, on the first call, and lives until the program ends, so callers may keep
// the reference.
const QMap<QString, QString>& languageCodes()
{
    static const QMap<QString, QString> codes{
        {"ar", "ARA"}, {"de", "GER"}, {"en", "ENG"},    {"es", "ESP"},    {"fa", "FAS"}, {"fr", "FRE"},
        {"it", "ITA"}, {"ja", "JAP"}, {"ko", "KOR"},    {"nl", "NLD"},    {"pl", "POL"}, {"pt", "POR"},
        {"ru", "RUS"}, {"tr", "TUR"}, {"zh-CN", "CHS"}, {"zh-TW", "CHT"},
    };
    return codes;
}

// Maps the stored language, for example "de" to "GER". The match is exact, so "zh-CN" gives "CHS"
// while plain "zh" gives an empty string, as does any language without an entry.
QString helpLanguage()
{
    return languageCodes().value(NuvManagerSettings::getStringValue(NuvManagerSettings::Language));
}
