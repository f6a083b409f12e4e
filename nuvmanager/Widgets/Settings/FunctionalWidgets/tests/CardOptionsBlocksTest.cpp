// The card size and printing options blocks on the printers' real device
// handlers: the card formats each model allows, what the operator's choices
// send, the card pictures and the back's controls.
#include "CardSize.h"
#include "PrintingOptions.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "NuvComboBox.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kJarvoFlex;
using blockstest::SentSettings;

// The object belongs to the caller, and the tests pass it as a temporary that dies at the end of
// the statement. A slot therefore has to copy what it needs during the call.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The boolean counterpart for settings that hold a plain _value. Unlike enumValue it leaves
// _defaultKnown as the constructor set it.
template <typename Infos>
std::unique_ptr<Infos> flag(bool value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// Texts come back in the combo's own order, so a comparison with a list checks the order of the
// entries as well as their names.
QStringList entries(const NuvQComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.comboBox()->count(); ++i) {
        texts << combo.comboBox()->itemText(i);
    }
    return texts;
}

using CardOptionsBlocksTest = blockstest::EmulatedPrinterSet;

TEST(CardSizeTable, TheCardFormats)
{
    // A QMap sorts by key, so the comparison does not depend on the order in which the table is
    // written.
    QMap<int, QString> formats;
    for (auto it = CardSize::trad_paperSizes.cbegin(); it != CardSize::trad_paperSizes.cend(); ++it) {
        formats.insert(it.key(), QString::fromUtf8(it.value()));
    }
    EXPECT_EQ(formats, (QMap<int, QString>{{0, "CR80"},
                                           {1, "CR80 (ISO 7810)"},
                                           {2, "Long card 120 x 50 mm"},
                                           {3, "Long card 150 x 50 mm"}}));
    // Comparing with a string_view compares the characters, not the addresses of two literals.
    EXPECT_EQ(PrintingOptions::trad_orientations.value(0), std::string_view("Landscape"));
    EXPECT_EQ(PrintingOptions::trad_orientations.value(1), std::string_view("Portrait"));
}

// Values are given straight to the block's slots as if the printer had answered, then the combo is
// moved as the operator would. The recorder tells the two apart: the first must send nothing, the
// second one request.
TEST_F(CardOptionsBlocksTest, TheCardFormatsOfTheModelAndWhatAChoiceSends)
{
    // The expected texts are the English ones, so the language is forced before the block is
    // built.
    GlobalTranslator::changeLanguage(LangEnglish, true);
    DeviceHandler& flex = handlerOf(kJarvoFlex);
    CardSize block(flex, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Card options") << "translated in the block's name";
    EXPECT_EQ(block.displayLevel(), 0);
    EXPECT_EQ(entries(*block.paperSizeCombo()),
              (QStringList{"CR80", "CR80 (ISO 7810)", "Long card 120 x 50 mm", "Long card 150 x 50 mm"}));
    SentSettings sent;
    sent.watch(block);
    block.GetPaperSize(*enumValue<PaperSizeSettingInfos>(2));
    EXPECT_EQ(block.paperSizeCombo()->comboBox()->currentText(), "Long card 120 x 50 mm");
    // A value without an entry (the Montaro format) leaves no selection.
    block.GetPaperSize(*enumValue<PaperSizeSettingInfos>(4));
    // QComboBox uses index -1 for no selection. Value 4 has no key in the format table, so the
    // earlier choice of 2 must not stay on display.
    EXPECT_EQ(block.paperSizeCombo()->comboBox()->currentIndex(), -1);
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer send nothing";
    // Going from -1 to 3 is a real index change, so the combo signals it. Entry 3 stands for value
    // 3, which is the number sent.
    block.paperSizeCombo()->comboBox()->setCurrentIndex(3);
    EXPECT_EQ(sent.take(), QStringList{"SetPaperSize(3)"});
    EXPECT_EQ(block.paperSize(), 3);

    // No entry for the format without a name.
    std::unique_ptr<NuvQComboBox> combo(
        NuvQComboBox::createFromAllowedValues({0, 4}, CardSize::trad_paperSizes, &block));
    // Of the allowed values 0 and 4, the second is missing from the table and is skipped rather
    // than listed with an empty text.
    EXPECT_EQ(entries(*combo), QStringList{"CR80"});

    DeviceHandler& corvel = handlerOf(kCorvel2);
    CardSize other(corvel, nullptr);
    EXPECT_EQ(other.displayLevel(), 1) << "advanced display only on other models";
    other.uiAdvancedDisplay(false);
    EXPECT_TRUE(other.isHidden());
}

// The test follows one block through a series of answers and clicks, so each step starts from the
// state the previous one left: Duplex stays at 1 and the front stays turned until the end.
TEST_F(CardOptionsBlocksTest, ThePicturesFollowThePrintersValues)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    PrintingOptions block(corvel, nullptr);
    EXPECT_EQ(block.frontImage()->text(), "GENERIC CARD");
    SentSettings sent;
    sent.watch(block);
    DeviceInfos device;
    // The back is shown when two conditions meet, a flip module and Duplex at 1. The module is set
    // first so that the next two answers test Duplex alone.
    device._hasFlip = true;
    block.GetDeviceInfos(device);
    block.GetDuplex(*enumValue<DuplexSettingInfos>(0));
    // isHidden reads the widget's own hidden state. isVisible would be false here in both cases,
    // because the block itself is never shown.
    EXPECT_TRUE(block.backImage()->isHidden()) << "one side printed";
    EXPECT_TRUE(block.backRotationCheckBox()->isHidden());
    EXPECT_TRUE(block.backCaption()->isHidden());
    block.GetDuplex(*enumValue<DuplexSettingInfos>(1));
    EXPECT_FALSE(block.backImage()->isHidden());
    EXPECT_FALSE(block.backRotationCheckBox()->isHidden());

    // Orientation 1 is Portrait, which selects the vertical pictures. The rotation flag then adds
    // the flip variant: true for the front, false for the back.
    block.GetOrientation(*enumValue<OrientationSettingInfos>(1));
    block.GetFPageRotate180(*flag<FPageRotate180SettingInfos>(true));
    block.GetBPageRotate180(*flag<BPageRotate180SettingInfos>(false));
    EXPECT_EQ(block.frontPicture(), ":/images/card/photo-vertical-flip.png");
    EXPECT_EQ(block.backPicture(), ":/images/card/photo-vertical.png");
    EXPECT_EQ(block.frontImage()->pixmap().size(), QSize(85, 128));
    EXPECT_TRUE(block.frontRotationCheckBox()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer send nothing";

    // The operator's orientation: sent once, the buttons wait for the answer
    // and the pictures follow it, not the click.
    block.orientationButtons()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetOrientation(0)"});
    EXPECT_FALSE(block.orientationButtons()->isEnabled());
    EXPECT_EQ(block.frontPicture(), ":/images/card/photo-vertical-flip.png");
    block.GetOrientation(*enumValue<OrientationSettingInfos>(0));
    EXPECT_TRUE(block.orientationButtons()->isEnabled());
    // The front's half turn survives the change of orientation: vertical-flip becomes
    // horizontal-flip, and the picture's size goes from 85 x 128 to 128 x 85.
    EXPECT_EQ(block.frontPicture(), ":/images/card/photo-horizontal-flip.png");
    EXPECT_EQ(block.frontImage()->pixmap().size(), QSize(128, 85));

    // Both signals append to one list, so it keeps the values in the order of the clicks, front
    // then back.
    QList<bool> turns;
    QObject::connect(&block, &ConnectedQWidget::SetFPageRotate180, &block,
                     [&](const NuvVariant& v) { turns << v.toBool(); });
    QObject::connect(&block, &ConnectedQWidget::SetBPageRotate180, &block,
                     [&](const NuvVariant& v) { turns << v.toBool(); });
    // The boxes start from the printer's answers, front true and back false, so one click on each
    // sends false, then true.
    block.frontRotationCheckBox()->click();
    block.backRotationCheckBox()->click();
    EXPECT_EQ(sent.take().size(), 2);
    EXPECT_EQ(turns, (QList<bool>{false, true}));
    EXPECT_EQ(block.frontPicture(), ":/images/card/photo-horizontal-flip.png") << "until the printer answers";

    // Without a flip module the back stays hidden whatever Duplex says.
    device._hasFlip = false;
    // Duplex is still 1 from the earlier answer, so the missing module alone has to hide the back.
    block.GetDeviceInfos(device);
    EXPECT_TRUE(block.backImage()->isHidden());
}

} // namespace
