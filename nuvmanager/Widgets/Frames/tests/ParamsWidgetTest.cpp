// The parameters dialog of a printer, through its real device handler: the
// parameter files are written and read by the device library on the
// printer's queue (its PPD and its configuration folder in the private
// NUVARA_ROOT), the synchronisation runs against the emulated printer.
#include "ParamsWidget.h"
#include "CapturedLog.h"
#include "FramesFixture.h"
#include "NuvTranslatedControls.h"
#include "WarnDialogWidget.h"

#include "InfosHandler.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QFile>

#include <QSignalSpy>
#include <filesystem>

namespace {

using framestest::FramesTest;
using framestest::kHangGuardMs;
using framestest::PrinterOf;
using G = GenericInfos;

// Builds the dialog on a device handler and feeds it in two ways: through the signals of the
// handler's own infos handlers, which reach whatever is connected to them, or straight into the
// dialog's slot, which leaves the handler as it was.
class ParamsDialog : public FramesTest
{
protected:
    std::unique_ptr<ParamsWidget> paramsOf(DeviceHandler& handler)
    {
        // The dialog has no parent widget, so the returned pointer is its sole owner. It is built
        // on the handler by reference, so the handler has to outlive it.
        return std::make_unique<ParamsWidget>(handler, nullptr);
    }

    static void deliver(DeviceHandler& handler, G::InfosType type, const GenericInfos& infos)
    {
        InfosHandler* source = handler.getInfosHandlerContainer()[type];
        // A fatal assertion in a helper leaves the helper alone: the calling test goes on after a
        // missing infos handler, with the failure recorded.
        ASSERT_NE(source, nullptr) << type;
        emit source->newInfos(infos);
    }
    // The values used here appear in the extra options as text: 1 becomes "FAST" and 0 becomes
    // "PREMIUM".
    static void deliverSpeedMode(DeviceHandler& handler, int value)
    {
        SpeedModeSettingInfos infos;
        infos._value = value;
        infos._valueKnown = true;
        deliver(handler, G::IT_SpeedModeSettingInfos, infos);
    }

    // A status of the major state handed to the widget alone (the handler
    // keeps the statuses it publishes).
    static void statusToWidget(ParamsWidget& params, int major)
    {
        StatusInfos status;
        status._majorState = major;
        // The slot is called by its name, so a renamed slot or a changed argument type still
        // compiles and shows up as a false result here. The direct connection runs it before the
        // call returns, and the check that follows needs no wait.
        ASSERT_TRUE(QMetaObject::invokeMethod(&params, "GetStatusInfos", Qt::DirectConnection,
                                              Q_ARG(const GenericInfos&, status)));
    }

    // Confirms the import in its dialog with the file chosen, and waits for
    // its end when it starts.
    static bool import(ParamsWidget& params, const QString& path)
    {
        // The spy has to exist before the confirmation is clicked, or an import that ends quickly
        // would be missed.
        QSignalSpy finished(&params, &ParamsWidget::importFinished);
        params.importButton()->click();
        // The answer is set ahead of the click that leads to the file dialog: the confirm button
        // here, the export button in exportTo().
        answerFileDialog(path);
        params.confirmationWidget(WarnDialogWidget::LoadParams)->confirmButton()->click();
        // A visible version warning means that the import has not started. False is also returned
        // when the import does not end within the guard time, so a caller that must tell the two
        // apart looks at the warning dialog itself.
        if (params.confirmationDialog(WarnDialogWidget::CheckVersion)->isVisible()) {
            return false;
        }
        return QTest::qWaitFor([&] { return finished.count() > 0; }, kHangGuardMs);
    }

    static void exportTo(ParamsWidget& params, const QString& path)
    {
        answerFileDialog(path);
        params.exportButton()->click();
    }

    // A driver-side setting of the queue's model with two allowed values,
    // set to its other one; its first value is returned.
    static std::pair<nuvsettings_key_e, std::string> changeASetting(const char* queue)
    {
        nuvsettings_ctx* settings = NuvSettings_Create(queue, nullptr);
        // A non-fatal check is used because the function returns a value, and the fatal assertions
        // of GoogleTest compile only in functions returning void.
        EXPECT_NE(settings, nullptr);
        (void)NuvSettings_Pull(settings); // the service's two settings fail
        // Walks the collection until one setting accepts its new value. Settings that are not
        // lists, not writable or not readable are skipped, and a refused SetValue moves on to the
        // next key.
        for (int i = 0; i < NuvSettings_GetCollectionSize(settings); ++i) {
            const nuvsettings_key_e key = NuvSettings_GetKey(settings, i);
            const char* values[8] = {};
            const char* current = nullptr;
            if (NuvSettings_GetValueType(settings, key) != NUVSETTINGS_TYPE_LIST ||
                !NuvSettings_IsWritable(settings, key) ||
                NuvSettings_GetValueRange(settings, key, values, 8) < 1 ||
                !NuvSettings_GetValue(settings, key, &current)) {
                continue;
            }
            // The current value is copied into a string of its own, because the pointer comes from
            // the context, which is changed and then deleted before the function returns.
            const std::string before = current;
            const std::string other = before == values[0] ? values[1] : values[0];
            if (NuvSettings_SetValue(settings, key, other.c_str())) {
                NuvSettings_Delete(settings);
                return {key, before};
            }
        }
        NuvSettings_Delete(settings);
        ADD_FAILURE() << "no setting to change";
        // The failure is already recorded at this point; the unknown key and the empty value
        // merely give the caller something to return with.
        return {NUVSETTINGS_KEY_Unknown, {}};
    }

    static std::string valueOf(const char* queue, nuvsettings_key_e key)
    {
        nuvsettings_ctx* settings = NuvSettings_Create(queue, nullptr);
        const char* value = nullptr;
        std::string read;
        if (settings != nullptr && NuvSettings_Pull(settings) &&
            NuvSettings_GetValue(settings, key, &value)) {
            read = value;
        }
        NuvSettings_Delete(settings);
        return read;
    }

    nuvtest::TempDir files_{"nuvmanagerparams"};
};

TEST_F(ParamsDialog, TheAdvancedModeShowsTheFileActionsAndTheStatusEnablesTheSynchronisation)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    // isVisible() is false for a child whose window has not been shown, so without this call the
    // visibility checks below would fail for the advanced mode.
    params->show();
    // The basic mode comes first, so the second round also proves that the hidden actions come
    // back in the same dialog.
    for (const bool advanced : {false, true}) {
        DisplayAdvancedModeSettingInfos mode;
        mode._value = advanced;
        mode._valueKnown = true;
        deliver(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        EXPECT_TRUE(params->refreshButton()->isVisible());
        EXPECT_TRUE(params->restoreButton()->isVisible());
        // The casts bring the buttons to one common type, without which the braced list could not
        // be deduced.
        for (const QWidget* w :
             {params->separator(), static_cast<QWidget*>(params->importButton()),
              static_cast<QWidget*>(params->exportButton()), static_cast<QWidget*>(params->syncButton())}) {
            EXPECT_EQ(w->isVisible(), advanced) << w->objectName().toStdString();
        }
    }
    // The printer's status comes through the handler here and enables the button. The status with
    // major state 0 further down goes to the dialog alone, which is enough to disable it again.
    ASSERT_TRUE(publishStatus(handler));
    EXPECT_TRUE(params->syncButton()->isEnabled());
    statusToWidget(*params, 0);
    EXPECT_FALSE(params->syncButton()->isEnabled());
}

TEST_F(ParamsDialog, AnExportCarriesTheExtraOptionsReceived)
{
    // The same deliveries are made to both printers; the card output side is expected in the file
    // of the retransfer printer alone.
    const struct
    {
        PrinterOf printer;
        bool cardOutputSide;
    } cases[] = {{framestest::kDirect, false}, {framestest::kRetransfer, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        const auto params = paramsOf(handler);
        deliverSpeedMode(handler, 1);
        // A printer may lack this infos handler, so its absence is accepted here; deliver() would
        // report it as a failure.
        if (InfosHandler* side = handler.getInfosHandlerContainer()[G::IT_CardOutputSideSettingInfos]) {
            CardOutputSideSettingInfos infos;
            infos._value = 2;
            emit side->newInfos(infos);
        }
        // A varnish image that does not exist is not kept.
        if (InfosHandler* image = handler.getInfosHandlerContainer()[G::IT_Varnish_FImagePathSettingInfos]) {
            Varnish_FImagePathSettingInfos missing;
            missing._value = QString::fromStdString(files_ / "none.bmp");
            emit image->newInfos(missing);
        }

        // The name is given without an extension, and the export is expected to add ".dat" itself.
        const QString base = QString::fromStdString(files_ / c.printer.queue);
        exportTo(*params, base);
        const std::string xml = nuvtest::readFile((base + ".dat").toStdString());
        // The file carries the release and build number that an import later compares, which is
        // why this text must agree with the versions used in the import tests.
        EXPECT_NE(xml.find("<settings version=\"9.6.0.10906\""), std::string::npos) << xml.substr(0, 200);
        EXPECT_NE(xml.find("SpeedMode"), std::string::npos);
        EXPECT_NE(xml.find("FAST"), std::string::npos);
        // Compares presence with expectation in both directions, so an option that turns up for
        // the wrong printer fails as well as a missing one.
        EXPECT_EQ(xml.find("CardOutputSide") != std::string::npos, c.cardOutputSide);
        EXPECT_EQ(xml.find("Varnish_FImagePath"), std::string::npos);
        // Without the service its two settings cannot be read: the export
        // goes on and says so.
        ASSERT_NE(params->failureDialog(), nullptr);
        EXPECT_EQ(params->failureText()->text(),
                  "Some settings could not be read: the file holds their default values.");
    }

    // A varnish image whose path is longer than a record holds is left out
    // of the file, with a log line.
    {
        DeviceHandler& handler = handlerOf(framestest::kDirect);
        const auto params = paramsOf(handler);
        // The three folder names and their separators make 262 characters before the temporary
        // folder is counted, so the path passes 255 wherever that folder lies. Splitting it keeps
        // each name within the usual 255-byte limit of a file name.
        const std::string folder =
            files_ / (std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(60, 'f'));
        std::filesystem::create_directories(folder);
        const std::string image = folder + "/front.bmp";
        // The image has to exist on disk, because the path of a missing image is not kept and the
        // length limit would then not be reached.
        nuvtest::writeFile(image, "BM");
        ASSERT_GT(image.size(), 255u);
        Varnish_FImagePathSettingInfos path;
        path._value = QString::fromStdString(image);
        deliver(handler, G::IT_Varnish_FImagePathSettingInfos, path);
        // The dialog itself keeps the long path. It is left out on the way to the file, so the two
        // checks together place the limit in the export.
        ASSERT_EQ(params->extraOptions().value("Varnish_FImagePath").toStdString(), image);
        // The capture starts after the delivery, so the count below covers the export's own lines.
        devicetest::CapturedLog log;
        const QString base = QString::fromStdString(files_ / "long");
        exportTo(*params, base);
        const std::string xml = nuvtest::readFile((base + ".dat").toStdString());
        EXPECT_EQ(xml.find("Varnish_FImagePath"), std::string::npos);
        EXPECT_EQ(log.linesWith("extra option Varnish_FImagePath left out"), 1u) << log.text();
    }

    // Only a lower-case ".dat" counts as the extension; a cancelled dialog
    // writes nothing.
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    // "a.dat" is written under its own name, while "b.DAT" becomes "b.DAT.dat".
    for (const char* name : {"a.dat", "b.DAT"}) {
        exportTo(*params, QString::fromStdString(files_ / name));
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(files_ / "a.dat")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(files_ / "a.dat.dat")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(files_ / "b.DAT.dat")));
    // These exports also raise the message about unreadable settings. The dialog is closed before
    // the next step, so that its visibility at the end can come from the last export alone.
    params->failureDialog()->close();
    exportTo(*params, QString::fromStdString(files_ / "c"));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(files_ / "c.dat")));
    params->failureDialog()->close();
    // The export runs in the button's click: nothing is left to come.
    exportTo(*params, QString());
    // An export that had gone on in spite of the cancelled choice would have opened this dialog
    // again, as the earlier ones did.
    EXPECT_FALSE(params->failureDialog()->isVisible());
}

TEST_F(ParamsDialog, AnImportRestoresTheExportedSettings)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    // Speed mode 1 goes into the saved file as "FAST"; the dialog is moved to "PREMIUM"
    // afterwards, so that the import has a difference to undo.
    deliverSpeedMode(handler, 1);
    const QString path = QString::fromStdString(files_ / "saved.dat");
    exportTo(*params, path);
    ASSERT_TRUE(QFile::exists(path));

    // The driver-side setting is changed after the export, so the file still holds the earlier
    // value that the import is expected to bring back.
    const auto [key, before] = changeASetting(framestest::kDirect.queue);
    ASSERT_NE(valueOf(framestest::kDirect.queue, key), before);
    deliverSpeedMode(handler, 0);
    ASSERT_EQ(params->extraOptions().value("SpeedMode"), "PREMIUM");

    // Both spies are set up after the preparations, so the counts of one below belong to the
    // import.
    QSignalSpy reread(params.get(), &ParamsWidget::askUpdateAllInfos);
    QSignalSpy speed(params.get(), &ConnectedQWidget::SetSpeedMode);
    ASSERT_TRUE(import(*params, path));
    EXPECT_EQ(valueOf(framestest::kDirect.queue, key), before) << NuvSettings_KeyToString(key);
    EXPECT_EQ(reread.count(), 1);
    // An imported speed mode is also sent out through the dialog's signal; updating the extra
    // options alone would not satisfy this check.
    ASSERT_EQ(speed.count(), 1);
    EXPECT_EQ(params->extraOptions().value("SpeedMode"), "FAST");
    EXPECT_EQ(params->progressDialog(), nullptr);
    EXPECT_FALSE(params->isImportRunning());
}

TEST_F(ParamsDialog, OnlyAFileOfAnotherReleaseAsksFirst)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    // A different build number starts the import at once. Another release and a file without a
    // version both ask first. The order matters: the last entry must be one that warns, because
    // the code after the loop confirms the warning it leaves open.
    const struct
    {
        const char* root;
        bool warns;
    } cases[] = {
        {"<settings version=\"9.6.0.10906\">", false},
        {"<settings version=\"9.6.0.11000\">", false},
        {"<settings version=\"9.5.2.10906\">", true},
        {"<settings>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        const std::string path = files_ / "version.dat";
        nuvtest::writeFile(path, std::string("<?xml version=\"1.0\"?>\n") + c.root +
                                     "<setting name=\"first\" value=\"1\" is_option=\"true\"/></settings>");
        // import() takes a visible version warning as the sign that nothing started, so one left
        // over from an earlier round has to be closed first.
        params->confirmationDialog(WarnDialogWidget::CheckVersion)->close();
        const bool started = import(*params, QString::fromStdString(path));
        EXPECT_EQ(started, !c.warns);
        EXPECT_EQ(params->confirmationDialog(WarnDialogWidget::CheckVersion)->isVisible(), c.warns);
        // The first confirmation is closed in both outcomes, including the one where the version
        // warning takes its place.
        EXPECT_FALSE(params->confirmationDialog(WarnDialogWidget::LoadParams)->isVisible());
    }
    // The warning's confirmation imports all the same.
    QSignalSpy finished(params.get(), &ParamsWidget::importFinished);
    params->confirmationWidget(WarnDialogWidget::CheckVersion)->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kHangGuardMs));
    EXPECT_EQ(params->extraOptions().value("first"), "1");
}

TEST_F(ParamsDialog, OfFortyExtraOptionsTheFirstThirtyTwoAreTaken)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    std::string xml = "<?xml version=\"1.0\"?>\n<settings version=\"9.6.0.10906\">";
    for (int i = 0; i < 40; ++i) {
        char name[16];
        // The two-digit padding makes the map's alphabetical order match the order in the file:
        // without it "opt10" would sort before "opt2", and the first and last keys would prove
        // nothing.
        std::snprintf(name, sizeof name, "opt%02d", i);
        xml += std::string("<setting name=\"") + name + "\" value=\"" + std::to_string(i) +
               "\" is_option=\"true\"/>";
    }
    xml += "</settings>";
    const std::string path = files_ / "forty.dat";
    nuvtest::writeFile(path, xml);
    ASSERT_TRUE(import(*params, QString::fromStdString(path)));
    QStringList taken;
    for (const QString& key : params->extraOptions().keys()) {
        // The dialog may hold other extra options besides those in the file, so the count is
        // limited to the generated names.
        if (key.startsWith("opt")) {
            taken << key;
        }
    }
    // Fatal, because first() and last() below must not be called on an empty list.
    ASSERT_EQ(taken.size(), 32);
    EXPECT_EQ(taken.first(), "opt00");
    EXPECT_EQ(taken.last(), "opt31");
}

TEST_F(ParamsDialog, AFailedExportOrImportIsLoggedAndShown)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    devicetest::CapturedLog log;

    // The folder in this path does not exist, so the file cannot be created. The message differs
    // from the one about unreadable settings, where a file is still written.
    exportTo(*params, QString::fromStdString(files_ / "no-folder/x"));
    ASSERT_NE(params->failureDialog(), nullptr);
    EXPECT_TRUE(params->failureDialog()->isVisible());
    EXPECT_EQ(params->failureText()->text(), "The parameter file could not be written.");
    EXPECT_EQ(log.linesWith("FAILED: the file could not be written"), 1u) << log.text();
    // Closed here so that the visible dialog checked after the import is one that the import
    // itself raised.
    params->failureDialog()->close();

    const std::string path = files_ / "plain.dat";
    // The root element is not `settings`, so its version does not count, although it names the
    // current release. The version warning therefore comes up first, and the import fails only
    // after that has been confirmed.
    nuvtest::writeFile(path, "<?xml version=\"1.0\"?>\n<other version=\"9.6.0.10906\"/>");
    QSignalSpy reread(params.get(), &ParamsWidget::askUpdateAllInfos);
    params->importButton()->click();
    answerFileDialog(QString::fromStdString(path));
    params->confirmationWidget(WarnDialogWidget::LoadParams)->confirmButton()->click();
    // No version: the warning first.
    ASSERT_TRUE(params->confirmationDialog(WarnDialogWidget::CheckVersion)->isVisible());
    QSignalSpy finished(params.get(), &ParamsWidget::importFinished);
    params->confirmationWidget(WarnDialogWidget::CheckVersion)->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kHangGuardMs));
    // The signal's first argument tells success from failure; it is emitted in both cases, so
    // waiting for it is not enough to know that the import worked.
    EXPECT_EQ(finished.first().first().toBool(), false);
    // A failed import asks for no new reading of the settings, as nothing was changed.
    EXPECT_EQ(reread.count(), 0);
    EXPECT_TRUE(params->failureDialog()->isVisible());
    EXPECT_EQ(params->failureText()->text(),
              "The file could not be read as a parameter file: nothing was imported.");
    EXPECT_EQ(log.linesWith("Settings import of"), 1u) << log.text();
    EXPECT_EQ(params->progressDialog(), nullptr);
}

TEST_F(ParamsDialog, ASilentPrinterFailsTheSynchronisation)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    // The status must arrive before the fault is set: it enables the button, and a printer that no
    // longer answers could not supply it.
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(params->syncButton()->isEnabled());
    devicetest::CapturedLog log;
    ASSERT_EQ(control(framestest::kDirect, "fault always no-answer 1000"), "ok");
    // The click opens the confirmation and the synchronisation starts when that is confirmed. From
    // then on the button is disabled and the progress dialog is open.
    params->syncButton()->click();
    ASSERT_TRUE(params->confirmationDialog(WarnDialogWidget::SyncParams)->isVisible());
    params->confirmationWidget(WarnDialogWidget::SyncParams)->confirmButton()->click();
    EXPECT_FALSE(params->syncButton()->isEnabled());
    EXPECT_NE(params->progressDialog(), nullptr);
    // The button coming back marks the end of the attempt. The wait is three times the usual
    // guard, as the failure shows itself through answers that do not come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return params->syncButton()->isEnabled(); }, 3 * kHangGuardMs));
    (void)control(framestest::kDirect, "fault clear");
    EXPECT_EQ(log.linesWith("Settings synchronization with printer FAILED!"), 1u) << log.text();
    EXPECT_EQ(params->progressDialog(), nullptr);
}

} // namespace

namespace {

TEST_F(ParamsDialog, RefreshAndRestoreCloseTheirProgressAtTheWakeUpOrAfterThirtySeconds)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    const auto params = paramsOf(handler);
    ASSERT_TRUE(publishStatus(handler));
    // The spies watch the handler's signals and so count the requests made by the dialog, not the
    // printer's reaction to them.
    QSignalSpy refreshAll(&handler, &DeviceHandler::onRefreshAllSettings);
    QSignalSpy resetReal(&handler, &DeviceHandler::onResetToDefaultRealSettings);
    QSignalSpy resetUi(&handler, &DeviceHandler::onResetToDefaultUISettings);
    QSignalSpy refreshQ(&handler, &DeviceHandler::onRefreshQSettings);
    QSignalSpy resetFake(&handler, &DeviceHandler::onResetToDefaultFakeSettings);
    QSignalSpy wakeUps(&handler, &DeviceHandler::onPrinterWakeUp);

    // Twice in a row: one progress dialog, closed by the time-out (the
    // device threads' own pauses move the test clock too, so only the
    // outcome is looked at).
    params->refreshButton()->click();
    WindowedDialog* progress = params->progressDialog();
    ASSERT_NE(progress, nullptr);
    params->refreshButton()->click();
    // The second click sends its refresh again, hence the count of two below, but keeps the same
    // progress dialog instead of stacking another on it.
    EXPECT_EQ(params->progressDialog(), progress);
    EXPECT_EQ(refreshAll.count(), 2);
    EXPECT_TRUE(params->isRestoreTimerActive());
    // Moves the test clock and not real time; the wait after it lets the event loop run the
    // expired timer.
    clock_.advance(std::chrono::seconds(30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return params->progressDialog() == nullptr; }, kHangGuardMs));
    // No wake-up was seen, which leaves the time-out as what closed the progress.
    EXPECT_EQ(wakeUps.count(), 0);

    // Restore, confirmed: two passes, the derived settings too while the
    // printer is on; the wake-up closes the progress at once.
    params->restoreButton()->click();
    ASSERT_TRUE(params->confirmationDialog(WarnDialogWidget::RestoreDefault)->isVisible());
    params->confirmationWidget(WarnDialogWidget::RestoreDefault)->confirmButton()->click();
    EXPECT_FALSE(params->confirmationDialog(WarnDialogWidget::RestoreDefault)->isVisible());
    ASSERT_NE(params->progressDialog(), nullptr);
    // One confirmation gives two requests of the real, interface and stored settings but a single
    // one of the derived settings.
    EXPECT_EQ(resetReal.count(), 2);
    EXPECT_EQ(resetUi.count(), 2);
    EXPECT_EQ(refreshQ.count(), 2);
    EXPECT_EQ(resetFake.count(), 1);
    // The dialog closes its progress inside this emission, so the next line can check it without
    // waiting.
    emit handler.onPrinterWakeUp();
    EXPECT_EQ(params->progressDialog(), nullptr);

    // Printer off: the derived settings are left out.
    statusToWidget(*params, 0);
    params->restoreButton()->click();
    params->confirmationWidget(WarnDialogWidget::RestoreDefault)->confirmButton()->click();
    // The spies keep counting across both restores: two more passes bring 2 to 4, while the
    // derived settings stay at 1 because the dialog has been told that the printer is off.
    EXPECT_EQ(resetReal.count(), 4);
    EXPECT_EQ(resetFake.count(), 1);
}

} // namespace
