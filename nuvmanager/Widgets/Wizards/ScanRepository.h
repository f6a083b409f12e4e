#pragma once

#include <QObject>
#include <QString>

// The folder where scanned card images are saved: the manager's preference
// ScannedImagesRepository, which the scanner options block of every printer
// and the scan-only wizard read and change. A change made here is announced
// with changed(), so that every block showing the folder shows it again.
// GUI thread.
class ScanRepository : public QObject
{
    Q_OBJECT

public:
    // The one announcer of the process.
    static ScanRepository& instance();

    // The stored folder; empty when none is stored.
    static QString folder();
    // Stores the folder, then announces it.
    static void setFolder(const QString& folder);
    // Removes the preference, then announces it.
    static void remove();

signals:
    void changed();

private:
    ScanRepository() = default;
};
