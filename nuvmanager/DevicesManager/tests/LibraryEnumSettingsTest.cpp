// The enumerated settings whose names come from the settings library, on the
// library's real name maps and model tables.
#include "InfosClasses.h"

#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

// Wide enough for every value of every library type.
constexpr int kLowest = -2;
// The range starts at -2 so that it also crosses -1, the number the settings use for a text that
// names nothing.
constexpr int kHighest = 2100;
// Past the last model number of the model table.
constexpr int kLastModel = 120;

// One settings class in a form that fits a plain list. The class and its library type are known
// just inside the functions, so 52 different pairs can be walked by the same loop.
struct Leaf
{
    const char* name;
    const char* group; // nullptr: directly under EnumSettingInfos
    // Returns a new object that the caller owns.
    std::function<EnumSettingInfos*()> make;
    std::function<QList<int>(nuvara_model_e)> allowed;
    // Returns void because the fatal googletest assertions used inside it need a function without
    // a result.
    std::function<void()> checkConversions;
};

// The leaf converts exactly as the library type L that is meant for
// it: every name round-trips, another letter case names nothing.
template <typename T, typename L>
Leaf leaf(const char* name, const char* group)
{
    // The lambdas capture nothing: the settings class and the library type are fixed by the
    // template arguments, so a leaf can be copied freely and called at any time.
    return {name, group, [] { return new T(); },
            [](nuvara_model_e model) { return T().getListAllowedValues(model); },
            [] {
                // Counts the numbers that have a name; it is checked after the loop.
                int names = 0;
                T infos;
                for (int number = kLowest; number <= kHighest; ++number) {
                    // The cast is made for every number, also where the library type has no such
                    // value. Those numbers give an empty text, which the settings class must give
                    // as well before the rest of the checks is skipped.
                    const QString text =
                        QString::fromStdString(nuvara::AllSettings::toString(static_cast<L>(number)));
                    // Ends the check of this leaf at the first difference. The loop covers 2103
                    // numbers, so a class tied to the wrong type would otherwise flood the output.
                    ASSERT_EQ(T::getStringFromIntValue(number), text) << number;
                    if (text.isEmpty()) {
                        continue;
                    }
                    ++names;
                    EXPECT_EQ(T::getIntFromStringValue(text), number) << text.toStdString();
                    // The value and its default are set through separate functions on one object,
                    // and both are read back as number and as text.
                    infos.setEnumValueFromString(text);
                    infos.setEnumDefaultValueFromString(text);
                    EXPECT_EQ(infos._enumValue, number);
                    EXPECT_EQ(infos._enumDefaultValue, number);
                    EXPECT_EQ(infos.getStringEnumValue(), text);
                    EXPECT_EQ(infos.getStringEnumDefaultValue(), text);
                    // The lower case form is tried first, and the upper case form if the name is
                    // already in lower case. A name without letters, for example one made of
                    // digits, is the same in both, and the condition below then skips the check.
                    const QString other = text.toLower() != text ? text.toLower() : text.toUpper();
                    if (other != text) {
                        infos.setEnumValueFromString(other);
                        // The object held the valid number from above until now. An unknown name
                        // must replace it with -1 and must not leave the old number in place.
                        EXPECT_EQ(infos._enumValue, -1) << other.toStdString();
                        EXPECT_EQ(infos.getStringEnumValue(), "");
                        EXPECT_EQ(T::getIntFromStringValue(other), -1);
                    }
                }
                // Without this count the loop would also pass for a type whose numbers all give an
                // empty text, since each round would then end early.
                EXPECT_GE(names, 2);
                EXPECT_EQ(T::getStringFromIntValue(-1), "");
                EXPECT_EQ(T::getIntFromStringValue(QString()), -1);
            }};
}

// The 52 leaves with their grouping class and library type.

std::vector<Leaf> leaves()
{
    using namespace nuvara;
    // Classes that share a library type are listed with the same grouping class. The names alone
    // do not tell the type: GColorProfileModeSettingInfos converts through the legacy type, while
    // its IB and IF counterparts use ColorProfileMode. Ribbon::Duplex and Duplex are separate
    // types as well.
    return {
        leaf<GDuplexTypeSettingInfos, Ribbon::Duplex>("GDuplexTypeSettingInfos",
                                                      "DuplexTypeGenericSettingInfos"),
        leaf<GSmoothingSettingInfos, Smoothing>("GSmoothingSettingInfos", "SmoothingGenericSettingInfos"),
        leaf<IPostSmoothingSettingInfos, Smoothing>("IPostSmoothingSettingInfos",
                                                    "SmoothingGenericSettingInfos"),
        leaf<BBlackManagementSettingInfos, BlackManagement>("BBlackManagementSettingInfos",
                                                            "BlackManagementGenericSettingInfos"),
        leaf<FBlackManagementSettingInfos, BlackManagement>("FBlackManagementSettingInfos",
                                                            "BlackManagementGenericSettingInfos"),
        leaf<BHalftoningSettingInfos, Halftoning>("BHalftoningSettingInfos", "HalftoningGenericSettingInfos"),
        leaf<FHalftoningSettingInfos, Halftoning>("FHalftoningSettingInfos", "HalftoningGenericSettingInfos"),
        leaf<GMagT1EncodingSettingInfos, MagEncoding>("GMagT1EncodingSettingInfos",
                                                      "MagEncodingGenericSettingInfos"),
        leaf<GMagT2EncodingSettingInfos, MagEncoding>("GMagT2EncodingSettingInfos",
                                                      "MagEncodingGenericSettingInfos"),
        leaf<GMagT3EncodingSettingInfos, MagEncoding>("GMagT3EncodingSettingInfos",
                                                      "MagEncodingGenericSettingInfos"),
        leaf<BOverlayManagementSettingInfos, OverlayManagement>("BOverlayManagementSettingInfos",
                                                                "OverlayManagementGenericSettingInfos"),
        leaf<BOverlaySecondManagementSettingInfos, OverlayManagement>("BOverlaySecondManagementSettingInfos",
                                                                      "OverlayManagementGenericSettingInfos"),
        leaf<FOverlayManagementSettingInfos, OverlayManagement>("FOverlayManagementSettingInfos",
                                                                "OverlayManagementGenericSettingInfos"),
        leaf<FOverlaySecondManagementSettingInfos, OverlayManagement>("FOverlaySecondManagementSettingInfos",
                                                                      "OverlayManagementGenericSettingInfos"),
        leaf<BRwManagementSettingInfos, RwManagement>("BRwManagementSettingInfos",
                                                      "RwManagementGenericSettingInfos"),
        leaf<FRwManagementSettingInfos, RwManagement>("FRwManagementSettingInfos",
                                                      "RwManagementGenericSettingInfos"),
        leaf<BUvManagementSettingInfos, UvManagement>("BUvManagementSettingInfos",
                                                      "UvManagementGenericSettingInfos"),
        leaf<FUvManagementSettingInfos, UvManagement>("FUvManagementSettingInfos",
                                                      "UvManagementGenericSettingInfos"),
        leaf<BDualDepositeSettingInfos, OnOff>("BDualDepositeSettingInfos", "OnOffGenericSettingInfos"),
        leaf<FDualDepositeSettingInfos, OnOff>("FDualDepositeSettingInfos", "OnOffGenericSettingInfos"),
        leaf<GUvPremiumSettingInfos, OnOff>("GUvPremiumSettingInfos", "OnOffGenericSettingInfos"),
        leaf<IBSendIQLASettingInfos, OnOff>("IBSendIQLASettingInfos", "OnOffGenericSettingInfos"),
        leaf<IFSendIQLASettingInfos, OnOff>("IFSendIQLASettingInfos", "OnOffGenericSettingInfos"),
        leaf<IG10milCardThicknessSettingInfos, OnOff>("IG10milCardThicknessSettingInfos",
                                                      "OnOffGenericSettingInfos"),
        leaf<IGSendIQLASettingInfos, OnOff>("IGSendIQLASettingInfos", "OnOffGenericSettingInfos"),
        leaf<IBColorProfileSettingInfos, ColorProfileName>("IBColorProfileSettingInfos",
                                                           "ColorProfileNameGenericSettingInfos"),
        leaf<IFColorProfileSettingInfos, ColorProfileName>("IFColorProfileSettingInfos",
                                                           "ColorProfileNameGenericSettingInfos"),
        leaf<GColorProfileSettingInfos, ColorProfileName>("GColorProfileSettingInfos",
                                                          "ColorProfileNameGenericSettingInfos"),
        leaf<IBColorProfileModeSettingInfos, ColorProfileMode>("IBColorProfileModeSettingInfos",
                                                               "ColorProfileModeGenericSettingInfos"),
        leaf<IFColorProfileModeSettingInfos, ColorProfileMode>("IFColorProfileModeSettingInfos",
                                                               "ColorProfileModeGenericSettingInfos"),
        leaf<GColorProfileModeSettingInfos, ColorProfileModeLegacy>(
            "GColorProfileModeSettingInfos", "ColorProfileModeLegacyGenericSettingInfos"),
        leaf<IBRegionPrintingModeSettingInfos, RegionPrintingMode>("IBRegionPrintingModeSettingInfos",
                                                                   "RegionPrintingModeGenericSettingInfos"),
        leaf<IFRegionPrintingModeSettingInfos, RegionPrintingMode>("IFRegionPrintingModeSettingInfos",
                                                                   "RegionPrintingModeGenericSettingInfos"),
        leaf<IGRegionOrientationSettingInfos, RegionOrientation>("IGRegionOrientationSettingInfos",
                                                                 "RegionOrientationGenericSettingInfos"),
        leaf<DuplexSettingInfos, Duplex>("DuplexSettingInfos", nullptr),
        leaf<GInputTraySettingInfos, GInputTray>("GInputTraySettingInfos", nullptr),
        leaf<GMagCoercivitySettingInfos, GMagCoercivity>("GMagCoercivitySettingInfos", nullptr),
        leaf<GOutputTraySettingInfos, GOutputTray>("GOutputTraySettingInfos", nullptr),
        leaf<GPipeDetectionSettingInfos, GPipeDetection>("GPipeDetectionSettingInfos", nullptr),
        leaf<GRejectBoxSettingInfos, GRejectBox>("GRejectBoxSettingInfos", nullptr),
        leaf<GRwCardSettingInfos, GRwCard>("GRwCardSettingInfos", nullptr),
        leaf<GPrintingModeSettingInfos, GPrintingMode>("GPrintingModeSettingInfos", nullptr),
        leaf<GShortPanelManagementSettingInfos, GShortPanelManagement>("GShortPanelManagementSettingInfos",
                                                                       nullptr),
        leaf<IGMonoReaderTypeSettingInfos, IGMonoReaderType>("IGMonoReaderTypeSettingInfos", nullptr),
        leaf<OrientationSettingInfos, Orientation>("OrientationSettingInfos", nullptr),
        leaf<ResolutionSettingInfos, Resolution>("ResolutionSettingInfos", nullptr),
        leaf<GColorProfileRenderingSettingInfos, GColorProfileRendering>("GColorProfileRenderingSettingInfos",
                                                                         nullptr),
        leaf<PLScanImageDepthSettingInfos, PLScanImageDepth>("PLScanImageDepthSettingInfos", nullptr),
        leaf<PLScanImageResolutionSettingInfos, PLScanImageResolution>("PLScanImageResolutionSettingInfos",
                                                                       nullptr),
        leaf<PLScanImageFileFormatSettingInfos, PLScanImageFileFormat>("PLScanImageFileFormatSettingInfos",
                                                                       nullptr),
        leaf<PLScanCardSidesSettingInfos, PLScanCardSides>("PLScanCardSidesSettingInfos", nullptr),
        leaf<PaperSizeSettingInfos, PaperSize>("PaperSizeSettingInfos", nullptr),
    };
}

TEST(LibraryEnumSettings, EveryLeafConvertsThroughItsLibraryType)
{
    const std::vector<Leaf> all = leaves();
    // A new class must be added to the table and counted here; an entry lost from the table fails
    // at this line and does not go unnoticed.
    ASSERT_EQ(all.size(), 52u);
    for (const Leaf& leaf : all) {
        // The checks run in code shared by all leaves, so the class name is added to each failure
        // message to tell which leaf failed.
        SCOPED_TRACE(leaf.name);
        const std::unique_ptr<EnumSettingInfos> infos(leaf.make());
        // Qt answers with the name of the nearest class that has its own meta-object. A leaf
        // declared without the Q_OBJECT macro would report its parent's name here.
        EXPECT_STREQ(infos->metaObject()->className(), leaf.name);
        if (leaf.group != nullptr) {
            EXPECT_TRUE(infos->inherits(leaf.group));
            // inherits() accepts an ancestor at any distance, so the superclass is compared too:
            // the grouping class must be the direct parent, and EnumSettingInfos must come
            // directly above it.
            EXPECT_STREQ(infos->metaObject()->superClass()->className(), leaf.group);
            EXPECT_STREQ(infos->metaObject()->superClass()->superClass()->className(), "EnumSettingInfos");
        } else {
            EXPECT_STREQ(infos->metaObject()->superClass()->className(), "EnumSettingInfos");
        }
        // A new object has a placeholder text and both known flags off, so it can be told from one
        // that was filled by a printer's answer.
        EXPECT_EQ(infos->_value, "Not initialized");
        EXPECT_FALSE(infos->_valueKnown);
        EXPECT_FALSE(infos->_defaultKnown);
        // Works on objects of its own and leaves the one created above alone.
        leaf.checkConversions();
    }
}

// The numbers of the allowed names of `key` in the model's table, as the
// library type L reads them.
template <typename L>
QList<int> tableNumbers(nuvara_model_e model, nuvsettings_key_e key)
{
    // Works out the expected list straight from the library's table, as a second way to the result
    // that the settings classes give. The order of the table is kept, and a key that the model
    // does not have gives an empty list.
    QList<int> numbers;
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(model);
    const auto it = table.find(key);
    if (it != table.end()) {
        for (const std::string& name : it->second.GetAllowedValues()) {
            L value{};
            // A name that the type cannot read is skipped and leaves no gap or filler number in
            // the list.
            if (nuvara::AllSettings::fromString(name, &value)) {
                numbers.append(static_cast<int>(value));
            }
        }
    }
    return numbers;
}

TEST(LibraryEnumSettings, SmoothingAndPostSmoothingReadTheirOwnKeys)
{
    GSmoothingSettingInfos smoothing;
    IPostSmoothingSettingInfos postSmoothing;
    // The two counters show that the comparison has substance; they are checked after the loop.
    int differing = 0;
    int withValues = 0;
    for (int number = 1; number <= kLastModel; ++number) {
        const auto model = static_cast<nuvara_model_e>(number);
        // The model numbers have gaps. A number without a table has nothing to compare and is
        // passed over.
        if (nuvara::AllSettings::ByModel(model).empty()) {
            continue;
        }
        const QList<int> first = smoothing.getListAllowedValues(model);
        const QList<int> second = postSmoothing.getListAllowedValues(model);
        // Each class is compared with the table under its own key. Both use the same library type,
        // so a class reading the other's key would still convert every name and could be noticed
        // just by its list.
        EXPECT_EQ(first, tableNumbers<nuvara::Smoothing>(model, NUVSETTINGS_KEY_GSmoothing)) << number;
        EXPECT_EQ(second, tableNumbers<nuvara::Smoothing>(model, NUVSETTINGS_KEY_IPostSmoothing)) << number;
        differing += first != second ? 1 : 0;
        withValues += first.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(withValues, 0);
    // At least one model must allow different values under the two keys. If the lists were equal
    // for every model, swapped keys would pass the comparisons above.
    EXPECT_GT(differing, 0);
}

// The legacy colour profile mode knows a name that the front and back mode's
// type lacks: read through that type, the name is left out and the others
// keep the table's order.
TEST(LibraryEnumSettings, NamesTheTypeDoesNotKnowAreLeftOut)
{
    int models = 0;
    for (int number = 1; number <= kLastModel; ++number) {
        const auto model = static_cast<nuvara_model_e>(number);
        const QList<int> legacy = GColorProfileModeSettingInfos().getListAllowedValues(model);
        // Models whose list lacks the legacy name cannot show that it is left out, so they are
        // skipped and not counted.
        if (!legacy.contains(static_cast<int>(nuvara::ColorProfileModeLegacy::DEPRECATED))) {
            continue;
        }
        ++models;
        // The expected list is the legacy one without that single number. A list of a, DEPRECATED,
        // b must become a, b: same order, nothing put in the gap. The comparison also needs the
        // names known to both types to have the same number in each.
        QList<int> known = legacy;
        known.removeAll(static_cast<int>(nuvara::ColorProfileModeLegacy::DEPRECATED));
        // Reads the same key of the same model as the legacy class, but through the type that
        // lacks the name, so the type is the one thing that differs.
        EXPECT_EQ((enumnames::libraryAllowedValues<nuvara::ColorProfileMode>(
                      model, NUVSETTINGS_KEY_GColorProfileMode)),
                  known);
    }
    // Fails if no model had the legacy name, in which case the loop would have compared nothing.
    EXPECT_GT(models, 0);
}

TEST(LibraryEnumSettings, AModelWithoutATableAllowsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Set up before the lookups, because it has to be in place when they write the line that is
    // searched for below.
    const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString());
    for (const Leaf& leaf : leaves()) {
        // An unknown model gives an empty list and no failure, so a caller has to be ready for a
        // setting without choices.
        EXPECT_TRUE(leaf.allowed(NUVARA_MODEL_INVALIDMODEL).isEmpty()) << leaf.name;
    }
    // The invalid model appears in the log by its number, which is 0.
    EXPECT_TRUE(capture.loggedContaining("No settings definition found for model 0"));
}

// Copies a result made of texts into an enumerated setting three times: with a value alone, with
// an added default, and unchanged. The return value tells whether the copy changed anything, so it
// is true, true and then false.
TEST(LibraryEnumSettings, RecopyTurnsTheIncomingTextsIntoNumbers)
{
    GInputTraySettingInfos cached;
    StringRequestSettingInfos result;
    // The text is taken from the library by its number, so the test does not depend on the
    // spelling of the name. The check below makes sure that number 0 has a name, since an empty
    // text would convert to -1.
    const QString feeder = GInputTraySettingInfos::getStringFromIntValue(0);
    ASSERT_FALSE(feeder.isEmpty());
    result._value = feeder;
    result._valueKnown = true;
    EXPECT_TRUE(cached.genericRecopy(result));
    EXPECT_EQ(cached._enumValue, 0);
    // No default has come in yet, so its number is -1 and its flag stays off, although the value
    // is already known.
    EXPECT_EQ(cached._enumDefaultValue, -1);
    EXPECT_FALSE(cached._defaultKnown);

    // A default text that names no tray. The text itself is kept as it came, while its number
    // stays -1; the value and its number 0 are not affected.
    result._defaultValue = QStringLiteral("NO SUCH TRAY");
    result._defaultKnown = true;
    EXPECT_TRUE(cached.genericRecopy(result));
    EXPECT_EQ(cached._enumValue, 0);
    EXPECT_EQ(cached._enumDefaultValue, -1);
    EXPECT_EQ(cached._defaultValue, "NO SUCH TRAY");
    // The same result once more: text, number and flags already match, so nothing changes, and the
    // unknown default name does not count as a new difference.
    EXPECT_FALSE(cached.genericRecopy(result));
}

} // namespace
