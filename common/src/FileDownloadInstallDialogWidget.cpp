/*
 * Builds the panel shown while updates are downloaded and installed: a header row, a centred
 * status line, a round progress indicator and a warning. The constructor creates the child widgets
 * and translateUi fills in the fixed texts. The status line is written by updateCurrentDownload
 * and updateCurrentInstall, which use one wording for UPDATE_KVD and another for firmware, where
 * the module name comes through moduleText.
 */
#include <nuvcommon/FileDownloadInstallDialogWidget.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/UpdateDialogParts.h>
#include <nuvcommon/Utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The module names of updateModuleName, as the firmware lines show them:
// translated in this class's context.
[[maybe_unused]] const char* const kModuleNames[] = {
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "Printer"),
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "LCD"),
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "LCD resources"),
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "Laminator 1"),
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "Laminator 2"),
    QT_TRANSLATE_NOOP("FileDownloadInstallDialogWidget", "Scanner"),
};

} // namespace

FileDownloadInstallDialogWidget::FileDownloadInstallDialogWidget(QWidget* parent) : NuvQWidget(parent)
{
    QHBoxLayout* header = UpdateDialogParts::headerRow(this, _iconLabel, _titleLabel);
    // This layout has no parent yet; main->addLayout below takes ownership of it, as it does of
    // column.
    auto* warning = new QHBoxLayout;
    _warningIconLabel = new QLabel(this);
    _warningIconLabel->setObjectName("iconTypeLabel");
    _warningIconLabel->setAttribute(Qt::WA_TranslucentBackground);
    UpdateDialogParts::setPicture(_warningIconLabel, ":/icons/statusWarning.png", 40);
    _warningLabel = new QLabel(this);
    _warningLabel->setObjectName("userInfoMessage");
    warning->addWidget(_warningIconLabel);
    warning->addSpacing(8);
    warning->addWidget(_warningLabel);
    warning->addSpacing(8);
    // The stretch takes up the spare width, so the icon and the text stay together on the left.
    warning->addStretch();
    _statusLabel = new QLabel(this);
    _progress = new NuvRadialProgress(true, 0, 100, 0, this);
    _progress->setFixedSize(64, 64);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 15, 0, 0);
    column->setSpacing(0);
    column->addWidget(_statusLabel, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(_progress, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(15, 5, 15, 5);
    main->addLayout(header);
    main->addLayout(column);
    main->addLayout(warning);
    // Has to follow the creation of the labels, because translateUi dereferences them. The status
    // label stays empty until the first updateCurrent call.
    translateUi();
    setObjectName("autoUpdateDialog");
}

// Sets the fixed texts only. The status line keeps the language it was written in until the next
// updateCurrent call.
void FileDownloadInstallDialogWidget::translateUi()
{
    _titleLabel->setText(tr("Software updates"));
    _warningLabel->setText(tr("Please do not disconnect your printer(s) during update process!"));
}

// A type without a module name counts as "Printer", so a firmware line never starts with a blank.
QString FileDownloadInstallDialogWidget::getModuleName(UpdateType type)
{
    const QString name = updateModuleName(type);
    return name.isEmpty() ? QStringLiteral("Printer") : name;
}

// The name itself is the translation key, chosen at run time. That works only for names listed in
// kModuleNames; one missing there would be shown untranslated.
QString FileDownloadInstallDialogWidget::moduleText(int type)
{
    const QByteArray module = getModuleName(static_cast<UpdateType>(type)).toLatin1();
    return tr(module.constData());
}

QString FileDownloadInstallDialogWidget::statusText() const
{
    return _statusLabel->text();
}

void FileDownloadInstallDialogWidget::updateCurrentDownload(int type, const QString& printerName,
                                                            const QString& version)
{
    if (type == UPDATE_KVD) {
        _statusLabel->setText(tr("%1 version %2 downloading...").arg(BrandIdentity::kSuiteNameFull, version));
        return;
    }
    // The three values go in with a single arg call, so a "%1" inside a printer name is not
    // replaced in turn.
    _statusLabel->setText(tr("%1 firmware version %2 (%3) downloading...")
                              .arg(moduleText(type), version, Utils::handleDeviceDispName(printerName)));
}

void FileDownloadInstallDialogWidget::updateCurrentInstall(int type, const QString& printerName,
                                                           const QString& version)
{
    if (type == UPDATE_KVD) {
        _statusLabel->setText(tr("%1 version %2 installing...").arg(BrandIdentity::kSuiteNameFull, version));
        return;
    }
    _statusLabel->setText(tr("%1 firmware version %2 (%3) installing...")
                              .arg(moduleText(type), version, Utils::handleDeviceDispName(printerName)));
}
