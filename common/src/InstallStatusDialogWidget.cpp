/*
 * Shows the outcome of an update run: one line for the software suite if it was part of the run,
 * then a detail block for each selected printer. The constructor builds the rows and gathers one
 * error flag on the way; translateUi then picks the headline from that flag, so it has to run
 * after all rows are evaluated. Destroying the widget also empties the download folder, so the
 * downloaded files last only as long as this dialog.
 */
#include <nuvcommon/InstallStatusDialogWidget.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateDetails.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/UpdateDialogParts.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InstallStatusDialogWidget::InstallStatusDialogWidget(bool kvdIncluded, int kvdResult,
                                                     const QString& kvdVersion, const QString& /*kvdText*/,
                                                     QList<PrinterUpdateInfos*> printers, QWidget* parent)
    : NuvQWidget(parent), _kvdIncluded(kvdIncluded), _kvdVersion(kvdVersion), _kvdResult(kvdResult),
      _printers(std::move(printers))
{
    QVBoxLayout* main = UpdateDialogParts::headerAndMessage(this, _iconLabel, _titleLabel, _messageLabel);

    if (_kvdIncluded) {
        QHBoxLayout* suite = UpdateDialogParts::row(12, 15, 0, 0);
        _kvdResultLabel = new QLabel(this);
        // Only a negative result is a failure: -1 shows the red cross, 0 and 1 the green tick.
        UpdateDialogParts::setPicture(_kvdResultLabel,
                                      _kvdResult < 0 ? ":/icons/redCross.png" : ":/icons/greenTick.png", 16);
        _kvdModuleLabel = new QLabel(this);
        _kvdVersionLabel = new QLabel(_kvdVersion, this);
        _kvdDetailsLabel = UpdateDialogParts::linkLabel(this);
        suite->addWidget(_kvdResultLabel);
        suite->addSpacing(8);
        suite->addWidget(_kvdModuleLabel);
        suite->addSpacing(4);
        suite->addWidget(_kvdVersionLabel);
        suite->addStretch();
        suite->addSpacing(64);
        suite->addWidget(_kvdDetailsLabel);
        main->addLayout(suite);
        _error = _error || _kvdResult < 0;
    }
    // as_const keeps the loop from detaching, and so copying, the shared list. Printers that were
    // not selected get no block and cannot set the error flag.
    for (const PrinterUpdateInfos* infos : std::as_const(_printers)) {
        if (!infos->isSelected()) {
            continue;
        }
        main->addWidget(new PrinterUpdateDetails(*infos, REPORTING, this));
        // Walks the update types by number with both ends included, so their enum values must stay
        // contiguous. A type counts as failed only if it has a version and its status is false; an
        // empty version is skipped.
        for (int type = UPDATE_KVD; type <= UPDATE_SCANNER; ++type) {
            const auto t = static_cast<UpdateType>(type);
            if (!infos->getVersionFW(t).isEmpty() && !infos->getStatusFW(t)) {
                _error = true;
            }
        }
    }
    QHBoxLayout* buttons = UpdateDialogParts::row(0, 0, 0, 0);
    _button = UpdateDialogParts::button(this, true);
    buttons->addStretch();
    buttons->addWidget(_button);
    main->addSpacing(24);
    main->addLayout(buttons);
    translateUi();
    setObjectName("autoUpdateDialog");
    connect(_button, &QPushButton::clicked, this, &InstallStatusDialogWidget::closeDialog);
}

InstallStatusDialogWidget::~InstallStatusDialogWidget()
{
    emptyDownloadFolder();
}

// Deletes what is inside the folder but keeps the folder itself.
void InstallStatusDialogWidget::emptyDownloadFolder()
{
    const QString path =
        QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
    const QDir folder(path);
    // The empty path must be caught here: QDir treats it as the current directory, which exists,
    // and its contents would be deleted.
    if (path.isEmpty() || !folder.exists()) {
        return;
    }
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link to a directory also reports isDir, so the link test is what keeps the removal
        // from descending into its target; only the link is deleted.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
}

QString InstallStatusDialogWidget::message() const
{
    return _messageLabel->text();
}

void InstallStatusDialogWidget::translateUi()
{
    _titleLabel->setText(tr("Software updates"));
    _messageLabel->setText(_error ? tr("Error(s) occured during update process:")
                                  : tr("Following components were successfully updated:"));
    _button->setText(QCoreApplication::translate("CommonTranslate", "GEN_Exit"));
    // The label exists only when the suite was part of the run.
    if (_kvdModuleLabel != nullptr) {
        // The suite's Latin name alone would lay the line out left to right:
        // in a window read from the right its colon would land at the far
        // end, away from the version. The right-to-left mark gives the line
        // the window's direction.
        const QString mark = layoutDirection() == Qt::RightToLeft ? QString(QChar(0x200F)) : QString();
        _kvdModuleLabel->setText(mark + BrandIdentity::kSuiteNameFull + ": ");
    }
}

// The argument is not needed because translateUi asks the widget for its layout direction;
// rebuilding the texts adds or drops the right-to-left mark.
void InstallStatusDialogWidget::changeUIDirection(Qt::LayoutDirection /*direction*/)
{
    translateUi();
}
