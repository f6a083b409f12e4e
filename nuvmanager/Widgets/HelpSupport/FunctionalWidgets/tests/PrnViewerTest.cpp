// The print-file viewer and its face viewers on a printer's real device
// handler (widgets offscreen): print files encoded by nuvprn from the
// repository's sample card, dropped or chosen, decoded by the print-data
// processor; a corrupt file; hand-made decoded folders for the file names
// the decoder never writes; saving the shown image and all of a face's.
#include "PrnFaceViewerWidget.h"
#include "PrnSplittedSelection.h"
#include "PrnViewerWidget.h"

#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "NuvQSpinBox.h"

#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using ImgType = PrnSplittedSelection::ImgType;

// The standard family's sample card, both faces; the second form adds the
// 600 dpi resolution and no-transfer areas on both faces.
constexpr const char* kTwoFaceOptions = "GRibbonType\nRC_YMCKOK\nGDuplexMode\nDUPLEX_CM\n";
// The text alternates a key line with its value line, each ended by a newline. The front gets one
// area and the back two, joined by a semicolon, so the back also covers the splitting of a list.
constexpr const char* kAreasOptions = "GRibbonType\nRC_YMCKI\nGDuplexMode\nDUPLEX_CC\nResolution\nDPI600\n"
                                      "IFNoTransferAreas\n10x10x200x100\n"
                                      "IBNoTransferAreas\n50x60x300x200;400x400x500x500\n";

// Gives each test a temporary folder of its own, a log capture writing into that folder, and
// settings without a remembered dialog folder. The helpers make print files, drop them on a widget
// and read the viewers' log lines back.
class PrnViewerTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs with an
        // unusable folder. TearDown() still runs.
        ASSERT_TRUE(dir_.isValid());
        // The settings outlive a single test, so the key goes both here and in TearDown(). A
        // folder remembered from an earlier run would otherwise break the checks that a drop
        // stores none.
        Utils::appSettings()->remove(QStringLiteral("PrnViewer/LastUsedFolder"));
    }
    void TearDown() override
    {
        Utils::appSettings()->remove(QStringLiteral("PrnViewer/LastUsedFolder"));
        FramesTest::TearDown();
    }

    // A print file encoded by nuvprn with the options, under the name.
    QString encode(const QString& name, const char* options) const
    {
        // The options file takes its name from the print file, so two encodes in one test do not
        // overwrite each other's options.
        const QString optionsFile = dir_.filePath(name + QStringLiteral(".options"));
        writeText(optionsFile, options);
        const QString output = dir_.filePath(name);
        const QString source = QStringLiteral(NUVARA_SOURCE_DIR);
        QProcess nuvprn;
        nuvprn.start(QStringLiteral(NUVPRN_PROGRAM),
                     {QStringLiteral("-e"), QStringLiteral("-nuv"), QStringLiteral("-options"), optionsFile,
                      QStringLiteral("-front"), source + QStringLiteral("/testing/samples/photo.bmp"),
                      QStringLiteral("-back"), source + QStringLiteral("/samples/nuvprn/back-mono.bmp"),
                      QStringLiteral("-output"), output});
        // An ASSERT_ macro returns without a value and cannot stand in a function that returns a
        // QString, hence EXPECT_ here. waitForFinished() is false both after two minutes and when
        // the program could not be started.
        EXPECT_TRUE(nuvprn.waitForFinished(120000));
        // readAll() adds what the program wrote to its standard output to a failure's message. Its
        // error output is a separate channel and does not appear.
        EXPECT_EQ(nuvprn.exitCode(), 0) << nuvprn.readAll().toStdString();
        EXPECT_TRUE(QFileInfo::exists(output));
        return output;
    }
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        // The assertion ends this helper only; the calling test goes on. The QFile closes when the
        // helper returns, which flushes the text before a decoder or another process reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Drops the files on the widget as the operator would.
    static void drop(QWidget& target, const QStringList& paths)
    {
        // The events hold a plain pointer to this object. It may live on the stack because
        // sendEvent() returns only after the widget has handled the event.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls << QUrl::fromLocalFile(path);
        }
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        // A widget that refuses the enter event would get no drop from Qt, so sending one anyway
        // would test something an operator cannot do. A refusal ends the helper before the drop.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The callers read the path field, the folder and the selector right after this returns,
        // so the decode has to finish while the drop is being handled.
        QCoreApplication::sendEvent(&target, &event);
    }
    // The lines of the viewer's classes (the device threads may log too).
    std::vector<std::string> viewerLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log_.lines()) {
            // The log format puts a one-letter priority and a space before the text. In "W
            // [PrnLineEdit::dropEvent] ..." the match starts at index 1 and the line is kept; a
            // line that mentions " [Prn" further on is not.
            if (line.find(" [Prn") == 1) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::string logPath() const { return dir_.filePath(QStringLiteral("log.txt")).toStdString(); }

    // Must stay declared before log_: members are built in order of declaration, and the
    // initializer of log_ calls logPath(), which reads dir_. Destruction runs the other way, so
    // the capture ends before its folder is deleted.
    QTemporaryDir dir_;
    nuvtest::LogCapture log_{logPath(), Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
};

TEST_F(PrnViewerTest, ADroppedTwoFacePrintFileFillsBothViewersAndTheSelector)
{
    // The upper-case suffix is deliberate: the drop has to be accepted whatever the case of the
    // extension. The images below take their names from the part before it, "sample".
    const QString prn = encode(QStringLiteral("sample.PRN"), kTwoFaceOptions);
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    NuvQSpinBox& selector = *viewer.faceSelector();
    EXPECT_FALSE(selector.isEnabled());
    EXPECT_EQ(selector.value(), 0);
    // Without a decode the selector reads 0/0 and is disabled, which tells this state from a
    // decode that found no face, where it is enabled.
    EXPECT_EQ(selector.suffix(), QStringLiteral("/0"));

    drop(*viewer.pathField(), {prn});

    EXPECT_EQ(viewer.pathField()->text(), prn);
    EXPECT_TRUE(selector.isEnabled());
    // The selector counts faces from 1 while the viewers' methods count from 0: page 2 here is
    // currentFace() 1 and pathOf(1, ...) further down.
    EXPECT_EQ(selector.value(), 1);
    EXPECT_EQ(selector.suffix(), QStringLiteral("/2"));
    EXPECT_EQ(selector.minimum(), 1);
    EXPECT_EQ(selector.maximum(), 2);
    EXPECT_EQ(selector.text(), QStringLiteral("1/2"));
    // The busy dialog is gone; a drop leaves the dialog's folder alone.
    for (const WindowedDialog* dialog : viewer.findChildren<WindowedDialog*>()) {
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_FALSE(Utils::appSettings()->contains(QStringLiteral("PrnViewer/LastUsedFolder")));

    PrnFaceViewerWidget& full = *viewer.fullViewer();
    PrnFaceViewerWidget& split = *viewer.splitViewer();
    ASSERT_EQ(full.faceCount(), 2);
    ASSERT_EQ(split.faceCount(), 2);
    // Read after the drop, because a successful decode brings a new folder. The names in it are
    // made of the print file's base name, the face number from 1 and the panel's word.
    const QString folder = viewer.folderPath();
    EXPECT_EQ(full.pathOf(0, PrnSplittedSelection::All), folder + QStringLiteral("/sample_1_All.bmp"));
    EXPECT_EQ(full.pathOf(1, PrnSplittedSelection::All), folder + QStringLiteral("/sample_2_All.bmp"));
    // The two viewers share one folder but split its files between them: the full viewer takes the
    // All images, the split viewer the single panels.
    EXPECT_EQ(full.typesOf(0), QList<ImgType>{PrnSplittedSelection::All});
    EXPECT_EQ(split.typesOf(0), QList<ImgType>{PrnSplittedSelection::Color});
    EXPECT_EQ(split.typesOf(1), QList<ImgType>{PrnSplittedSelection::Black});
    EXPECT_EQ(split.selection()->currentType(), PrnSplittedSelection::Color);

    // The back has only its black panel: the split viewer moves to it.
    log_.clear();
    // One change of the selector must move both viewers. The front was shown with its color panel,
    // which the back lacks, so the selection cannot stay as it is.
    selector.setValue(2);
    EXPECT_EQ(full.currentFace(), 1);
    EXPECT_EQ(split.currentFace(), 1);
    EXPECT_EQ(split.selection()->currentType(), PrnSplittedSelection::Black);
    EXPECT_TRUE(
        log_.logged("W [PrnSplittedSelection::refreshButtons] Currently seletected panel is not part of the "
                    "decoded PRN ! Resetting to 'black' panel view."))
        << log_.text();
    // Falling back to another panel is a warning, not an error, and both images must have loaded.
    EXPECT_FALSE(log_.loggedContaining("E [Prn")) << log_.text();
}

TEST_F(PrnViewerTest, DropsThatAreNoPrintFileAreIgnored)
{
    // A valid print file is needed for the second case. It shows that the drop is refused because
    // of the first file, even when a later one could be decoded.
    const QString prn = encode(QStringLiteral("card.prn"), kTwoFaceOptions);
    const QString text = dir_.filePath(QStringLiteral("notes.txt"));
    writeText(text, "not a print file\n");
    // Only the first of several files counts.
    const QList<QStringList> cases = {{text}, {text, prn}};
    for (const QStringList& paths : cases) {
        SCOPED_TRACE(paths.join(QLatin1Char(' ')).toStdString());
        // A fresh viewer per case, so that the empty field, the disabled selector and the empty
        // folder below cannot be left over from the case before.
        PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
        // Both cases expect the same warning. Without clearing, the line of the first would
        // satisfy the second.
        log_.clear();
        drop(*viewer.pathField(), paths);
        // The enter event was accepted, as drop() asserts, so the file type is judged only at the
        // drop itself.
        EXPECT_TRUE(log_.logged("W [PrnLineEdit::dropEvent] Dropped file '" + text.toStdString() +
                                "' does not appear to be a PRN file, ignoring it."))
            << log_.text();
        EXPECT_TRUE(viewer.pathField()->text().isEmpty());
        EXPECT_FALSE(viewer.faceSelector()->isEnabled());
        EXPECT_TRUE(viewer.folderPath().isEmpty());
    }
}

TEST_F(PrnViewerTest, ACorruptFileKeepsThePreviousFolderAndViews)
{
    const QString prn = encode(QStringLiteral("card.prn"), kTwoFaceOptions);
    // The card's print file cut inside its first face's data.
    const QString corrupt = dir_.filePath(QStringLiteral("corrupt.prn"));
    {
        QFile whole(prn);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        // The cut works only while the encoded file is longer than 300000 bytes. read() returns a
        // shorter file whole, and the "corrupt" copy would then decode without an error.
        writeText(corrupt, whole.read(300000));
    }
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    drop(*viewer.pathField(), {prn});
    const QString folder = viewer.folderPath();
    // An empty folder path here would make the later comparisons with it pass without proving
    // anything.
    ASSERT_FALSE(folder.isEmpty());

    log_.clear();
    drop(*viewer.pathField(), {corrupt});
    EXPECT_TRUE(log_.logged("E [PrnViewerWidget::decodePrn] Error calling nuvprn_decode : 'Failure'"))
        << log_.text();
    EXPECT_EQ(viewer.folderPath(), folder);
    // Comparing the path alone would not notice a deleted folder, so the second face's image is
    // looked up on disk as well.
    EXPECT_TRUE(QFileInfo::exists(viewer.fullViewer()->pathOf(1, PrnSplittedSelection::All)));
    EXPECT_EQ(viewer.faceSelector()->suffix(), QStringLiteral("/2"));

    // The views still load their images: no missing-image line.
    log_.clear();
    // The selector already stands at 1, and setting a spin box to its present value signals no
    // change. Going to 2 first makes both faces load from the kept folder.
    viewer.faceSelector()->setValue(2);
    viewer.faceSelector()->setValue(1);
    EXPECT_FALSE(log_.loggedContaining("Received a null QImage")) << log_.text();
    EXPECT_FALSE(log_.loggedContaining("E [Prn")) << log_.text();

    // A missing file: nothing happens, not even a line.
    log_.clear();
    // Called directly, as no drop is needed for a path that does not exist. The null string on the
    // next line takes the same silent way out.
    viewer.decodePrn(dir_.filePath(QStringLiteral("gone.prn")));
    viewer.decodePrn(QString());
    EXPECT_TRUE(viewerLines().empty()) << log_.text();
    EXPECT_EQ(viewer.folderPath(), folder);

    // The next good decode replaces the folder; the old one is removed.
    drop(*viewer.pathField(), {prn});
    // The name has to change too: the new folder is made beside the old one, and the old one goes
    // once the decode has succeeded.
    EXPECT_NE(viewer.folderPath(), folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(viewer.folderPath()));
}

// The decodes' folders in a temporary folder of the test's own: a failed
// decode leaves none of its own behind, a good one exactly one.
TEST_F(PrnViewerTest, OnlyTheLastGoodDecodeKeepsAFolder)
{
    // Encoded before TMPDIR is changed, so the encoder's process does not inherit the test's
    // folder and cannot leave anything there to be counted.
    const QString prn = encode(QStringLiteral("card.prn"), kTwoFaceOptions);
    const QString corrupt = dir_.filePath(QStringLiteral("corrupt.prn"));
    {
        QFile whole(prn);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        writeText(corrupt, whole.read(300000));
    }
    const QString temp = dir_.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    // qgetenv() gives a null array for an unset variable and an empty, non-null one for a variable
    // set to nothing. The restoring code at the end relies on that difference.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.toUtf8());
    // Makes sure that Qt follows the variable. If it did not, the folders would be made elsewhere
    // and the counts of 0 would pass for the wrong reason.
    ASSERT_EQ(QDir::tempPath(), temp);
    // Builds a new QDir for each count, so a listing read earlier is not reused. Only directories
    // count; plain files in the temporary folder do not matter.
    const auto folders = [&temp] { return QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    {
        // The viewer lives in an inner block, so its destructor has run before the last count.
        PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
        // The four drops give 0, 1, 1, 1: a failure with nothing before it leaves no folder, a
        // good decode makes one, a failure then keeps that one, and the next good decode replaces
        // it.
        drop(*viewer.pathField(), {corrupt});
        EXPECT_EQ(folders(), 0);
        drop(*viewer.pathField(), {prn});
        EXPECT_EQ(folders(), 1);
        drop(*viewer.pathField(), {corrupt});
        EXPECT_EQ(folders(), 1);
        drop(*viewer.pathField(), {prn});
        EXPECT_EQ(folders(), 1);
    }
    // The viewer takes its folder with it.
    EXPECT_EQ(folders(), 0);
    if (previous.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", previous);
    }
}

TEST_F(PrnViewerTest, ADecodeWithoutFacesEnablesAnEmptySelector)
{
    // Not a print file of the family: the processor finds no face in it.
    const QString empty = dir_.filePath(QStringLiteral("empty.prn"));
    // Unlike the cut print file, which ends in 'Failure', these 4096 bytes decode without an error
    // and simply yield no image.
    writeText(empty, QByteArray(4096, 'Z'));
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    drop(*viewer.pathField(), {empty});
    // A set folder proves that the decode counted as a success. Everything below is about an empty
    // result, not a failed one.
    ASSERT_FALSE(viewer.folderPath().isEmpty());
    NuvQSpinBox& selector = *viewer.faceSelector();
    EXPECT_TRUE(selector.isEnabled());
    // With no face the range shrinks to 0..0. A minimum of 1, as for a file with faces, would show
    // page 1 of 0.
    EXPECT_EQ(selector.minimum(), 0);
    EXPECT_EQ(selector.maximum(), 0);
    EXPECT_EQ(selector.value(), 0);
    EXPECT_EQ(selector.suffix(), QStringLiteral("/0"));
    EXPECT_EQ(viewer.splitViewer()->faceCount(), 0);
    // No face offers a panel: every row stays disabled.
    for (const PrnRadioButton* row : viewer.splitViewer()->selection()->findChildren<PrnRadioButton*>()) {
        EXPECT_FALSE(row->radioButton()->isEnabled()) << row->type();
    }
}

TEST_F(PrnViewerTest, NoTransferAreasOfBothFacesBecomeTheirOwnImages)
{
    const QString prn = encode(QStringLiteral("areas.prn"), kAreasOptions);
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    drop(*viewer.pathField(), {prn});
    PrnFaceViewerWidget& split = *viewer.splitViewer();
    ASSERT_EQ(split.faceCount(), 2);
    const QString folder = viewer.folderPath();
    for (int face = 0; face < 2; ++face) {
        SCOPED_TRACE(face);
        // These files count faces from 0, unlike the panel images: non_transfer_0.bmp belongs to
        // the front, whose panels are numbered 1.
        const QString path = folder + QStringLiteral("/non_transfer_%1.bmp").arg(face);
        EXPECT_EQ(split.pathOf(face, PrnSplittedSelection::NoTransfer), path);
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(2032, 1296));
        // Black marks an area and white the rest. (450, 450) lies in the back's second area,
        // 400x400x500x500, and outside its first, 50x60x300x200, so the check also proves that the
        // list is read beyond its first entry.
        const QPoint inside = face == 0 ? QPoint(100, 50) : QPoint(450, 450);
        EXPECT_EQ(qGray(image.pixel(inside)), 0);
        EXPECT_EQ(qGray(image.pixel(1500, 1000)), 255);
    }
    // The areas are offered as a panel of the split viewer and must not turn up as a whole-card
    // image.
    EXPECT_FALSE(viewer.fullViewer()->typesOf(0).contains(PrnSplittedSelection::NoTransfer));

    // The No-transfer row on the back: enabled, and checked once chosen.
    viewer.faceSelector()->setValue(2);
    auto rows = split.selection()->findChildren<PrnRadioButton*>();
    PrnRadioButton* noTransfer = nullptr;
    for (PrnRadioButton* row : rows) {
        // The row is picked by its type, so the test does not depend on the order in which
        // findChildren() returns the rows.
        if (row->type() == PrnSplittedSelection::NoTransfer) {
            noTransfer = row;
        }
    }
    ASSERT_NE(noTransfer, nullptr);
    EXPECT_TRUE(noTransfer->radioButton()->isEnabled());
    // click() does nothing on a disabled button, which is why the row's enabled state is checked
    // first.
    noTransfer->radioButton()->click();
    EXPECT_EQ(split.selection()->currentType(), PrnSplittedSelection::NoTransfer);
    EXPECT_TRUE(noTransfer->radioButton()->isChecked());
    // Qt unchecks other radio buttons by itself only when they share a parent or a button group,
    // so the test looks at every row and not just at the chosen one.
    for (PrnRadioButton* row : rows) {
        EXPECT_EQ(row->radioButton()->isChecked(), row == noTransfer) << row->type();
    }
}

TEST_F(PrnViewerTest, TheFileDialogRemembersItsFolder)
{
    const QString prn = encode(QStringLiteral("card.prn"), kTwoFaceOptions);
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    nuvtest::FileDialogSeen seen;
    // The answer has to be prepared before the dialog is opened: the results are read as soon as
    // openFileDialog() returns.
    nuvtest::answerFileDialog(prn, &seen);
    viewer.openFileDialog();
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("PRN (*.prn)")});
    // What is remembered is the folder of the chosen file, not the file's path.
    EXPECT_EQ(Utils::appSettings()->value(QStringLiteral("PrnViewer/LastUsedFolder")).toString(),
              dir_.path());
    EXPECT_EQ(viewer.pathField()->text(), prn);
    EXPECT_EQ(viewer.faceSelector()->suffix(), QStringLiteral("/2"));

    // The next dialog opens in that folder; once the folder is gone, in the
    // home folder. Cancelling changes nothing.
    const QString gone = dir_.filePath(QStringLiteral("gone"));
    const struct
    {
        QString last;
        QString opensIn;
    } starts[] = {{dir_.path(), dir_.path()}, {gone, QDir::homePath()}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.last.toStdString());
        // Written straight into the settings, so the second start can name a folder that never
        // existed.
        Utils::appSettings()->setValue(QStringLiteral("PrnViewer/LastUsedFolder"), start.last);
        nuvtest::FileDialogSeen cancelled;
        // A null path stands for a cancelled dialog.
        nuvtest::answerFileDialog(QString(), &cancelled);
        log_.clear();
        viewer.openFileDialog();
        EXPECT_TRUE(cancelled.opened);
        EXPECT_EQ(cancelled.folder, start.opensIn);
        EXPECT_TRUE(log_.logged("W [PrnViewerWidget::openFileDialog] => Received invalid file path !"))
            << log_.text();
        EXPECT_EQ(viewer.pathField()->text(), prn);
        // Opening in the home folder is only a fallback for this one dialog. The setting keeps its
        // value, even when it names a folder that is gone.
        EXPECT_EQ(Utils::appSettings()->value(QStringLiteral("PrnViewer/LastUsedFolder")).toString(),
                  start.last);
    }
}

TEST_F(PrnViewerTest, EveryTextInEnglish)
{
    GlobalTranslator::changeLanguage(LangEnglish, true);
    // The null receiver delivers the pending language events of all objects at once, so none of
    // them reaches the viewer in the middle of the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    PrnViewerWidget viewer(handlerOf(kDirect), nullptr);
    QStringList texts;
    for (const QLabel* label : viewer.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QPushButton* button : viewer.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    for (const char* text :
         {"PRN file selection:", "Page", "Browse", "View full image", "View split image", "Save image",
          "Save selected image", "Save all images", "Color (YMC)", "Black (K)", "Overlay - 1st panel (O)",
          "Overlay - 2nd panel (O)", "UV (F)", "No-transfer areas (I)"}) {
        // Each text must occur exactly once as a whole label or button text, so both a missing and
        // a doubled text fail. The panel names are found among these too, although the radio
        // buttons' own texts are not collected.
        EXPECT_EQ(texts.count(QString::fromUtf8(text)), 1) << text << "\n"
                                                           << texts.join(QLatin1Char('|')).toStdString();
    }
    // The dialogs' captions are the shared words.
    EXPECT_EQ(viewer.findTrad("GEN_SaveFile", "CommonTranslate"), QStringLiteral("Save file"));
}

// Hand-made decoded folders: file names of the decoder's pattern and names
// off it.
class PrnFaceViewerTest : public PrnViewerTest
{
protected:
    // Makes a new folder holding one small BMP per name. The content does not matter to the
    // callers, but the 64 by 40 size does: the saving test compares it with that of the saved
    // file.
    QString folderWith(const QStringList& names)
    {
        // The counter gives each call its own folder, so a test can make several without mixing
        // their files.
        const QString folder = dir_.filePath(QStringLiteral("decoded%1").arg(++folders_));
        EXPECT_TRUE(QDir().mkpath(folder));
        int shade = 0;
        for (const QString& name : names) {
            QImage image(64, 40, QImage::Format_RGB32);
            image.fill(QColor(shade, shade, shade));
            // Sets each image apart by its grey: the first is 0, the second 20, the eleventh 200.
            // A fourteenth would need 260, beyond the 0 to 255 that QColor takes.
            shade += 20;
            EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name, "BMP")) << name.toStdString();
        }
        return folder;
    }
    int folders_ = 0;
};

// A plain TEST without the fixture, because the functions checked are static and need neither a
// printer nor a folder.
TEST(PrnFaceViewerNames, FaceNumbersAndPanelWordsComeFromTheEndOfTheName)
{
    const struct
    {
        const char* name;
        // 0 stands for a name without a usable number, including one too large for an int such as
        // 99999999999. A negative number comes back as it is, -2 here, so whoever calls the
        // function has to reject values below 1.
        int face;
    } names[] = {
        {"card_1_All.bmp", 1},
        {"my_card_2_overlay_second.bmp", 2},
        {"a_b_c_12_uv.bmp", 12},
        {"card_3_silver.bmp", 3},
        {"card_x_color.bmp", 0},
        {"color.bmp", 0},
        {"overlay_second.bmp", 0},
        {"_second", 0},
        {"card_99999999999_black.bmp", 0},
        {"card_-2_black.bmp", -2},
        {"", 0},
    };
    for (const auto& entry : names) {
        // "overlay_second" is one panel word of two parts: "my_card_2_overlay_second.bmp" must
        // give 2, the part before both, while "overlay_second.bmp" has nothing before it and gives
        // 0.
        EXPECT_EQ(PrnFaceViewerWidget::extractFileIndex(QString::fromLatin1(entry.name)), entry.face)
            << entry.name;
    }
    const struct
    {
        const char* word;
        ImgType type;
        const char* text;
    } words[] = {
        {"All", PrnSplittedSelection::All, "All"},
        {"color", PrnSplittedSelection::Color, "color"},
        {"black", PrnSplittedSelection::Black, "black"},
        {"overlay", PrnSplittedSelection::Overlay, "overlay"},
        {"overlay_second", PrnSplittedSelection::OverlaySecond, "overlay_second"},
        {"uv", PrnSplittedSelection::Uv, "uv"},
        {"silver", PrnSplittedSelection::Unknown, "unknown"},
        {"Color", PrnSplittedSelection::Unknown, "unknown"},
        {"all", PrnSplittedSelection::Unknown, "unknown"},
    };
    for (const auto& entry : words) {
        // The words are case-sensitive: "Color" and "all" are unknown while "color" and "All" are
        // not.
        EXPECT_EQ(PrnFaceViewerWidget::toImgType(QString::fromLatin1(entry.word)), entry.type) << entry.word;
        // The way back is not always the same word: "silver" becomes Unknown and reads "unknown",
        // so a file's real name cannot be rebuilt from its type.
        EXPECT_STREQ(PrnFaceViewerWidget::toString(entry.type), entry.text) << entry.word;
    }
    EXPECT_STREQ(PrnFaceViewerWidget::toString(PrnSplittedSelection::NoTransfer), "no_transfert");
}

TEST_F(PrnFaceViewerTest, NamesOffThePatternAreSkippedAndGapsLeaveNoEmptyFace)
{
    // Good numbers here are 1 and 3. Face 2 is missing on purpose, so face 3 has to move up to
    // index 1 instead of leaving an empty face between them.
    const QString folder = folderWith({"x_1_All.bmp", "x_1_color.bmp", "x_1_silver.bmp", "x_3_All.bmp",
                                       "x_3_color.bmp", "x_3_black.bmp", "x_0_color.bmp", "x_-1_black.bmp",
                                       "x_no_uv.bmp", "uv.bmp", "non_transfer_0.bmp"});
    PrnFaceViewerWidget full(handlerOf(kDirect), nullptr, PrnFaceViewerWidget::Full);
    PrnFaceViewerWidget split(handlerOf(kDirect), nullptr, PrnFaceViewerWidget::Split);
    QList<int> counts;
    for (PrnFaceViewerWidget* viewer : {&full, &split}) {
        // Connected before the load, because the count is signalled while loadImagesList() runs.
        QObject::connect(viewer, &PrnFaceViewerWidget::setFaceCount,
                         [&counts](int count) { counts << count; });
        viewer->loadImagesList(folder);
    }
    EXPECT_EQ(counts, (QList<int>{2, 2}));
    EXPECT_EQ(full.pathOf(1, PrnSplittedSelection::All), folder + QStringLiteral("/x_3_All.bmp"));
    QList<ImgType> back = split.typesOf(1);
    // The order of typesOf() is not part of what is checked, so the lists are sorted before they
    // are compared.
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (QList<ImgType>{PrnSplittedSelection::Color, PrnSplittedSelection::Black}));
    QList<ImgType> front = split.typesOf(0);
    std::sort(front.begin(), front.end());
    // The silver image has no known panel but stays in the list as Unknown. That is what lets
    // saving all images copy it.
    EXPECT_EQ(front, (QList<ImgType>{PrnSplittedSelection::Color, PrnSplittedSelection::Unknown}));
    // The first two have numbers below 1, the others none before their panel word. Both viewers
    // read the same folder, so a line from either of them satisfies the check.
    for (const char* name :
         {"x_0_color.bmp", "x_-1_black.bmp", "x_no_uv.bmp", "uv.bmp", "non_transfer_0.bmp"}) {
        EXPECT_TRUE(log_.logged(std::string("W [PrnFaceViewerWidget::setImagesList] Skipping '") + name +
                                "': not a decoded face image name !"))
            << name << "\n"
            << log_.text();
    }
    EXPECT_FALSE(log_.loggedContaining("E [Prn")) << log_.text();

    // Face 0 (an empty result's selector) and a face past the end: the
    // error, the preview kept.
    log_.clear();
    // setCurrentFace() takes the selector's number, counted from 1. 0 would be index -1, and 3
    // would be index 2 in a viewer with two faces; both are out of range.
    split.setCurrentFace(0);
    full.setCurrentFace(3);
    // The whole list is compared, so exactly one error per viewer is allowed and no other line of
    // theirs.
    EXPECT_EQ(viewerLines(),
              (std::vector<std::string>(2, "E [PrnFaceViewerWidget::diplayCurrentFace] Face index "
                                           "requested is not part of the current image list!")));
}

TEST_F(PrnFaceViewerTest, MissingAndEmptyFoldersChangeNothing)
{
    PrnFaceViewerWidget split(handlerOf(kDirect), nullptr, PrnFaceViewerWidget::Split);
    split.loadImagesList(folderWith({"x_1_color.bmp"}));
    // The viewer starts with one face, so a load that wrongly cleared the list would show.
    ASSERT_EQ(split.faceCount(), 1);
    const QString empty = folderWith({});
    split.loadImagesList(empty);
    split.loadImagesList(dir_.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(split.faceCount(), 1);
    // A folder that exists but holds nothing is a warning; a path that is no folder is an error,
    // checked next.
    EXPECT_TRUE(log_.logged("W [PrnFaceViewerWidget::setImagesList] No file found in '" +
                            empty.toStdString() + "'!"));
    EXPECT_TRUE(log_.logged("E [PrnViewerWidget::createImageLists] Given path is not a valid directory !"));
}

TEST_F(PrnFaceViewerTest, SavingTheShownImageAndAllImagesOfTheFace)
{
    const QString folder = folderWith({"x_1_color.bmp", "x_1_black.bmp", "x_1_silver.bmp"});
    PrnFaceViewerWidget split(handlerOf(kDirect), nullptr, PrnFaceViewerWidget::Split);
    split.loadImagesList(folder);

    const QString png = dir_.filePath(QStringLiteral("shown.png"));
    nuvtest::answerFileDialog(png);
    split.openSaveDialog();
    EXPECT_TRUE(log_.logged("D [PrnFaceViewerWidget::openSaveDialog] Successfully saved file to '" +
                            png.toStdString() + "'!"))
        << log_.text();
    // Read back from disk: the suffix decided the format, and the size is that of the decoded
    // image, not of a scaled preview.
    EXPECT_EQ(QImage(png).size(), QSize(64, 40));

    // Qt finds no image writer for this suffix, so the save fails although the folder can be
    // written to.
    const QString odd = dir_.filePath(QStringLiteral("shown.nosuchformat"));
    nuvtest::answerFileDialog(odd);
    split.openSaveDialog();
    EXPECT_TRUE(log_.logged("E [PrnFaceViewerWidget::openSaveDialog] Unable to save file to '" +
                            odd.toStdString() + "'. Make sure that the location is writeable !"));

    // Every image of the face, the silver panel too.
    const QString target = dir_.filePath(QStringLiteral("all"));
    ASSERT_TRUE(QDir().mkpath(target));
    nuvtest::answerFileDialog(target);
    split.openSaveAllDialog();
    for (const char* name : {"x_1_color.bmp", "x_1_black.bmp", "x_1_silver.bmp"}) {
        EXPECT_TRUE(QFileInfo::exists(target + QLatin1Char('/') + QLatin1String(name))) << name;
    }
    // Again: the first copy meets its file, fails, and ends the loop.
    log_.clear();
    // Each dialog gets its own prepared answer, also when the folder is the same as before.
    nuvtest::answerFileDialog(target);
    split.openSaveAllDialog();
    EXPECT_EQ(viewerLines().size(), 1u) << log_.text();
    // Only the start of the name is compared, as the test does not fix which of the three images
    // is copied first.
    EXPECT_TRUE(log_.loggedContaining("E [PrnFaceViewerWidget::openSaveAllDialog] Unable to save file to '" +
                                      target.toStdString() + "/x_1_"))
        << log_.text();

    log_.clear();
    nuvtest::answerFileDialog(QString());
    split.openSaveDialog();
    nuvtest::answerFileDialog(QString());
    split.openSaveAllDialog();
    PrnFaceViewerWidget full(handlerOf(kDirect), nullptr, PrnFaceViewerWidget::Full);
    // No answer is prepared for this call: the full viewer refuses before any dialog opens.
    full.openSaveAllDialog();
    EXPECT_EQ(
        viewerLines(),
        (std::vector<std::string>{
            "W [PrnFaceViewerWidget::openSaveDialog] Received an empty path! Ignoring...",
            "W [PrnFaceViewerWidget::openSaveAllDialog] Received an empty path! Ignoring...",
            "W [PrnFaceViewerWidget::openSaveAllDialog] Called within an incompatible context! This should "
            "not happen."}));
}

} // namespace
