#pragma once

#include <QString>

#include <string>

namespace slice::device {

// The printers that this service has put under its supervision, kept in
// the service's state folder so that they outlive the process: one empty
// file per printer. A printer whose supervisor lock this service raised and
// never released (it was killed, or its stop could not reach the printer)
// still has its record when the service starts again, which tells that lock
// from another service's.
class SupervisionRecord
{
public:
    // The fixed folder of the records.
    static constexpr const char* kFolder = "/opt/nuvara/var/lib/nuvservice/supervised";

    // True when the printer's record is there.
    static bool Has(const QString& printer);
    // Records the printer before its lock is raised; false (logged) when the
    // record could not be written to disk.
    static bool Write(const QString& printer);
    // Forgets the printer once its lock is released.
    static void Remove(const QString& printer);

private:
    static std::string _Path(const QString& printer);
};

} // namespace slice::device
