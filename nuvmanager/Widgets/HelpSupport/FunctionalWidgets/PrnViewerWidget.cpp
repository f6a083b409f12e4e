/*
 * Turns a picked or dropped print file into a folder of decoded images and shows its faces in two
 * viewers. Browse and drop both end in decodePrn, which runs decodeInto on the pool and keeps
 * processing events until the result is there. A good result replaces _folder, and
 * askLoadImagesList sends its path to both viewers. Their face count comes back through
 * setFaceCount, which sets the range of the selector, and the selector's value in turn drives the
 * current face of both viewers.
 */
#include "PrnViewerWidget.h"

#include "DeviceHandler.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "PrnFaceViewerWidget.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/Log.h>
#include <nuvprn/nuvprn.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <string>

namespace {

// Written after a valid choice in the file dialog and read when the dialog next opens; a dropped
// file does not change it.
constexpr const char* kLastFolderKey = "PrnViewer/LastUsedFolder";

// What one decode left: its folder when the decode succeeded.
using DecodedFolder = std::shared_ptr<QTemporaryDir>;

// Runs on the viewer's pool: a new folder, the decode into it. The folder
// goes with the result, so a failure removes only its own folder.
DecodedFolder decodeInto(const QString& printFile)
{
    // The shared pointer can be copied out of the future, and QTemporaryDir removes the directory
    // from disk when the last holder lets go.
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnViewerWidget::decodePrn] Unable to create a new temporary folder for prn decoding !";
        return nullptr;
    }
    // Named strings keep the two c_str() pointers valid for the whole decode call.
    const std::string path = printFile.toStdString();
    const std::string output = folder->path().toStdString();
    const int rc = nuvprn_decode(path.c_str(), output.c_str());
    if (rc != 0) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnViewerWidget::decodePrn] Error calling nuvprn_decode : '" << nuvprn_get_error_desc(rc)
            << "'";
        return nullptr;
    }
    return folder;
}

} // namespace

PrnLineEdit::PrnLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("prnLineEdit"));
    setReadOnly(true);
    setAcceptDrops(true);
    setMinimumWidth(280);
    // The painted text may be elided, so the tooltip carries the whole path.
    connect(this, &QLineEdit::textChanged, this, &QWidget::setToolTip);
}

void PrnLineEdit::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit's own margin of 2 pixels on each side of its text.
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 0, -2, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    // With the focus, or when the whole path fits, the base class paints, which keeps the cursor
    // and selection visible. Otherwise the frame and the shortened text are drawn below; text()
    // itself stays complete.
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// Any URL is accepted at this stage, since Qt delivers no drop without an accepted enter; the
// suffix is checked in dropEvent.
void PrnLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void PrnLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls() || event->mimeData()->urls().isEmpty()) {
        return;
    }
    // Only the first of several dropped files counts. A URL that is not local gives an empty path,
    // which has no suffix and fails the test below. "Job.PRN" passes, while "job.prn.txt" has the
    // suffix "txt" and is ignored.
    const QString path = event->mimeData()->urls().first().toLocalFile();
    if (QFileInfo(path).suffix().compare(QLatin1String("prn"), Qt::CaseInsensitive) != 0) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnLineEdit::dropEvent] Dropped file '" << path.toStdString()
            << "' does not appear to be a PRN file, ignoring it.";
        return;
    }
    // The text is set first, because the connected decodePrn returns only when the decode is over.
    setText(path);
    emit pathDropped(path);
}

PrnViewerWidget::PrnViewerWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler), _pool(std::make_unique<QThreadPool>())
{
    // One thread makes decodes run one after another.
    _pool->setMaxThreadCount(1);
    // The widgets must exist before setupInternalConnections, which uses their pointers.
    PrnViewerWidget::setupWidget();
    setupInternalConnections();
}

PrnViewerWidget::~PrnViewerWidget()
{
    // Blocks until a decode still on the pool has ended, so closing the block can take as long as
    // that decode.
    _pool->waitForDone();
}

void PrnViewerWidget::setupWidget()
{
    _grid = new QGridLayout;
    _grid->setHorizontalSpacing(8);
    _faceLabel = new NuvQLabel(this, "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl", "");
    _titleLabel =
        new NuvQLabel(this, "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl", "");
    _path = new PrnLineEdit(this);
    _faceSelector = new NuvQSpinBox(1000, this);
    _faceSelector->setObjectName(QStringLiteral("prnFaceSelector"));
    // The range 0 to 0 with the suffix "/0" reads "0/0", and the selector stays disabled until a
    // viewer reports a face count.
    _faceSelector->setMinimum(0);
    _faceSelector->setMaximum(0);
    _faceSelector->setSuffix(QStringLiteral("/0"));
    _faceSelector->setValue(0);
    _faceSelector->setEnabled(false);
    _browse = new NuvQPushButton(this, "CommonTranslate", "GEN_Browse", true);
    _browse->setObjectName(QStringLiteral("prnBrowseButton"));
    _fullViewer = new PrnFaceViewerWidget(_handler, this, PrnFaceViewerWidget::Full);
    _fullViewer->setObjectName(QStringLiteral("prnFullViewer"));
    _splitViewer = new PrnFaceViewerWidget(_handler, this, PrnFaceViewerWidget::Split);
    _splitViewer->setObjectName(QStringLiteral("prnSplitViewer"));

    _grid->addWidget(_path, 0, 0);
    _grid->addWidget(_browse, 0, 1);
    _grid->setColumnMinimumWidth(2, 32);
    _grid->addWidget(_faceLabel, 0, 3);
    _grid->addWidget(_faceSelector, 0, 4);
    _grid->setColumnStretch(5, 1);
    _grid->setRowStretch(1, 1);

    mainLayout()->addWidget(_titleLabel);
    mainLayout()->addLayout(_grid);
    mainLayout()->addWidget(_fullViewer);
    mainLayout()->addWidget(_splitViewer);
    mainLayout()->addStretch(1);
}

void PrnViewerWidget::setupInternalConnections()
{
    connect(_browse, &QPushButton::clicked, this, &PrnViewerWidget::openFileDialog);
    connect(_path, &PrnLineEdit::pathDropped, this, &PrnViewerWidget::decodePrn);
    // Both viewers get the same wiring. Both report into the one setFaceCount slot, so the last
    // count reported sets the range.
    for (PrnFaceViewerWidget* viewer : {_fullViewer, _splitViewer}) {
        connect(_faceSelector, &QSpinBox::valueChanged, viewer, &PrnFaceViewerWidget::setCurrentFace);
        connect(viewer, &PrnFaceViewerWidget::setFaceCount, this, &PrnViewerWidget::setFaceCount);
        connect(this, &PrnViewerWidget::askLoadImagesList, viewer, &PrnFaceViewerWidget::loadImagesList);
    }
}

QString PrnViewerWidget::folderPath() const
{
    // Empty until a first decode has succeeded.
    return _folder ? _folder->path() : QString();
}

void PrnViewerWidget::openFileDialog()
{
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    QString start = homes.isEmpty() ? QString() : homes.first();
    const QString last = Utils::appSettings()->value(QLatin1String(kLastFolderKey)).toString();
    // A remembered folder that has since been removed is passed over, and the dialog starts in the
    // home folder.
    if (!last.isEmpty() && QDir(last).exists()) {
        start = last;
    }
    const QString path = QFileDialog::getOpenFileName(this, findTrad("GEN_OpenFile", "CommonTranslate"),
                                                      start, QStringLiteral("PRN (*.prn)"));
    // Cancelling the dialog gives an empty path and so also ends here, with the warning logged.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnViewerWidget::openFileDialog] => Received invalid file path !";
        return;
    }
    // Stored before the decode, so the folder is remembered even when the file turns out not to
    // decode.
    Utils::appSettings()->setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
    // setText does not emit pathDropped, hence the explicit decodePrn call after it.
    _path->setText(path);
    decodePrn(path);
}

void PrnViewerWidget::decodePrn(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return;
    }
    createAndDisplayProgress();
    // The task gets its own copy of the path and touches no widget, as it runs outside the GUI
    // thread.
    QFuture<DecodedFolder> task = QtConcurrent::run(_pool.get(), decodeInto, path);
    // Processing events keeps the busy dialog painted while this call waits, and also lets other
    // handlers run in the meantime. The 15 ms sleep keeps the loop from using a full core; the end
    // of the decode is noticed at most about that much later.
    while (!task.isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(15);
    }
    if (DecodedFolder folder = task.result()) {
        // The previous folder goes only now, after the new one is complete.
        _folder = std::move(folder);
        // Sent before the dialog closes, so the busy display also covers the loading in the
        // viewers.
        emit askLoadImagesList(_folder->path());
    }
    closeAndDeleteProgressDialog();
}

void PrnViewerWidget::createAndDisplayProgress()
{
    // A dialog already open is kept, so there is one at most.
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = new WindowedDialog(this, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("progressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void PrnViewerWidget::closeAndDeleteProgressDialog()
{
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    // Deletion is left to the event loop; clearing the pointers at once lets the next decode
    // create a new pair.
    _progressWidget->deleteLater();
    _progressWidget = nullptr;
    _progressDialog->deleteLater();
    _progressDialog = nullptr;
}

void PrnViewerWidget::setFaceCount(int count)
{
    // From "0/0", a minimum of 1 also lifts the maximum and the value to 1; the count then widens
    // the range. With 4 faces the selector runs from 1 to 4 and reads "1/4". A new file starts
    // again at face 1, whatever face was shown before.
    _faceSelector->setMinimum(1);
    _faceSelector->setMaximum(count);
    _faceSelector->setSuffix(QStringLiteral("/%1").arg(count));
    _faceSelector->setValue(1);
    _faceSelector->setEnabled(true);
}
