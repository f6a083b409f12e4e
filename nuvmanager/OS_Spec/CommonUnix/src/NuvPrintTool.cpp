/*
 * Turns a card picture into a print job: printCard writes it as a PNG into a temporary folder,
 * hands that path to lp and reduces lp's outcome to true or false. Each failure logs a warning
 * naming the queue and returns at once. The dialog switch is separate state that printing does not
 * read.
 */
#include <nuvmanager/NuvPrintTool.h>

#include "ManagerLog.h"

#include <nuvcommon/ChildProgram.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Shared by the whole process without a lock, so both accessors must stay on one thread.
bool dialogEnabled = true;

} // namespace

bool NuvPrintTool::printCard(const QString& printerName, QString cardName, int copies, QImage* image,
                             nuvara::PaperSize /*paperSize*/)
{
    // A folder of this call's own (mode 0700, a name nobody can guess), so
    // that no other user can put a file or a link where the picture goes;
    // removed with the picture when the call returns, whatever happened.
    QTemporaryDir folder(QDir::tempPath() + "/nuvmanager-card-XXXXXX");
    if (!folder.isValid()) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Cannot print the test card on `" << printerName.toStdString()
            << "`: no temporary folder: " << folder.errorString().toStdString();
        return false;
    }
    const QString path = folder.filePath("carte_test_graphique.png");
    const QImage picture = image != nullptr ? *image : QImage(":/images/card/" + cardName + ".bmp");
    // A given but empty QImage does not fall back to the card's resource; it fails here, as an
    // unknown card name does.
    if (picture.isNull() || !picture.save(path, "PNG")) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Cannot print the test card on `" << printerName.toStdString() << "`: the picture "
            << (image != nullptr ? std::string("given") : "of card `" + cardName.toStdString() + "`")
            << " cannot be saved as " << path.toStdString();
        return false;
    }
    const QStringList arguments = {
        "-d", printerName,       "-o", "fit-to-page",           "-o", "orientation-requested=3",
        "-o", "sides=one-sided", "-n", QString::number(copies), path};
    // The folder must stay in scope across this call, because lp reads the picture from it.
    const ChildProgram::Result result =
        ChildProgram::run("lp", arguments, QProcessEnvironment::systemEnvironment());
    // Tested before the exit code, which means nothing for a run that did not end.
    if (!result.ended) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Cannot print the test card on `" << printerName.toStdString()
            << "`: lp did not start or did not end within " << ChildProgram::kWaitMs << " ms";
        return false;
    }
    if (result.exitCode != 0) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Cannot print the test card on `" << printerName.toStdString()
            << "`: lp ended with exit status " << result.exitCode;
        return false;
    }
    // The job is queued at this point; the card may not be printed yet.
    return true;
}

bool NuvPrintTool::hasPrintingDialog()
{
    return dialogEnabled;
}

void NuvPrintTool::printingDialogEnabled(bool enabled)
{
    dialogEnabled = enabled;
}
